#pragma once

#include "app/Prelude.h"
#include "engine/render/Material.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace TWGame {

/// The phone that a visitor raises to photograph dinosaurs. Its object is off while it is in the pocket.
class NPCPhonePresenter : public Component {
public:
    void ShowPhone();
    void HidePhone();
    /// Flashes after that many seconds.
    void TakePicture(float delay);

    Ref<Object> light;
    Ref<MeshRenderer> meshRenderer;
    std::vector<MaterialPtr> materials; ///< for its case; the first two are the commonest

private:
    void Start() override;
};

} // namespace TWGame
