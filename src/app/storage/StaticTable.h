#pragma once

#include "app/Table.h"
#include "app/storage/Record.h"

#include <functional>
#include <stdexcept>
#include <string_view>

namespace TWGame {

/// A shipped table is missing or wrong. Thrown while the park wakes, it stops the start-up.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view path, std::string_view reason);
};

/// Hands the JSON resource at `path` to `read`. Any failure becomes a TableError.
void ReadTable(std::string_view path, const std::function<void(const Json&)>& read);

/// The rows of a table like "Data/GroundItems", by id, in the order of the file.
template <typename Row>
Table<Row> LoadTable(std::string_view path) {
    Table<Row> rows;
    ReadTable(path, [&rows](const Json& json) { FromJson(json, rows); });
    return rows;
}

} // namespace TWGame
