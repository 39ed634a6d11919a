/*
 * Reads and rewrites one JSON table of a project, leaving a dated copy of each write in
 * Assets/TempObjs.
 */
#include "layout/TableFile.h"

#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Files.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Layout {

using namespace Engine;

namespace {

std::string NowForAFileName() {
    const WallClock& clock = Service<WallClock>();
    const auto local = std::chrono::floor<std::chrono::seconds>(clock.Local(clock.NowMs()));
    // The time is local already, so gmtime is used just to split it into fields without a second
    // shift of zone.
    return fmt::format("{:%m_%d_%Y %H_%M_%S}", fmt::gmtime(local.time_since_epoch().count()));
}

} // namespace

TableFile::TableFile(const std::filesystem::path& projectFolder, const std::string& name)
    : file_(projectFolder / "Assets/Resources/Data" / (name + ".json")),
      backupFolder_(projectFolder / "Assets/TempObjs") {}

Json TableFile::Read() const {
    const auto text = ReadFile(file_);
    if (!text)
        throw std::runtime_error("there is no " + file_.string());
    return Json::parse(*text);
}

std::filesystem::path TableFile::Write(const Json& table) const {
    const std::string text = table.dump(2) + "\n";
    const std::filesystem::path backup = WithSuffix(backupFolder_ / file_.filename(), NowForAFileName());
    std::filesystem::create_directories(backupFolder_);
    ReplaceFile(backup, text);
    // Compares parsed values, so a file that differs only in its spacing stays untouched. Read
    // throws when the table is missing: Write can't create one, though the dated copy is left by
    // then.
    if (table != Read())
        ReplaceFile(file_, text);
    return backup;
}

} // namespace Layout
