/*
 * Puts a hand-built select box through fade-outs, selects and a clear, and gathers in one string
 * which callbacks ran and in what order.
 */
#include "world/widgets/SelectBoxPresenter.h"

#include "engine/scene/Object.h"
#include "engine/ui/ImageView.h"
#include "support/EngineTest.h"

using namespace TWGame;

namespace {

using SelectBoxPresenterTest = EngineTest;

TEST_F(SelectBoxPresenterTest, CallsBackOnceForEachAnimationEvenWhenClearedEarly) {
    auto& box = Object::Create("Box", nullptr, [](Object& root) {
                    auto& made = root.Add<SelectBoxPresenter>();
                    made.fill = root.AddChild("Mark").Add<ImageView>();
                    made.select = root.AddChild("Ring").Add<ImageView>();
                }).Require<SelectBoxPresenter>();
    std::string calls;

    // A fade-out with nothing selected yet and a second select straight after the first must leave
    // their callbacks uncalled, so neither "idle" nor "again" may reach the string.
    box.FadeOut([&calls] { calls += "idle "; });
    box.Select([&calls] { calls += "selected "; });
    box.Select([&calls] { calls += "again "; });
    Run(0.5);
    EXPECT_EQ(box.select->FillAmount(), 1);
    box.FadeOut([&calls] { calls += "faded"; });
    Step(3);
    box.Clear();
    // Time runs on past the clear so that a second call would show, as "faded" twice.
    Run(0.5);

    EXPECT_EQ(calls, "selected faded");
    EXPECT_FALSE(box.IsSelect);
    EXPECT_EQ(box.fill->GetObject().LocalScale(), Vec3(0));
    EXPECT_EQ(box.select->color, kWhite);
}

} // namespace
