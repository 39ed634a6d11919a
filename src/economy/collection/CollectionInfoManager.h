#pragma once

#include "app/SingletonMono.h"
#include "economy/collection/CollectionType.h"

#include <string>
#include <string_view>

namespace TWGame {

/// Knows what flying goods are made from and where on the HUD they go. Pieces in flight are its children.
class CollectionInfoManager : public SingletonMono<CollectionInfoManager> {
public:
    using Type = CollectionType;

    static constexpr char coinTemplate[] = "Collection/Coin";
    static constexpr char diamondTemplate[] = "Collection/Diamond";
    static constexpr char expTemplate[] = "Collection/Exp";

    /// Widgets of those names below the HUD's canvas; null until the HUD has been seen.
    Object* CoinTarget() { return Target(coinTarget_, "CoinTarget"); }
    Object* DiamondTarget() { return Target(diamondTarget_, "DiamondTarget"); }
    Object* ExpTarget() { return Target(expTarget_, "ExpTarget"); }
    Object* FossilTarget() { return Target(fossilTarget_, "FossilTarget"); }

    /// For coins, diamonds and experience.
    static const char* TemplateFor(Type type);
    Object* TargetFor(Type type);

    /// The canvas over the HUD on which pieces make the last stretch of their flight.
    Object& FlightCanvas();

private:
    static Object* Target(Ref<Object>& known, std::string_view name);

    Ref<Object> coinTarget_;
    Ref<Object> diamondTarget_;
    Ref<Object> expTarget_;
    Ref<Object> fossilTarget_;
    Ref<Object> flightCanvas_;
};

} // namespace TWGame
