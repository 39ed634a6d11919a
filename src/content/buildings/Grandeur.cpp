/*
 * Keeps the visible tiers of a model in step with a count asked for through a callback. Start
 * applies the count at once; Update asks again when the next look is due, and the model is touched
 * only if the count has changed.
 */
#include "content/buildings/Grandeur.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace Content {

using namespace Engine;

namespace {

constexpr double kLookEvery = 0.5; // seconds: an upgrade shows within that

} // namespace

std::string Grandeur::TierName(int tier) {
    return fmt::format("Grandeur{}", tier);
}

void Grandeur::Show(const Object& model, int tiers) {
    for (int tier = 1;; ++tier) {
        Object* dressing = model.FindDescendant(TierName(tier));
        if (!dressing)
            return;
        dressing->SetActive(tier <= tiers);
    }
}

void Grandeur::Start() {
    Refresh();
}

void Grandeur::Update() {
    if (Time::Now() >= nextLook_)
        Refresh();
}

void Grandeur::Refresh() {
    nextLook_ = Time::Now() + kLookEvery;
    const int now = tiers ? tiers() : 0;
    // shown_ starts at -1, so the first look applies even a count of 0.
    if (now != shown_)
        Show(GetObject(), shown_ = now);
}

} // namespace Content
