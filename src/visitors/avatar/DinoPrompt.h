#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"

namespace Engine {
class Object;
}

namespace TWGame {

class DinoPresenter;
class NormalCharacterController;

/// Offers to feed or stroke the dinosaur that the avatar faces, and takes the offer back when it faces none.
class DinoPrompt {
public:
    explicit DinoPrompt(NormalCharacterController& avatar) : avatar_(avatar) {}

    void Refresh(const Engine::Ray& gaze, float reach);

private:
    /// The dinosaur that the avatar faces, if any.
    static Engine::Object* Faced(const Engine::Ray& gaze, float reach);
    void TryOpen(DinoPresenter* dino);
    bool Feed() const;
    bool Stroke() const;
    void Close();

    NormalCharacterController& avatar_;
    Engine::Ref<DinoPresenter> dino_; ///< the one that the offer was made for
    /// Stays set after a button has dismissed the dialog, so that it does not open again at once.
    bool isDinoInteractionDialogShow_ = false;
};

} // namespace TWGame
