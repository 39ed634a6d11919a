#pragma once

#include "engine/async/Task.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// Thrown for a key that names no asset of the kind asked for, and for a resource file that cannot be read.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds an object tree under the root it is given and wires its components' fields.
struct Template {
    Object::Builder build;
};

/// Everything the game knows by resource path or key: `Service<Assets>()`. Content registers a recipe for each asset,
/// which runs on first use; the result is kept and shared. Each kind of asset has keys of its own.
class Assets {
public:
    /// Replaces any asset of that kind and key. A label is a name for a set of assets.
    template <typename T>
    void Add(std::string key, std::function<std::shared_ptr<T>()> make, std::string label = {}) {
        shelves_[typeid(T)][std::move(key)] = {
            [make = std::move(make)]() -> std::shared_ptr<const void> { return make(); }, std::move(label)};
    }

    void AddTemplate(std::string key, Object::Builder build);

    template <typename T>
    bool Has(std::string_view key) const {
        return Has(typeid(T), key);
    }

    template <typename T>
    std::shared_ptr<T> Load(std::string_view key) {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(Load(typeid(T), key)));
    }

    /// The keys that begin with `prefix`, sorted.
    template <typename T>
    std::vector<std::string> Keys(std::string_view prefix = {}) const {
        return Keys(typeid(T), prefix, {});
    }

    template <typename T>
    std::vector<std::string> KeysLabelled(std::string_view label) const {
        return Keys(typeid(T), {}, label);
    }

    /// The text of the JSON resource at a path like "Data/Level".
    std::string Text(std::string_view path) const;
    /// Stands in for the file of that path.
    void SetText(std::string path, std::string text) { texts_[std::move(path)] = std::move(text); }

    /// Where the resource files are: share/tarnwick beside the folder of the running program.
    static std::filesystem::path Folder();

private:
    struct Entry {
        std::function<std::shared_ptr<const void>()> make;
        std::string label;
        std::shared_ptr<const void> made;
    };

    bool Has(std::type_index kind, std::string_view key) const;
    std::shared_ptr<const void> Load(const std::type_info& kind, std::string_view key);
    std::vector<std::string> Keys(std::type_index kind, std::string_view prefix, std::string_view label) const;

    std::map<std::type_index, std::map<std::string, Entry, std::less<>>> shelves_;
    std::map<std::string, std::string, std::less<>> texts_;
};

/// Builds the template under `parent`, or at the top of the scene, and wakes it. The object is named after the last
/// piece of the key. `prepare` runs after the template and before anything wakes: the place to put the object.
Object& Instantiate(std::string_view key, Object* parent = nullptr, const Object::Builder& prepare = {});

/// As Instantiate, in a later frame. Cancelled if the parent has been destroyed by then.
Task<Ref<Object>> InstantiateAsync(std::string key, Object* parent = nullptr, Object::Builder prepare = {});

/// Loads an asset in a later frame.
template <typename T>
Task<std::shared_ptr<T>> LoadAsync(std::string key) {
    co_await NextFrame();
    co_return Service<Assets>().Load<T>(key);
}

} // namespace Engine
