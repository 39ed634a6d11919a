#pragma once

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "engine/core/Rect.h"
#include "support/GameTest.h"
#include "world/constructions/ConstructionItemModel.h"
#include "world/grounds/GroundItemModel.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

/// A test of the whole game, with short ways to set up a park and to get about in it.
class ParkTest : public GameTest, protected Engine::Tracked {
protected:
    // For use while the game is being prepared.

    /// Merges `patch`, a JSON text, into a shipped table.
    static void PatchTable(const std::string& path, std::string_view patch);
    static void SaveLedger(std::int64_t coins, int level = 1);
    /// Saves each of these grounds at its highest level.
    static void SaveGrounds(std::initializer_list<const char*> ids);
    static void SaveBuildings(std::initializer_list<const char*> ids);

    static TWGame::GroundItemModel& Ground(std::string_view id);
    static TWGame::ConstructionItemModel& Building(std::string_view id);
    /// The object at a path below the view of that ground or building.
    static Engine::Object& ViewPart(std::string_view id, std::string_view path);
    static std::int64_t Coins();

    /// Puts the avatar there, and runs until the volumes have noticed.
    void StandAt(Engine::Vec3 place);
    /// Moves the camera over the ground, as it would be over an avatar that stood elsewhere, so that it shows `place`
    /// at that pixel of the screen, and runs a few frames. It stays there until the avatar's camera is moved again.
    void ShowAt(Engine::Vec3 place, Engine::Vec2 pixel);
    /// Lays a finger on the screen there and drags it a little aside, as a player going on to walk, and tells whether
    /// the avatar walked.
    bool DragFromWalksHer(Engine::Vec2 finger);
    /// Where that widget of the HUD is on the screen, in pixels, at a path below its canvas such as "Map".
    static Engine::Rect HudPart(std::string_view path);
    /// Counts the posts of that name from now on.
    const int& CountPosts(TWGame::Notification name);

private:
    std::map<TWGame::Notification, int> posts_;
};
