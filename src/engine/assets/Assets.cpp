/*
 * Keeps recipes by type and key, makes each asset when it is first loaded, and builds object trees
 * from templates. Templates sit in the same store as other assets, so Instantiate loads one and
 * runs its builder inside Object::Create. Text takes a separate path, where a string set
 * beforehand wins over the file.
 */
#include "engine/assets/Assets.h"

#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace Engine {
namespace {

std::filesystem::path TextFile(std::string_view path) {
    return Assets::Folder() / (std::string(path) + ".json");
}

} // namespace

void Assets::AddTemplate(std::string key, Object::Builder build) {
    Add<Template>(std::move(key), [build = std::move(build)] { return std::make_shared<Template>(build); });
}

std::string Assets::Text(std::string_view path) const {
    if (const auto given = texts_.find(path); given != texts_.end())
        return given->second;
    const std::ifstream file(TextFile(path), std::ios::binary);
    if (!file)
        throw AssetError(fmt::format("cannot open {}", TextFile(path).string()));
    return (std::ostringstream() << file.rdbuf()).str();
}

std::filesystem::path Assets::Folder() {
    // Worked out once: for a program at /opt/game/bin/run this is /opt/game/share/tarnwick.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "tarnwick";
    return folder;
}

bool Assets::Has(std::type_index kind, std::string_view key) const {
    const auto shelf = shelves_.find(kind);
    return shelf != shelves_.end() && shelf->second.contains(key);
}

std::shared_ptr<const void> Assets::Load(const std::type_info& kind, std::string_view key) {
    auto& shelf = shelves_[kind];
    const auto found = shelf.find(key);
    if (found == shelf.end())
        throw AssetError(fmt::format("there is no {} \"{}\"", TypeName(kind), key));
    Entry& entry = found->second;
    // A recipe that throws or gives null leaves this empty, so the next load runs it again.
    if (!entry.made)
        entry.made = entry.make();
    return entry.made;
}

std::vector<std::string> Assets::Keys(std::type_index kind, std::string_view prefix, std::string_view label) const {
    std::vector<std::string> keys;
    if (const auto shelf = shelves_.find(kind); shelf != shelves_.end()) {
        for (const auto& [key, entry] : shelf->second) {
            // An empty prefix or label lets every key through.
            if (key.starts_with(prefix) && (label.empty() || entry.label == label))
                keys.push_back(key);
        }
    }
    return keys;
}

Object& Instantiate(std::string_view key, Object* parent, const Object::Builder& prepare) {
    const auto recipe = Service<Assets>().Load<Template>(key);
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole key is the name;
    // "Props/Barrel" gives "Barrel".
    return Object::Create(std::string(key.substr(key.rfind('/') + 1)), parent, [&](Object& root) {
        recipe->build(root);
        if (prepare)
            prepare(root);
    });
}

Task<Ref<Object>> InstantiateAsync(std::string key, Object* parent, Object::Builder prepare) {
    const Ref<Object> watchedParent = parent;
    co_await NextFrame();
    // A null parent means the top of the scene, so only one that was given and has since gone
    // cancels.
    if (parent && !watchedParent)
        throw CancelledError();
    co_return Instantiate(key, parent, prepare);
}

} // namespace Engine
