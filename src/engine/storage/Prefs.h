#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PrefsDatabase;

/// The key-value store that holds all saved state, reached as `Service<Prefs>()`. Reads and writes go to memory;
/// `Commit` puts every change on the disk in one transaction, so a crash never keeps half of a save. A store that was
/// never opened on a folder lives in memory only.
///
/// A key holds an integer, a float or a text. Reading it as another kind gives the fallback.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    Prefs();
    ~Prefs();

    /// Takes the values of "prefs.sqlite3" in the folder, and keeps a copy of that file for a later launch. A damaged
    /// file is set aside, and the copy from the last good launch takes its place. Throws when the file is out of reach.
    void Open(const std::filesystem::path& folder);

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;
    const Values& All() const { return values_; }

    void Set(std::string_view key, Value value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void Remove(std::string_view key);

    /// Writes what changed since the last commit. A failure, such as a full disk, is logged and gives false: the disk
    /// keeps the last committed state, and the next commit tries again.
    bool Commit();

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void Load(const std::filesystem::path& file);
    void KeepCopy(const std::filesystem::path& copy) const;

    Values values_;
    Keys changedKeys_;
    std::unique_ptr<PrefsDatabase> database_;
};

} // namespace Engine
