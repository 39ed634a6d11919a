/*
 * Picks a case for the phone, and grows, shrinks and flashes it with short tweens and timers.
 */
#include "visitors/npc/NPCPhonePresenter.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace TWGame {
namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kFlashSeconds = 0.1f;
constexpr int kCommonCases = 2;

} // namespace

void NPCPhonePresenter::Start() {
    const auto pick = [this] { return Service<Random>().Range(0, static_cast<int>(materials.size())); };
    const int first = pick();
    // A rare first pick is drawn again from all cases. With ten, each common one has a chance of
    // 0.1 + 0.8 * 0.1 = 0.18, and each other one 0.08.
    meshRenderer->materials = {materials.at(first < kCommonCases ? first : pick())};
}

void NPCPhonePresenter::ShowPhone() {
    // Shrunk before it is switched on, so it does not show at full size first.
    GetObject().SetLocalScale(0).SetActive(true);
    Tweens::Scale(GetObject(), 1, kPopSeconds);
}

void NPCPhonePresenter::HidePhone() {
    Tweens::Scale(GetObject(), 0, kPopSeconds).OnComplete([this] { GetObject().SetActive(false); });
}

void NPCPhonePresenter::TakePicture(float delay) {
    After(*this, delay, [this] { light->SetActive(true); });
    After(*this, delay + kFlashSeconds, [this] { light->SetActive(false); });
}

} // namespace TWGame
