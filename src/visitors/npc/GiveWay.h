#pragma once

#include "app/Prelude.h"

namespace TWGame {

class LinerCall;

/// Keeps a small ship on the seaward side of the liner, whose fairway runs across the berths of all three piers. Only
/// the hull is moved aside: the ship's own object holds its course, and its visitor lands on time.
class GiveWay : public Component {
public:
    GiveWay(const LinerCall& liner, Object& hull);

    void Start() override;
    void LateUpdate() override;

private:
    Ref<const LinerCall> liner_;
    Ref<Object> hull_;
    float aside_ = 0; ///< from 0 on its course to 1 clear of the fairway
};

} // namespace TWGame
