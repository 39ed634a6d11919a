/*
 * Finds the ground or building that a trigger volume belongs to by climbing a fixed number of
 * parents and checking the name found there. The tag is compared first, so volumes of other kinds
 * drop out without a climb or a log entry.
 */
#include "world/paying/VolumeOwner.h"

#include "app/Tags.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "world/grounds/GroundNames.h"

namespace TWGame::VolumeOwner {

namespace {

constexpr int kBuildingDepth = 2;

std::string AncestorName(const Collider& volume, int levelsUp, std::string_view prefix) {
    const Object* ancestor = &volume.GetObject();
    // Zero levels would be the volume's own object; three levels reach the parent of its
    // grandparent. If the hierarchy ends sooner, the null ancestor gives an empty id.
    for (int level = 0; ancestor && level < levelsUp; ++level)
        ancestor = ancestor->Parent();
    return ancestor && ancestor->Name().starts_with(prefix) ? ancestor->Name() : "";
}

} // namespace

std::string Ground(const Collider& volume, std::string_view tag, int levelsUp, std::string_view reader) {
    if (volume.GetObject().Tag() != tag)
        return "";
    std::string id = AncestorName(volume, levelsUp, TWConstant::GROUND_ITEM_NAME_PREFIX);
    // The tag did match here, so the volume hangs at the wrong depth or under an object of another
    // name.
    if (id.empty()) {
        const char* missing = tag == TWConstant::UNLOCK_GROUND_TRIGGER_TAG ? "Building" : "Ground";
        Log::Info("Error {} OnTriggerEnter {} Not Fond!!!", reader, missing);
    }
    return id;
}

std::string Construction(const Collider& volume, std::string_view tag) {
    return volume.GetObject().Tag() == tag ? AncestorName(volume, kBuildingDepth, "Construction") : "";
}

} // namespace TWGame::VolumeOwner
