#pragma once

#include "engine/storage/Prefs.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

/// The file is not a sound store, as opposed to a sound one that cannot be reached just now.
class DamagedStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind `Prefs`: one table, `prefs(key, value)`. Every operation throws when it fails.
class PrefsDatabase {
public:
    /// Opens the file, creating it if need be, for the player alone. Nothing is written to an existing one before
    /// `PrepareForWriting`.
    explicit PrefsDatabase(std::filesystem::path file);

    /// Checks and reads the bytes of a self-contained file, such as a `Snapshot`, without touching the disk; `name`
    /// says in a message where they came from. Throws `DamagedStoreError` when they are not a sound store.
    static Prefs::Values ReadBytes(std::string_view bytes, const std::filesystem::path& name);

    bool HasTable() const;
    /// Checks the whole file and reads it. Throws `DamagedStoreError` when it is not sound.
    Prefs::Values ReadAll() const;
    void PrepareForWriting();
    /// Brings the given keys up to date in one transaction; a key without a value is deleted.
    void Write(const Prefs::Keys& keys, const Prefs::Values& values);
    /// The bytes of a self-contained file with the same content.
    std::string Snapshot() const;

private:
    class Statement;
    struct InMemory {};

    PrefsDatabase(std::filesystem::path name, InMemory);

    void Execute(const char* sql);
    [[noreturn]] void Fail() const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace Engine
