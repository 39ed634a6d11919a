/*
 * Parses a shipped JSON table and turns a standard exception from loading, parsing or the reader
 * into a TableError that names the path.
 */
#include "app/storage/StaticTable.h"

#include "app/Prelude.h"
#include "engine/assets/Assets.h"

namespace TWGame {

TableError::TableError(std::string_view path, std::string_view reason)
    : std::runtime_error(fmt::format("The table {} cannot be read: {}", path, reason)) {}

void ReadTable(std::string_view path, const std::function<void(const Json&)>& read) {
    try {
        read(Json::parse(Service<Assets>().Text(path)));
    } catch (const TableError&) {
        // Passed on unchanged, or its message would be wrapped in a second one.
        throw;
    } catch (const std::exception& error) {
        throw TableError(path, error.what());
    }
}

} // namespace TWGame
