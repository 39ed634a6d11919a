/*
 * Checks the order, the lifetime and the re-entrancy of observers on the notification bus.
 * Observers made by Observe append their name to a shared string, and Post returns what one
 * notification added to it, so the result shows who was called and in what order.
 */
#include "app/NotificationCenter.h"
#include "support/EngineTest.h"

using namespace TWGame;

namespace {

class NotificationCenterTest : public EngineTest {
protected:
    Object& Observe(const std::string& name) {
        Object& observer = Object::Create(name);
        Bus().AddObserver(observer, Notification::LevelUp, [this, name] { heard += name; });
        return observer;
    }

    std::string Post() {
        Bus().PostNotification(Notification::LevelUp);
        // Empties the string as it returns it, so that posts do not add up.
        return std::exchange(heard, "");
    }

    std::string heard;
};

} // namespace

TEST_F(NotificationCenterTest, KeepsTheFirstHandlerAndGivesANewcomerTheFreedPlace) {
    Object& a = Observe("A");
    Object& b = Observe("B");
    Observe("C");
    // A second handler for the same observer and name is ignored: A is still heard as "A".
    Bus().AddObserver(a, Notification::LevelUp, [this] { heard += "again"; });
    EXPECT_EQ(Post(), "ABC");

    Bus().RemoveObserver(b, Notification::LevelUp);
    // D takes the place that B left between A and C, not the end of the line.
    Observe("D");
    EXPECT_EQ(Post(), "ADC");
}

TEST_F(NotificationCenterTest, ADestroyedObserverIsReportedOnceAndDropped) {
    Observe("A").Destroy();
    Step();
    Observe("B");
    // The first post reports and drops the destroyed observer, so the second has nothing left to
    // report.
    EXPECT_EQ(Post() + Post(), "BB");
    EXPECT_EQ(log.Count("'LevelUp', but observer has been destroyed"), 1);
}

TEST_F(NotificationCenterTest, PassesArgumentsAndRefusesAChangeOfTheNameBeingPosted) {
    Object& observer = Object::Create("Observer");
    Bus().AddObserver(observer, Notification::GroundUnlocked, [&](const NotificationCenter::Args& args) {
        heard = args.Get();
        Bus().RemoveObserver(observer, Notification::GroundUnlocked);
    });
    EXPECT_THROW(Bus().PostNotification(Notification::GroundUnlocked, "Ground_1_0"), std::logic_error);
    // A handler still registered would overwrite the string and throw again, so the observer is
    // gone although its removal threw.
    Bus().PostNotification(Notification::GroundUnlocked, "unheard");
    EXPECT_EQ(heard, "Ground_1_0");
}
