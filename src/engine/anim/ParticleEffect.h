#pragma once

#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include "engine/anim/AnimationRoster.h"
#include "engine/anim/ParticleSettings.h"
#include "engine/core/Bounds.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// Throws particles from its object. It has chance of its own, so effects never change the course of a game.
///
///     dust.Add<ParticleEffect>(ParticleSettings{.burst = 12, .gravity = {0, -9, 0}, .colors = {sand}}).Play();
class ParticleEffect : public Drawable {
public:
    explicit ParticleEffect(ParticleSettings initialSettings);

    /// Starts a run, here and in the effects below this object. A loop that is running carries on.
    void Play();
    /// Ends the run, here and below; the particles in the air live out their time.
    void Stop();
    /// True until the run is over and its last particle has gone.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    /// The box in the world round the particles in the air, each as large as it is drawn now; empty without any.
    Bounds DrawnBounds() const;
    /// The box in the world round each particle in the air, as large as it is drawn now.
    std::vector<Bounds> DrawnParticles() const;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    /// May be changed at any time.
    ParticleSettings settings;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
    };

    friend class AnimationRoster<ParticleEffect>;

    bool Animate(float seconds);
    void StartRun();
    void Move(float seconds);
    void ContinueRun(float seconds);
    void Emit(int count);
    Vec3 PickDirection();
    float Pick(Between range);
    /// From the emitter's lengths to those of the space that the particles live in.
    float BirthScale() const;
    /// From the space that the particles live in to the world's.
    Mat4 ToWorld() const;

    std::vector<Particle> particles_;
    std::minstd_rand chance_;
    std::optional<Vec3> lastPosition_;
    float runTime_ = 0;
    float owed_ = 0; ///< The fraction of a particle that the rates have earned.
    bool emitting_ = false;
    bool burstIsDue_ = false;
    bool onRoster_ = false;
};

} // namespace Engine
