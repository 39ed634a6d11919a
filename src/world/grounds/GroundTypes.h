#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace TWGame {

inline constexpr float kAltitudeStep = 8; ///< how much higher a tile stands on the second altitude

enum class GroundLevel { Locked, Level1, Level2 };
enum class GroundAltitude { Altitude1 = 1, Altitude2 };
enum class GroundType { Ground = 1, Bridge, Slope };
enum class GroundPartType { Part1 = 1, Part2, Part3 };

/// An edge of a tile, clockwise. Up is north, toward the next row; Right is east, toward the next column.
enum class Side { Up, Right, Down, Left };
inline constexpr std::array kSides{Side::Up, Side::Down, Side::Left, Side::Right};

/// One value for each edge of a tile.
template <typename T>
struct PerSide {
    T up{};
    T down{};
    T left{};
    T right{};

    constexpr T& operator[](Side side) { return this->*MemberFor(side); }
    constexpr const T& operator[](Side side) const { return this->*MemberFor(side); }

private:
    static constexpr auto MemberFor(Side side) {
        return std::array{&PerSide::up, &PerSide::right, &PerSide::down, &PerSide::left}[static_cast<int>(side)];
    }
};

/// What the side is called in the tables and in the ground templates.
constexpr const char* SideName(Side side) {
    return PerSide<const char*>{"Up", "Down", "Left", "Right"}[side];
}

constexpr Side Opposite(Side side) {
    return PerSide<Side>{Side::Down, Side::Up, Side::Right, Side::Left}[side];
}

inline std::optional<Side> SideNamed(std::string_view name) {
    for (const Side side : kSides) {
        if (name == SideName(side))
            return side;
    }
    return std::nullopt;
}

} // namespace TWGame
