/*
 * Maps a kind of goods to its template and its HUD counter, and keeps what has been looked up or
 * made, so that later flights reuse it.
 */
#include "economy/collection/CollectionInfoManager.h"

#include "app/Tags.h"
#include "engine/assets/Assets.h"

namespace TWGame {

// Custom is not told apart here and would get the experience template.
const char* CollectionInfoManager::TemplateFor(Type type) {
    if (type == Type::Coin)
        return coinTemplate;
    return type == Type::Diamond ? diamondTemplate : expTemplate;
}

Object* CollectionInfoManager::TargetFor(Type type) {
    if (type == Type::Coin)
        return CoinTarget();
    return type == Type::Diamond ? DiamondTarget() : ExpTarget();
}

Object* CollectionInfoManager::Target(Ref<Object>& known, std::string_view name) {
    // A failed search leaves `known` null, so the next call searches again.
    if (!known) {
        if (const Object* hud = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG))
            known = hud->FindDescendant(name);
    }
    return known.Get();
}

Object& CollectionInfoManager::FlightCanvas() {
    if (!flightCanvas_)
        flightCanvas_ = Instantiate("Collection/Canvas", &GetObject());
    return *flightCanvas_;
}

} // namespace TWGame
