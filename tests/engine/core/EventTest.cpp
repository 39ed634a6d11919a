/*
 * Checks what event handlers and observers may do while they are being called, by collecting the
 * calls in order.
 */
#include "engine/core/Event.h"

#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <memory>
#include <vector>

using namespace Engine;
using testing::ElementsAre;

using EventTest = EngineTest;

TEST_F(EventTest, AHandlerMayAddToItsEventOrDestroyIt) {
    std::vector<int> calls;
    auto event = std::make_unique<Event<>>();
    event->Add([&] {
        event->Add([&] { calls.push_back(3); });
        // The event dies in the middle of its own call. The second handler still has to run, and
        // the one just added must not.
        event.reset();
        calls.push_back(1);
    });
    event->Add([&] { calls.push_back(2); });
    (*event)();
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(EventTest, AnObservableTellsItsValueAndEachChangeWhileTheSubscriberLives) {
    std::vector<int> seen;
    Observable<int> value(1);
    Object& subscriber = Object::Create("Subscriber");
    value.Subscribe(subscriber, [&](int now) { seen.push_back(now); });
    // Subscribing has already told the 1, so setting it again is no change and adds nothing.
    value.Set(1);
    value.Set(2);
    subscriber.Destroy();
    Step();
    value.Set(3);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}
