// The program itself, in a window on a real X server, worked with the mouse. The machine may be slow, so the test waits
// for what it needs to see and asserts nothing about time.
#include "economy/ledger/CoinManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "playtest/proof/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Playtest {
namespace {

using namespace std::chrono_literals;
using Command = std::vector<std::string>;
using Engine::Prefs;
using TWGame::CoinManager;

constexpr auto kPatience = 10min;

class WindowTest : public testing::Test {
protected:
    // So that it removes its socket.
    ~WindowTest() override {
        game.reset();
        server.Signal(SIGTERM);
        server.Wait();
    }

    void SetUp() override {
        display = server.ReadLine().value_or("");
        ASSERT_NE(display, "") << "Xvfb did not start";
    }

    Command OnTheDisplay(Command command) const {
        command.insert(command.begin(), {"env", "-u", "WAYLAND_DISPLAY", "DISPLAY=:" + display, "ALSOFT_DRIVERS=null"});
        return command;
    }

    /// The first line that it prints.
    std::string Xdotool(Command arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess xdotool(OnTheDisplay(std::move(arguments)));
        std::string line = xdotool.ReadLine().value_or("");
        xdotool.Wait();
        return line;
    }

    static bool Eventually(const std::function<bool()>& condition) {
        for (const auto end = std::chrono::steady_clock::now() + kPatience; !condition();) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    /// Starts the game, and waits for its window.
    bool Launch() {
        const std::string program = ChildProcess::Sibling("tarnwick");
        // SDL stays until the process ends, and what its D-Bus connection holds then would count as a leak.
        game.emplace(
            OnTheDisplay({"ASAN_OPTIONS=detect_leaks=0", program, "--data-dir", folder.Path(), "--window", "360x640"}));
        return Eventually([this] {
            window = Xdotool({"search", "--onlyvisible", "--name", "Tarnwick"});
            return !window.empty() || game->HasEnded();
        });
    }

    /// Hiding the window sends the game to the background, which saves it.
    void HideAndShow() const {
        Xdotool({"windowunmap", "--sync", window, "sleep", "0.3", "windowmap", "--sync", window});
    }

    void DragNorth() const {
        Xdotool({"mousemove", "--window", window, "180", "400", "mousedown", "1", "sleep", "0.3", "mousemove",
                 "--window", window, "180", "330", "sleep", "1.5", "mouseup", "1"});
    }

    /// On the disk, while the game may be running.
    std::int64_t SavedCoins() const {
        // The store is made before this is.
        if (!std::filesystem::exists(folder / "installation_id"))
            return CoinManager::InitialCoin;
        const Prefs::Values saved = Engine::PrefsDatabase(folder / "prefs.sqlite3").ReadAll();
        const auto coins = saved.find(CoinManager::Keys::COIN_KEY);
        return coins == saved.end() ? CoinManager::InitialCoin : std::stoll(std::get<std::string>(coins->second));
    }

    Testing::TempFolder folder;
    ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"}};
    std::string display;
    std::optional<ChildProcess> game;
    std::string window;
};

TEST_F(WindowTest, ADragWalksOntoTheFirstPriceBoardAndWhatItPaidSurvivesAKill) {
    ASSERT_TRUE(Launch());
    // The board lies straight ahead, against the wall that ends the quay.
    Eventually([this] {
        DragNorth();
        HideAndShow();
        return game->HasEnded() || SavedCoins() < CoinManager::InitialCoin;
    });
    game->Signal(SIGKILL);
    ASSERT_EQ(game->Wait(), -SIGKILL);
    const std::int64_t coins = SavedCoins();
    ASSERT_LT(coins, CoinManager::InitialCoin);

    ASSERT_TRUE(Eventually([this] { return Xdotool({"search", "--name", "Tarnwick"}).empty(); }));
    ASSERT_TRUE(Launch());
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0);
    EXPECT_EQ(SavedCoins(), coins);
}

} // namespace
} // namespace Playtest
