#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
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

    /// Takes the values of "prefs.sqlite3" in the folder, and keeps a copy of them for a later launch, beside the copy
    /// from the launch before. A damaged file is set aside, and so is one that holds markedly less than the last copy
    /// or than the file without its write-ahead log: far fewer keys, or a lower value under the progress key. The copy,
    /// or the file alone, takes its place. A file that is gone is a new game, and what SQLite left beside it is set
    /// aside. Throws when the file is out of reach.
    void Open(const std::filesystem::path& folder);
    /// Names an integer that play never lowers, such as the player's level.
    void SetProgressKey(std::string key) { progressKey_ = std::move(key); }

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;
    const Values& All() const { return values_; }

    void Set(std::string_view key, Value value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void Remove(std::string_view key);

    /// Writes what changed since the last commit, and flushes the log. A failure, such as a full disk, is logged and
    /// gives false: the disk keeps the last committed state, and the next commit tries again.
    bool Commit();

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    Values values_;
    Keys changedKeys_;
    std::unique_ptr<PrefsDatabase> database_;
    std::string progressKey_;
};

/// Whether the first store holds markedly less than the second: a quarter of its keys are missing, and at least eight
/// of them, or the integer under the progress key is lower.
bool HoldsMarkedlyLess(const Prefs::Values& values, const Prefs::Values& than, std::string_view progressKey);

} // namespace Engine
