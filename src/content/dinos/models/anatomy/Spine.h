#pragma once

#include "content/dinos/models/anatomy/Physique.h"

#include <vector>

namespace Content::Dinos {

/// The line of an animal's body and its girth along it. A place on it is a station: -1 at the tip of the tail, 0 at the
/// hips, 1 at the chest and 2 where the head sits.
class Spine {
public:
    static constexpr float kTailTip = -1;
    static constexpr float kHips = 0;
    static constexpr float kChest = 1;
    static constexpr float kNape = 2;

    explicit Spine(const Physique& physique) : torso_(physique.torso), neck_(physique.neck), tail_(physique.tail) {}

    /// The cross-section at a station, with the joint that carries it.
    Ring At(float station) const;
    /// The stations at which the skin has a ring, from the tail forward.
    std::vector<float> Stations() const;
    /// The station that lies a share of the way from one station to another, by distance.
    float Between(float from, float to, float share) const;
    /// Places a shape on the skin, `around` degrees down the right flank from the ridge of the back, with its y axis
    /// pointing out of the body and its z axis towards the head.
    Engine::Mat4 Surface(float station, float around) const;
    void AddJoints(Model& model) const;

private:
    Ring TailAt(float along) const;
    Ring TorsoAt(float along) const;
    Ring NeckAt(float along) const;

    Torso torso_;
    Neck neck_;
    Tail tail_;
};

} // namespace Content::Dinos
