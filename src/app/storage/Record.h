#pragma once

#include "engine/core/Json.h"
#include "engine/core/Saturate.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Records to and from JSON. A record lists its members once, and needs no header for it:
//
//     void Members(auto& member) {
//         member("unlock_price", unlockPrice);
//         member("is_paid", IsPaid()); // not a variable, so written but never read
//     }
//
// Members may be numbers, enumerations (as integers), texts, records, and vectors, Tables, maps, optionals and shared
// pointers of those. A member that is missing or null keeps its default; one of the wrong kind is an error. While a
// `RecordOmissions` lives, it hears of each member of the JSON that a record does not know, and of each null given to
// a member that cannot be null: what was read then is not all that was written.
namespace TWGame {

using Engine::Json;

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
void FromJson(const Json& json, T& value);

template <typename T>
Json ToJson(const T& value);

namespace RecordDetail {

struct Omissions {
    std::vector<std::string> members; ///< paths, like "Ground_1_0/levle"
    std::string path;                 ///< of the record being read
};

inline thread_local Omissions* omissions = nullptr;

inline void Omit(std::string_view name) {
    if (omissions)
        omissions->members.push_back(omissions->path + std::string(name));
}

template <typename T>
concept Nullable = requires(T value) { *value; } && !std::is_convertible_v<T, std::string>;
template <typename T>
concept Dictionary = requires { typename T::mapped_type; };
template <typename T>
concept List = !std::is_same_v<T, std::string> && requires(T list) { list.emplace_back(); };

inline void Expect(bool holds, const char* kind, const Json& json) {
    if (!holds)
        throw RecordError(std::string("expected ") + kind + " but found " + json.dump().substr(0, 40));
}

template <typename T>
void ReadNamed(const std::string& name, const Json& json, T& value) {
    const std::size_t outer = omissions ? omissions->path.size() : 0;
    if (omissions)
        omissions->path += name + "/";
    try {
        FromJson(json, value);
    } catch (const RecordError& error) {
        throw RecordError(name + ": " + error.what());
    }
    if (omissions)
        omissions->path.resize(outer);
}

template <typename T>
T ReadInteger(const Json& json) {
    if (json.is_number_unsigned() && std::in_range<T>(json.get<std::uint64_t>()))
        return json.get<T>();
    const bool isNegative = json.is_number_integer() && !json.is_number_unsigned();
    if (isNegative && std::in_range<T>(json.get<std::int64_t>()))
        return json.get<T>();
    const T whole = json.is_number_float() ? Engine::Saturate<T>(json.get<double>()) : 0;
    Expect(json.is_number_float() && static_cast<double>(whole) == json.get<double>(), "an integer in range", json);
    return whole;
}

struct Reader {
    const Json& json;
    std::vector<std::string_view> known;

    template <typename T>
    void operator()(const char* name, T&& value) {
        known.emplace_back(name);
        if constexpr (std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>) {
            const auto member = json.find(name);
            if (member == json.end())
                return;
            if (!member->is_null())
                ReadNamed(name, *member, value);
            else if constexpr (!requires { value.reset(); })
                Omit(name);
        }
    }

    void OmitTheUnknown() const {
        if (!omissions)
            return;
        for (const auto& [name, member] : json.items()) {
            if (std::ranges::find(known, name) == known.end())
                Omit(name);
        }
    }
};

struct Writer {
    Json json = Json::object();

    void operator()(const char* name, const auto& value) { json[name] = ToJson(value); }
};

} // namespace RecordDetail

/// Hears, while it lives, of what `FromJson` leaves out on this thread.
class RecordOmissions {
public:
    RecordOmissions() : outer_(std::exchange(RecordDetail::omissions, &heard_)) {}
    ~RecordOmissions() { RecordDetail::omissions = outer_; }
    RecordOmissions(const RecordOmissions&) = delete;
    RecordOmissions& operator=(const RecordOmissions&) = delete;

    const std::vector<std::string>& Members() const { return heard_.members; }

private:
    RecordDetail::Omissions heard_;
    RecordDetail::Omissions* outer_;
};

template <typename T>
void FromJson(const Json& json, T& value) {
    using namespace RecordDetail;
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        Expect(json.is_boolean(), "true or false", json);
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        Expect(json.is_number() && std::isfinite(json.get<T>()), "a number in range", json);
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(json.is_string(), "a text", json);
        value = json.get<std::string>();
    } else if constexpr (requires {
                             value.emplace();
                             value.has_value();
                         }) {
        json.is_null() ? value.reset() : FromJson(json, value.emplace());
    } else if constexpr (Nullable<T>) {
        // Never null, so that the entries of a list or a table can be used unchecked.
        auto target = std::make_shared<std::remove_const_t<typename T::element_type>>();
        FromJson(json, *target);
        value = std::move(target);
    } else if constexpr (Dictionary<T>) {
        Expect(json.is_object(), "an object", json);
        value.clear();
        for (const auto& [name, member] : json.items())
            ReadNamed(name, member, value[name]);
    } else if constexpr (List<T>) {
        Expect(json.is_array(), "a list", json);
        value.clear();
        for (const Json& element : json)
            FromJson(element, value.emplace_back());
    } else {
        Expect(json.is_object(), "an object", json);
        Reader reader{json};
        value.Members(reader);
        reader.OmitTheUnknown();
    }
}

template <typename T>
Json ToJson(const T& value) {
    using namespace RecordDetail;
    if constexpr (std::is_same_v<T, float>) {
        return Engine::Unwidened(value);
    } else if constexpr (std::is_same_v<T, Json> || std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                         std::is_convertible_v<T, std::string>) {
        return Json(value);
    } else if constexpr (Nullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Dictionary<T>) {
        Json object = Json::object();
        for (const auto& [name, member] : value)
            object[name] = ToJson(member);
        return object;
    } else if constexpr (List<T>) {
        Json list = Json::array();
        for (const auto& element : value)
            list.push_back(ToJson(element));
        return list;
    } else {
        Writer writer;
        // Members serves reading too, so it is not const; the writer changes nothing.
        const_cast<T&>(value).Members(writer);
        return std::move(writer.json);
    }
}

} // namespace TWGame
