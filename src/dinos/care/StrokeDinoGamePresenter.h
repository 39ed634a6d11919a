#pragma once

#include "app/Prelude.h"
#include "dinos/registry/DinoMetadataModel.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Button;
class Camera;
class ImageView;
class ParticleEffect;
class Text;
struct Touch;
} // namespace Engine

namespace TWGame {

class DinoPresenter;

/// The game of stroking a dinosaur. The camera comes close, and taps and strokes anywhere on the screen fill a bar;
/// once that is full, the dinosaur's mood rises. Leaving early changes nothing.
class StrokeDinoGamePresenter : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/MiniGame/StrokeDinoGame";

    Ref<Camera> miniGameCamera; ///< on a mount of its own
    Ref<Text> title;
    Ref<Button> closeButton;
    Ref<ImageView> progressFg;
    Ref<Object> heart; ///< at the end of the bar; it beats when the dinosaur is pleased
    Ref<Object> tip;
    Ref<Object> fingerTip;
    Ref<Object> arrowTip;
    Ref<ParticleEffect> fingerParticle;

    void RefreshDino(Object& dino);
    float Progress() const { return progress_; }

    /// Relative to the dinosaur's feet.
    static Vec3 GameCameraPosition(DinoMetadataModel::BodyType bodyType);
    static Vec3 GameCameraRotation(DinoMetadataModel::BodyType bodyType);

private:
    void Start() override;
    void LateUpdate() override { KeepDinoInSight(); }
    void OnDisable() override { StopVibration(); }
    void MoveCameraIn();
    void StartGame();
    void ShowTip() const;
    void KeepDinoInSight() const;
    static std::vector<Vec3> DrawnAboveItsFeet(const Object& dino);

    void HandleFingerTap();
    void HandleFingerDown(const Touch& finger);
    void HandleFingerUp();
    void HandleGesture(Vec2 movement);
    void MoveParticleTo(Vec2 pixels) const;
    void StopVibration();

    void AddProgress(float gain);
    void TrySatisfy();
    void Finish();
    void OnCloseButtonClicked();
    void Close();

    Ref<DinoPresenter> dino_;
    Ref<Object> mainCamera_;
    float progress_ = 0;
    // Unix milliseconds.
    std::int64_t latelyTapTs_ = 0;
    std::int64_t latelySlideTS_ = 0;
    std::int64_t fingerDownTS_ = 0;
    std::int64_t latelyPlayAnimTs_ = 0;
    bool isCurrentContinuityVibration_ = false;
    bool closed_ = false;
};

} // namespace TWGame
