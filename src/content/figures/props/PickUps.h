#pragma once

// What lies about the park to be picked up.
namespace Content::Figures {

/// "Props/Lost/" + Wallet, Camera, Handbag, Teddy, Suitcase or Watch, and "Props/Vehicle/" + BalanceCar or
/// RacingBalanceCar. Each sways above a golden ring, facing the camera.
void RegisterDropProps();

/// "Rubbish_1" to "Rubbish_12".
void RegisterRubbish();

} // namespace Content::Figures
