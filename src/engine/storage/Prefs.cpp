#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefsDatabase.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Values = Prefs::Values;

constexpr std::string_view kFileName = "prefs.sqlite3";
/// Each launch keeps a copy of the store as it found it; the copy from the launch before moves to the second name.
constexpr std::array<std::string_view, 2> kCopySuffixes = {".backup", ".backup-2"};
/// A store is missing far too many keys when it lacks a quarter of them, and at least this many: play removes two at
/// most, and a game that has just begun has few to lose.
constexpr std::size_t kFewestMissingKeys = 8;

/// A store that was found sound: where it came from, its bytes and its values.
struct Store {
    std::string source;
    std::string bytes;
    Values values;
};

fs::path CopyPath(const fs::path& file, std::size_t age) {
    return WithSuffix(file, kCopySuffixes.at(age));
}

/// A name that nothing has yet: a set-aside file is never overwritten.
fs::path UnusedName(const fs::path& file, std::string_view suffix) {
    fs::path name = WithSuffix(file, suffix);
    for (int number = 2; fs::exists(name); ++number) {
        name = WithSuffix(file, fmt::format("{}-{}", suffix, number));
    }
    return name;
}

// The file is copied rather than moved: were we killed with no store in place, the next launch would take that for a
// new game.
fs::path SetAsideAndReplace(const fs::path& file, std::string_view suffix, std::string_view replacement) {
    const fs::path aside = UnusedName(file, suffix);
    ReplaceFile(aside, ReadFile(file).value_or(""));
    for (const char* companion : {"-wal", "-journal"}) {
        if (fs::exists(WithSuffix(file, companion))) {
            fs::rename(WithSuffix(file, companion), WithSuffix(aside, companion));
        }
    }
    fs::remove(WithSuffix(file, "-shm"));
    ReplaceFile(file, replacement);
    return aside;
}

/// What SQLite keeps beside a store while it writes to it.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

// With the store gone, SQLite would take its write-ahead log or journal for the new game's. They are kept under a
// numbered name that none of them has yet.
void KeepStrayCompanions(const fs::path& file) {
    if (fs::exists(fs::symlink_status(file))) {
        return;
    }
    std::vector<std::string_view> strays;
    for (const std::string_view companion : kCompanions) {
        if (fs::exists(fs::symlink_status(WithSuffix(file, companion)))) {
            strays.push_back(companion);
        }
    }
    if (strays.empty()) {
        return;
    }
    const auto taken = [](const fs::path& aside) {
        return std::ranges::any_of(kCompanions, [&](std::string_view companion) {
            return fs::exists(fs::symlink_status(WithSuffix(aside, companion)));
        });
    };
    fs::path aside = WithSuffix(file, ".stray");
    for (int number = 2; taken(aside); ++number) {
        aside = WithSuffix(file, fmt::format(".stray-{}", number));
    }
    std::vector<std::string> names;
    for (const std::string_view companion : strays) {
        fs::rename(WithSuffix(file, companion), WithSuffix(aside, companion));
        names.push_back(WithSuffix(aside, companion).string());
    }
    Log::Warning("{} is gone, so what SQLite left beside it was kept as {}", file.string(), fmt::join(names, " and "));
}

// SQLite would wait for ever on a named pipe in place of the store or of a file beside it, and read a device for ever.
void RefuseWhatIsNotAFile(const fs::path& file) {
    std::vector<fs::path> paths = {file, CopyPath(file, 0), CopyPath(file, 1)};
    for (const std::string_view companion : kCompanions) {
        paths.push_back(WithSuffix(file, companion));
    }
    for (const fs::path& path : paths) {
        std::error_code unknown;
        const fs::file_type type = fs::status(path, unknown).type();
        if (type != fs::file_type::regular && type != fs::file_type::not_found && type != fs::file_type::none) {
            throw std::runtime_error("cannot use " + path.string() + ": it is not a regular file");
        }
    }
}

/// The integer under the key, when there is one.
std::optional<int> Progress(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    const int* value = found != values.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

std::string Describe(const Values& values, std::string_view progressKey) {
    const std::optional<int> progress = Progress(values, progressKey);
    return progress ? fmt::format("{} keys, {} at {}", values.size(), progressKey, *progress)
                    : fmt::format("{} keys", values.size());
}

struct Opened {
    std::unique_ptr<PrefsDatabase> database;
    Values values;
};

/// Nothing is written to the file yet.
Opened OpenFile(const fs::path& file, bool heldAGame) {
    auto database = std::make_unique<PrefsDatabase>(file);
    // SQLite takes a file cut to nothing for a new database. The copy tells us that there was a game in it.
    Values values = heldAGame || database->HasTable() ? database->ReadAll() : Values();
    return {std::move(database), std::move(values)};
}

/// The sound copies, the newest first. A damaged one is set aside.
std::vector<Store> SoundCopies(const fs::path& file) {
    std::vector<Store> copies;
    for (std::size_t age = 0; age < kCopySuffixes.size(); ++age) {
        const fs::path copy = CopyPath(file, age);
        std::optional<std::string> bytes = ReadFile(copy);
        if (!bytes) {
            continue;
        }
        try {
            Values values = PrefsDatabase::ReadBytes(*bytes, copy);
            copies.push_back({copy.string(), std::move(*bytes), std::move(values)});
        } catch (const DamagedStoreError& damage) {
            const fs::path aside = UnusedName(file, ".damaged");
            fs::rename(copy, aside);
            Log::Warning("A copy of the saved game is damaged ({}) and was set aside as {}", damage.what(),
                         aside.string());
        }
    }
    return copies;
}

/// The file as it stands, without the write-ahead log beside it. Nothing when there is no log, or when the file alone
/// is not sound, as after a checkpoint that was cut short.
std::optional<Store> WithoutItsLog(const fs::path& file) {
    std::error_code absent;
    const std::uintmax_t logSize = fs::file_size(WithSuffix(file, "-wal"), absent);
    if (absent || logSize == 0) {
        return std::nullopt;
    }
    std::string bytes = ReadFile(file).value_or("");
    try {
        Values values = PrefsDatabase::ReadBytes(bytes, file);
        return Store{file.string() + " without its write-ahead log", std::move(bytes), std::move(values)};
    } catch (const DamagedStoreError&) {
        return std::nullopt;
    }
}

// A player begins a new game by removing the store, so the copies no longer stand for the game; they are kept under
// other names.
void KeepAsEarlierGame(const fs::path& file, const std::vector<Store>& copies) {
    std::vector<std::string> names;
    for (const Store& copy : copies) {
        const fs::path aside = UnusedName(file, ".earlier");
        fs::rename(copy.source, aside);
        names.push_back(aside.string());
    }
    Log::Warning("A new game begins, as {} is gone; the copies of the game before are kept as {}", file.string(),
                 fmt::join(names, " and "));
}

// Unless the store is as the newest copy has it, that copy becomes the second, and the second is let go.
void KeepCopy(const PrefsDatabase& database, const Values& values, const fs::path& file,
              const std::vector<Store>& copies) {
    if (values.empty() || (!copies.empty() && copies.front().values == values)) {
        return;
    }
    try {
        const std::string snapshot = database.Snapshot();
        if (fs::exists(CopyPath(file, 0))) {
            fs::rename(CopyPath(file, 0), CopyPath(file, 1));
        }
        ReplaceFile(CopyPath(file, 0), snapshot);
    } catch (const std::exception& error) {
        Log::Warning("No copy of the saved game was kept: {}", error.what());
    }
}

} // namespace

bool HoldsMarkedlyLess(const Values& values, const Values& than, std::string_view progressKey) {
    const bool fewerKeys = values.size() + kFewestMissingKeys <= than.size() && values.size() * 4 < than.size() * 3;
    const std::optional<int> progress = Progress(values, progressKey);
    const std::optional<int> progressBefore = Progress(than, progressKey);
    return fewerKeys || (progress && progressBefore && *progress < *progressBefore);
}

Prefs::Prefs() = default;
Prefs::~Prefs() = default;

void Prefs::Open(const fs::path& folder) {
    const fs::path file = folder / kFileName;
    RefuseWhatIsNotAFile(file);
    KeepStrayCompanions(file);
    std::vector<Store> copies = SoundCopies(file);
    if (!copies.empty() && !fs::exists(file)) {
        KeepAsEarlierGame(file, copies);
        copies.clear();
    }
    const bool heldAGame = !copies.empty();
    std::optional<Store> alone = WithoutItsLog(file);
    // What the file must not hold markedly less than.
    std::vector<Store> references = copies;
    if (alone) {
        references.insert(references.begin(), *alone);
    }

    Opened opened;
    try {
        opened = OpenFile(file, heldAGame);
    } catch (const DamagedStoreError& damage) {
        // A sound file with a log that does not fit it is the player's game, and newer than any copy.
        const Store* replacement = alone ? &*alone : heldAGame ? &copies.front() : nullptr;
        const fs::path aside = SetAsideAndReplace(file, ".damaged", replacement ? replacement->bytes : "");
        Log::Warning("The saved game is damaged ({}) and was set aside as {}{}", damage.what(), aside.string(),
                     replacement ? "; " + replacement->source + " takes its place" : "");
        references = copies;
        opened = OpenFile(file, heldAGame || alone);
    }
    for (const Store& reference : references) {
        if (!HoldsMarkedlyLess(opened.values, reference.values, progressKey_)) {
            continue;
        }
        const std::string found = Describe(opened.values, progressKey_);
        opened = {};
        const fs::path aside = SetAsideAndReplace(file, ".lesser", reference.bytes);
        Log::Warning("The saved game holds far less than {} ({} against {}), so it was set aside as {} and that takes "
                     "its place",
                     reference.source, found, Describe(reference.values, progressKey_), aside.string());
        opened = OpenFile(file, true);
    }
    opened.database->PrepareForWriting();

    database_ = std::move(opened.database);
    values_ = std::move(opened.values);
    changedKeys_.clear();
    KeepCopy(*database_, values_, file, copies);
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
    // What was logged on the way to this save reaches the disk with it, should the game be killed next.
    Log::Flush();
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
