#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefsDatabase.h"

#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "prefs.sqlite3";

fs::path CopyOf(const fs::path& file) {
    return WithSuffix(file, ".backup");
}

fs::path UnusedDamagedName(const fs::path& file) {
    fs::path name = WithSuffix(file, ".damaged");
    for (int number = 2; fs::exists(name); ++number) {
        name = WithSuffix(file, ".damaged-" + std::to_string(number));
    }
    return name;
}

// The damaged file is copied rather than moved: were we killed with no store in place, the next launch would take that
// for a new game.
void SetAsideAndReplace(const fs::path& file, std::string_view replacement, const DamagedStoreError& damage) {
    const fs::path aside = UnusedDamagedName(file);
    ReplaceFile(aside, ReadFile(file).value_or(""));
    for (const char* companion : {"-wal", "-journal"}) {
        if (fs::exists(WithSuffix(file, companion))) {
            fs::rename(WithSuffix(file, companion), WithSuffix(aside, companion));
        }
    }
    fs::remove(WithSuffix(file, "-shm"));
    ReplaceFile(file, replacement);
    Log::Warning("The saved game is damaged ({}) and was set aside as {}", damage.what(), aside.string());
}

} // namespace

Prefs::Prefs() = default;
Prefs::~Prefs() = default;

void Prefs::Open(const fs::path& folder) {
    const fs::path file = folder / kFileName;
    const fs::path copy = CopyOf(file);
    try {
        Load(file);
    } catch (const DamagedStoreError& damage) {
        SetAsideAndReplace(file, ReadFile(copy).value_or(""), damage);
        try {
            Load(file);
        } catch (const DamagedStoreError& damageToCopy) {
            SetAsideAndReplace(file, "", damageToCopy);
            fs::remove(copy);
            Load(file);
        }
    }
    KeepCopy(copy);
}

void Prefs::Load(const fs::path& file) {
    // SQLite takes a file cut to nothing for a new database. The copy tells us that there was a game in it.
    const bool heldAGame = fs::exists(file) && fs::exists(CopyOf(file));
    auto database = std::make_unique<PrefsDatabase>(file);
    Values values = heldAGame || database->HasTable() ? database->ReadAll() : Values();
    database->PrepareForWriting();

    database_ = std::move(database);
    values_ = std::move(values);
    changedKeys_.clear();
}

void Prefs::KeepCopy(const fs::path& copy) const {
    if (values_.empty()) {
        return;
    }
    try {
        ReplaceFile(copy, database_->Snapshot());
    } catch (const std::runtime_error& error) {
        Log::Warning("No copy of the saved game was kept: {}", error.what());
    }
}

template <typename T>
const T* Prefs::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
}

int Prefs::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

bool Prefs::Has(std::string_view key) const {
    return values_.contains(key);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Prefs::Set(std::string_view key, Value value) {
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) {
        return;
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    changedKeys_.emplace(key);
}

void Prefs::Remove(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        changedKeys_.emplace(key);
        values_.erase(found);
    }
}

bool Prefs::Commit() {
    if (database_ && !changedKeys_.empty()) {
        try {
            database_->Write(changedKeys_, values_);
        } catch (const std::runtime_error& error) {
            Log::Error("The game could not be saved: {}", error.what());
            return false;
        }
    }
    changedKeys_.clear();
    return true;
}

} // namespace Engine
