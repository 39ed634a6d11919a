#pragma once

// What lies about the park to be picked up.
namespace Content::Figures {

/// The golden ring that a find sways over, lying on the ground round its middle: the middle of its band, and its outer
/// edge. Whoever stands on it has found what it rings.
inline constexpr float kFindRingRadius = 1.7f;
inline constexpr float kFindRingRim = kFindRingRadius + 0.13f;

/// "Props/Lost/" + Wallet, Camera, Handbag, Teddy, Suitcase or Watch, and "Props/Vehicle/" + BalanceCar or
/// RacingBalanceCar. Each sways above a golden ring, facing the camera.
void RegisterDropProps();

/// "Rubbish_1" to "Rubbish_12".
void RegisterRubbish();

} // namespace Content::Figures
