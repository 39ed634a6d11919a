#include "engine/assets/Assets.h"
#include "engine/display/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/FadesAsOne.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/ModelIcon.h"
#include "engine/render/Overlay.h"
#include "engine/render/Sea.h"
#include "engine/render/SightLines.h"
#include "support/EngineTest.h"

#include <array>
#include <cmath>

using namespace Engine;

namespace {

constexpr int kSide = 128;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
using Pixel = glm::ivec4;
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kGreenPixel{0, 255, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};
// Above the knees of the figure that leans back from them (`KeepAFigureInSight`): what rises this high, more than what
// only touches it, is drawn over most of it.
constexpr float kOverMostOfTheFigure = 0.85F;

/// Two by two, facing up.
MeshPtr Square(std::vector<uint8_t> joints = {}) {
    return std::make_shared<Mesh>(Mesh{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}},
                                       .joints = std::move(joints),
                                       .indices = {0, 1, 2, 2, 1, 3}});
}

/// A level rectangle facing up, `half` of it along x and z about `middle`.
void AddSquare(Mesh& mesh, Vec3 middle, Vec2 half) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    const MeshPtr square = Square();
    for (const Vec3& corner : square->positions)
        mesh.positions.push_back(middle + corner * Vec3(half.x, 0, half.y));
    for (const uint32_t index : square->indices)
        mesh.indices.push_back(first + index);
}

MaterialPtr Plain(Color color) {
    return MakeMaterial({.shading = Shading::Unlit, .tint = color});
}

/// Red faded for a sight over green, as one thing in its way is drawn.
Pixel RedFadedOverGreen() {
    const int red = static_cast<int>(std::lround(255 * SightLines::kFadedOpacity));
    return {red, 255 - red, 0, 255};
}

Pixel PixelAt(const Image& image, Vec2 fromBottomLeft) {
    const glm::ivec2 at = fromBottomLeft;
    const uint8_t* pixel = image.At(at.x, image.height - 1 - at.y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

struct Sketch : Overlay {
    explicit Sketch(std::function<void(DrawList&)> draw) : draw(std::move(draw)) {}
    void Draw(DrawList& list) override { draw(list); }
    std::function<void(DrawList&)> draw;
};

/// A camera that looks straight down on twenty by twenty of black.
class RendererTest : public EngineTest {
protected:
    static constexpr int kSettlingFrames = 30; ///< enough for the fades to settle

    RendererTest() {
        display.Poll();
        camera.orthographic = true;
        camera.orthographicSize = 10;
        camera.clear = Camera::Clear::Color;
    }

    static Object& Place(Vec3 position, MaterialPtr material, MeshPtr mesh = Square()) {
        Object& object = Object::Create("Square").SetPosition(position);
        object.Add<MeshRenderer>(std::move(mesh), std::move(material));
        return object;
    }

    Pixel Seen(Vec3 point) { return PixelAt(display.Screenshot(), camera.WorldToScreen(point)); }

    int TrianglesAfter(int frames) {
        for (int i = 0; i < frames; ++i)
            display.DrawFrame();
        return display.Stats().triangles;
    }

    // Steps the world and draws a frame, `frames` times over.
    void StepAndDraw(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            display.DrawFrame();
        }
    }

    // A figure standing at the middle with its knees `knees` up, what is drawn of it above them leaning back from them,
    // kept in the camera's sight until the fades have settled.
    void KeepAFigureInSight(float knees) {
        Object& figure = Object::Create("Figure");
        const std::vector<Vec3> drawn{{-0.5F, knees, -1}, {0.5F, knees, -1}, {0, knees + 1, 1}};
        camera.keepInSight = {{.from = {0, knees, -1},
                               .to = {0, knees + 1, 1},
                               .subject = figure,
                               .across = {0.5F, 0, 0},
                               .drawn = drawn}};
        StepAndDraw(kSettlingFrames);
    }

    Display& display = runtime->Provide<Display>(OpenOffscreenDisplay(glm::ivec2(kSide)));
    Camera& camera = Object::Create("Camera").SetPosition({0, 30, 0}).SetLocalEuler({90, 0, 0}).Add<Camera>();
};

TEST_F(RendererTest, ShowsFrontFacesOfActiveObjectsOnTheCamerasLayers) {
    const Vec3 place{5, 0, 3};
    Object& square = Place(place, Plain(kRed));
    EXPECT_EQ(Seen(place), kRedPixel);
    square.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen(place), kRedPixel) << "mirrored";
    square.SetLocalEuler({180, 0, 0});
    EXPECT_EQ(Seen(place), kBlackPixel) << "from behind";
    square.SetLocalEuler({}).SetLayer(9);
    camera.cullingMask = ~(1U << 9);
    EXPECT_EQ(Seen(place), kBlackPixel) << "masked";
    square.SetLayer(0).SetActive(false);
    EXPECT_EQ(Seen(place), kBlackPixel) << "switched off";
}

TEST_F(RendererTest, CopiesShareADrawCallAndWhatIsOutOfViewCostsNone) {
    const MeshPtr mesh = Square();
    const MaterialPtr red = Plain(kRed);
    for (int i = 0; i < 100; ++i)
        Place({i % 2 == 0 ? -5 + i / 10 : 500, 0, 0}, red, mesh).Require<MeshRenderer>().castsShadow = false;
    EXPECT_EQ(Seen({4, 0, 0}), kRedPixel);
    EXPECT_EQ(display.Stats().drawCalls, 2) << "the squares, and the world onto the screen";
    EXPECT_EQ(display.Stats().triangles, 50 * 2 + 2);
}

TEST_F(RendererTest, OnlyTheNearestSurfaceOfATranslucentModelBlends) {
    const MaterialPtr ghost = MakeMaterial({.tint = kRed.WithAlpha(0.4F), .translucent = true});
    Place({0, 0, 0}, Plain(kGreen));
    Place({0, 2, 0}, ghost);
    const Pixel once = Seen({});
    EXPECT_NEAR(once.g, 153, 2);
    Place({0, 1, 0}, ghost);
    EXPECT_EQ(Seen({}), once);
}

TEST_F(RendererTest, VerticesFollowTheirJointAndHideWithIt) {
    Object& figure = Object::Create("Figure").SetLocalScale(0.0F);
    Object& joint = figure.AddChild("Joint", {0, 1, 0});
    figure.Add<JointedRenderer>(Square({1, 1, 1, 1}), Plain(kRed)).Bind({figure, joint});
    figure.SetLocalScale(1);
    joint.SetLocalPosition({5, 1, 0});
    EXPECT_EQ(Seen({5, 0, 0}), kRedPixel);
    EXPECT_EQ(Seen({0, 0, 0}), kBlackPixel);
    joint.SetActive(false);
    EXPECT_EQ(Seen({5, 0, 0}), kBlackPixel);
}

TEST_F(RendererTest, FiguresOfOneMeshShareCallsAndKeepTheirOwnPoses) {
    const MeshPtr mesh = Square({1, 1, 1, 1});
    const MaterialPtr red = Plain(kRed);
    // More than one call has room for. All stand on one spot, and the last two reach out of it.
    for (int i = 0; i < 34; ++i) {
        Object& figure = Object::Create("Figure");
        Object& joint = figure.AddChild("Joint");
        auto& renderer = figure.Add<JointedRenderer>(mesh, red);
        renderer.Bind({figure, joint});
        renderer.castsShadow = false;
        joint.SetLocalPosition({0, 0, std::max(i - 31, 0) * 4});
    }
    for (const float z : {0, 4, 8})
        EXPECT_EQ(Seen({0, 0, z}), kRedPixel) << z;
    EXPECT_EQ(display.Stats().drawCalls, 3);
}

TEST_F(RendererTest, MeshesThatStandTogetherAreOneCallUntilOneOfThemMoves) {
    const MaterialPtr red = Plain(kRed);
    const auto part = [&](float x) -> Object& {
        Mesh mesh = *Square();
        for (Vec3& position : mesh.positions)
            position.x += x;
        mesh.normals.assign(4, kUp);
        mesh.colors.assign(4, kWhite);
        Object& object = Place({}, red, std::make_shared<Mesh>(mesh));
        object.Require<MeshRenderer>().castsShadow = false;
        return object;
    };
    part(-4);
    Object& roof = part(4);
    EXPECT_EQ(Seen({-4, 0, 0}), kRedPixel);
    EXPECT_EQ(Seen({4, 0, 0}), kRedPixel);
    EXPECT_EQ(display.Stats().drawCalls, 2);
    roof.SetPosition({0, 0, 5});
    EXPECT_EQ(Seen({4, 0, 0}), kBlackPixel);
    EXPECT_EQ(Seen({4, 0, 5}), kRedPixel);
}

TEST_F(RendererTest, FlatThingsOfAKindShareACallUnlessThatWouldChangeWhatCoversWhat) {
    Object::Create("Canvas").Add<Sketch>([&](DrawList& list) {
        for (const float x : {0, 40, 80, 500}) {
            list.Box({{x, 0}, {x + 30, 30}}, {.top = kRed, .bottom = kRed});
            list.Quad({{x, 0}, {x + 20, 20}}, kGreen);
        }
        list.Box({{0, 0}, {10, 10}}, {.top = kRed, .bottom = kRed});
    });
    const Image picture = display.Screenshot();
    EXPECT_EQ(PixelAt(picture, {5, 5}), kRedPixel);
    EXPECT_EQ(PixelAt(picture, {85, 5}), kGreenPixel);
    EXPECT_EQ(PixelAt(picture, {105, 25}), kRedPixel);
    EXPECT_EQ(display.Stats().drawCalls, 4) << "the world, the boxes, the quads and the box on top";
}

TEST_F(RendererTest, AMarkOnTopKeepsOffAMeshThatStandsOverMarksAndASignOnTopDoesNot) {
    // A green mark on the ground, drawn over everything, under a red square that stands over it and one that does not.
    // A translucent square over the one that stands over it does not let the mark through. A blue sign, drawn on top
    // as a card over the park is, shows over the square that stands over marks.
    struct Flat : Drawable {
        Flat(Color color, float x0, float x1, float y) : color(color), x0(x0), x1(x1), y(y) {}
        void Draw(DrawList& list) override {
            const auto corner = [&](float x, float z) { return DrawVertex{.position = {x, y, z}, .color = color}; };
            constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 2, 1, 3};
            list.Triangles(std::array{corner(x0, -1), corner(x0, 1), corner(x1, -1), corner(x1, 1)}, kQuad);
        }
        Color color;
        float x0, x1, y;
    };
    Flat& mark = Object::Create("Mark").Add<Flat>(kGreen, -3, 9, 0);
    mark.alwaysOnTop = true;
    mark.liesUnderFigures = true;
    Object::Create("Sign").Add<Flat>(kBlue, 4.5f, 5.5f, 3).alwaysOnTop = true;
    Place({5, 2, 0}, Plain(kRed)).Require<MeshRenderer>().standsOverMarks = true;
    Place({5, 4, 0}, MakeMaterial({.tint = kRed.WithAlpha(0.4F), .translucent = true}));
    Place({0, 2, 0}, Plain(kRed));
    // Copies of one mesh in one material, as a crowd of visitors are, one drawn before another that stands over it.
    const MeshPtr figure = Square();
    const MaterialPtr clothes = Plain(kRed);
    Place({-2, 2, 0}, clothes, figure);
    Place({7.5f, 2, 0}, clothes, figure).Require<MeshRenderer>().standsOverMarks = true;
    const Image picture = display.Screenshot();
    const auto seen = [&](Vec3 point) { return PixelAt(picture, camera.WorldToScreen(point)); };
    EXPECT_EQ(seen({5.8f, 0, 0}).g, 0) << "stands over it";
    EXPECT_EQ(seen({2.5f, 0, 0}), kGreenPixel) << "beside it";
    EXPECT_EQ(seen({0, 0, 0}), kGreenPixel) << "does not stand over it";
    EXPECT_EQ(seen({-2, 0, 0}), kGreenPixel) << "a copy that does not stand over it";
    EXPECT_EQ(seen({7.5f, 0, 0}).g, 0) << "a copy that stands over it";
    EXPECT_EQ(seen({5, 3, 0}), kBluePixel) << "a sign over the park stands over every figure";
}

TEST_F(RendererTest, AMarkThatMayBeHiddenIsDrawnOverWhatStandsLowAndShowsThroughWhatIsFaded) {
    // A green mark on the ground, hidden by what rises more than 2 over it: under red squares 1 over it, 4 over it,
    // 4 over it and faded, and 1 over it that stand over marks. Under the faded one a blue figure that stands over the
    // mark covers half of it: the faded square veils the mark as it veils the figure, so that the mark, drawn over it,
    // does not seem to stand before the figure, as the guide's chevrons under a faded sign seemed to before her.
    constexpr float kRise = 2;
    constexpr float kSquares = 0.5F;
    constexpr int kVeiled = 153; // of 255, behind 40% of red
    struct Mark : Drawable {
        void Draw(DrawList& list) override {
            const auto corner = [](float x, float z) { return DrawVertex{.position = {x, 0, z}, .color = kGreen}; };
            constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 2, 1, 3};
            list.Triangles(std::array{corner(-5, -1), corner(-5, 1), corner(5, -1), corner(5, 1)}, kQuad);
        }
    };
    Drawable& mark = Object::Create("Mark").Add<Mark>();
    mark.alwaysOnTop = true;
    mark.hiddenByWhatRises = kRise;
    Place({-4, 1, 0}, Plain(kRed)).SetLocalScale(kSquares);
    Place({-2, 4, 0}, Plain(kRed)).SetLocalScale(kSquares);
    Place({0, 4, 0}, MakeMaterial({.tint = kRed.WithAlpha(0.4F), .translucent = true})).SetLocalScale(kSquares);
    Place({0.25F, 1, 0}, Plain(kBlue)).SetLocalScale(kSquares / 2).Require<MeshRenderer>().standsOverMarks = true;
    Place({2, 1, 0}, Plain(kRed)).SetLocalScale(kSquares).Require<MeshRenderer>().standsOverMarks = true;
    const Image picture = display.Screenshot();
    const auto seen = [&](Vec3 point) { return PixelAt(picture, camera.WorldToScreen(point)); };
    EXPECT_EQ(seen({-4, 0, 0}), kGreenPixel) << "low";
    EXPECT_EQ(seen({-2, 0, 0}), kRedPixel) << "high";
    const Pixel markVeiled = seen({-0.25F, 0, 0});
    const Pixel figureVeiled = seen({0.25F, 0, 0});
    EXPECT_NEAR(markVeiled.g, kVeiled, 2) << "high but faded";
    EXPECT_NEAR(figureVeiled.b, kVeiled, 2) << "a figure under what is faded";
    EXPECT_EQ(figureVeiled.g, 0) << "a figure under what is faded stands over the mark";
    EXPECT_EQ(markVeiled.r, figureVeiled.r) << "both veiled alike";
    EXPECT_EQ(seen({2, 0, 0}).g, 0) << "stands over marks";
    EXPECT_EQ(seen({4, 0, 0}), kGreenPixel) << "beside them all";
}

TEST_F(RendererTest, AMeshThatLiesUnderFiguresIsHiddenInDepthButNeverDrawnOverOne) {
    // A blue coin flying 3 up, over a red figure 1 up that stands over marks and over the black ground, and under a
    // green roof 5 up: the figure shows whole, though the coin is nearer the eye, and the roof still hides the coin.
    constexpr float kCoin = 2;
    Place({0, 1, 0}, Plain(kRed)).Require<MeshRenderer>().standsOverMarks = true;
    Place({0.5F, 3, 0}, Plain(kBlue)).SetLocalScale(kCoin).Require<MeshRenderer>().liesUnderFigures = true;
    Place({2.5F, 5, 0}, Plain(kGreen));
    const Image picture = display.Screenshot();
    const auto seen = [&](Vec3 point) { return PixelAt(picture, camera.WorldToScreen(point)); };
    EXPECT_EQ(seen({0, 0, 0}), kRedPixel) << "over the figure";
    EXPECT_EQ(seen({-1.2F, 0, 1.5F}), kBluePixel) << "beside it";
    EXPECT_EQ(seen({2.2F, 0, 0}), kGreenPixel) << "under the roof";
}

TEST_F(RendererTest, ParticlesThatLieUnderFiguresAreHiddenInDepthButNeverDrawnOverOne) {
    // A blue puff of coins 3 up, drawn among the meshes as the coins that a visitor pays are, across a red figure 1 up
    // that stands over marks and under a green roof 5 up: the figure shows whole, though the coins are nearer the eye,
    // the coins show beside it, and the roof still hides them. A second puff that does not lie under figures is drawn
    // over a figure as before.
    struct Puff : Drawable {
        explicit Puff(float z) : z(z) {}
        void Draw(DrawList& list) override {
            const auto corner = [&](float x, float dz) {
                return DrawVertex{.position = {x, 3, z + dz}, .color = kBlue};
            };
            constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 2, 1, 3};
            list.Triangles(std::array{corner(-2, -1), corner(-2, 1), corner(3, -1), corner(3, 1)}, kQuad);
        }
        float z;
    };
    Place({0, 1, 0}, Plain(kRed)).Require<MeshRenderer>().standsOverMarks = true;
    Place({2.5F, 5, 0}, Plain(kGreen)).SetLocalScale({0.5F, 1, 2});
    Object::Create("Coins").Add<Puff>(0).liesUnderFigures = true;
    Place({0, 1, 6}, Plain(kRed)).Require<MeshRenderer>().standsOverMarks = true;
    Object::Create("Sparks").Add<Puff>(6);
    const Image picture = display.Screenshot();
    const auto seen = [&](Vec3 point) { return PixelAt(picture, camera.WorldToScreen(point)); };
    EXPECT_EQ(seen({0, 0, 0}), kRedPixel) << "over the figure";
    EXPECT_EQ(seen({-1.5F, 0, 0}), kBluePixel) << "beside it";
    EXPECT_EQ(seen({2.6F, 0, 0}), kGreenPixel) << "under the roof";
    EXPECT_EQ(seen({0, 0, 6}), kBluePixel) << "what does not lie under figures";
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndAreDrawnAgainOnlyWhenSomethingMoves) {
    Place({}, Material::Default()).SetLocalScale(10);
    Object& roof = Place({0, 5, 0}, Material::Default());
    const Vec3 sun = Service<Environment>().towardSun;
    const Vec3 shadow = roof.Position() - sun * (5 / sun.y);
    EXPECT_LT(Seen(shadow).r, Seen(-shadow).r - 40);

    const int atRest = TrianglesAfter(3);
    EXPECT_EQ(atRest, 3 * 2) << "two squares, and the world onto the screen";
    roof.SetPosition({-6, 5, 0});
    EXPECT_GT(TrianglesAfter(2), atRest);
    EXPECT_EQ(TrianglesAfter(60), atRest);
    EXPECT_NEAR(Seen(shadow).r, Seen(-shadow).r, 8);
}

TEST_F(RendererTest, TheSeaFoamsOnlyAtAnActiveShore) {
    Object::Create("Sea").Add<Sea>();
    Object& rock = Object::Create("Rock").SetPosition({5, 0, -5});
    rock.Add<Shore>(std::vector{Rect::FromCenter({0, 0}, {2, 2})});
    EXPECT_GT(Seen({4, 0, -5}).r, 200);
    rock.SetActive(false);
    EXPECT_LT(Seen({4, 0, -5}).r, 150);
}

TEST_F(RendererTest, OverlaysAreClippedAndShowEditedTextures) {
    const auto texture = std::make_shared<Texture>(Image(1, 2));
    Object::Create("Canvas").Add<Sketch>([&](DrawList& list) {
        list.SetClip(Rect{{0, 0}, {64, kSide}});
        list.Quad({{0, 0}, {kSide, kSide}}, kWhite, texture);
    });
    EXPECT_EQ(PixelAt(display.Screenshot(), {10, 120}), kBlackPixel);
    texture->Edit().pixels = {255, 0, 0, 255, 0, 255, 0, 255};
    const Image picture = display.Screenshot();
    EXPECT_EQ(PixelAt(picture, {10, 120}), kRedPixel);
    EXPECT_EQ(PixelAt(picture, {10, 8}), kGreenPixel);
    EXPECT_EQ(PixelAt(picture, {100, 120}), kBlackPixel);
}

TEST_F(RendererTest, AModelInADialogStandsBetweenItsPanelsAndNoCameraSeesIt) {
    Object& dialog = Object::Create("Dialog");
    dialog.Add<Sketch>([&](DrawList& list) {
        list.Quad({{0, 0}, {40, 40}}, kWhite);
        list.Models(dialog);
        list.Quad({{0, 0}, {20, 40}}, kGreen);
    });
    Place({20, 20, 0}, Plain(kRed)).SetParent(&dialog).SetLocalEuler({-90, 0, 0}).SetLocalScale(10);
    Place({0, -5, 0}, Plain(kRed)).SetParent(&dialog);
    const Image picture = display.Screenshot();
    EXPECT_EQ(PixelAt(picture, {25, 20}), kRedPixel);
    EXPECT_EQ(PixelAt(picture, {15, 20}), kGreenPixel);
    EXPECT_EQ(PixelAt(picture, {35, 20}), Pixel(255));
    EXPECT_EQ(PixelAt(picture, {64, 64}), kBlackPixel);
}

TEST_F(RendererTest, WhatStandsInTheWayOfASightFadesByItsTrianglesAndComesBackOnceClear) {
    const auto drawFor = [&](double seconds) {
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            Step();
            display.DrawFrame();
        }
    };
    const Vec3 sight{0.4F, 0.5F, 0.3F};
    Place({}, Plain(kGreen)).SetLocalScale(3);
    Object& roof = Place({0, 10, 0}, Plain(kRed));
    Object& aside = Place({6, 10, 6}, Plain(kRed));
    // Its box lies across the line of sight, but its one triangle does not.
    const auto corner =
        std::make_shared<Mesh>(Mesh{.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}}, .indices = {0, 1, 2}});
    Object& cornerOfBox = Place(sight + Vec3(-0.5F, 19.5F, -0.5F), Plain(kRed), corner);
    // A sight that is a line: what it belongs to does not fade for it, but a figure posed into the way does, though
    // it is too small to stand in the way to either end.
    Object& subject = Object::Create("Subject").SetPosition({-6, 0.5F, -6});
    const Vec3 head = subject.Position() + Vec3(0, 4, 0);
    Object& own = Place({-6, 5, -6}, Plain(kRed)).SetParent(&subject);
    const Vec3 between = glm::mix(camera.GetObject().Position(), glm::mix(subject.Position(), head, 0.5F), 0.5F);
    Mesh small = *Square({1, 1, 1, 1});
    for (Vec3& position : small.positions)
        position *= 0.05F;
    Object& figure = Object::Create("Figure").SetPosition(between + Vec3(1, 0, 1));
    Object& joint = figure.AddChild("Joint");
    figure.Add<JointedRenderer>(std::make_shared<Mesh>(small), Plain(kRed)).Bind({figure, joint});
    joint.SetPosition(between);

    const auto opacity = [](const Object& object) { return object.Require<MeshRenderer>().OpacityOf(0); };
    camera.keepInSight = {{.from = sight, .to = sight}, {.from = subject.Position(), .to = head, .subject = subject}};
    drawFor(0.1);
    EXPECT_GT(opacity(roof), SightLines::kFadedOpacity) << "fades over a moment";
    drawFor(0.5);
    EXPECT_EQ(opacity(roof), SightLines::kFadedOpacity);
    EXPECT_EQ(opacity(figure), SightLines::kFadedOpacity);
    for (const Object* clear : {&aside, &cornerOfBox, &own})
        EXPECT_EQ(opacity(*clear), 1) << clear->Name();
    const Pixel through = Seen({sight.x, 0, sight.z});
    EXPECT_NEAR(through.r, RedFadedOverGreen().r, 3);
    EXPECT_NEAR(through.g, RedFadedOverGreen().g, 3);

    roof.SetPosition({6, 10, -6});
    camera.keepInSight.resize(1);
    drawFor(0.1);
    EXPECT_LT(opacity(figure), 1) << "comes back over a moment";
    drawFor(0.5);
    EXPECT_EQ(opacity(roof), 1);
    EXPECT_EQ(opacity(figure), 1);
    EXPECT_EQ(Seen(roof.Position()), kRedPixel);
    EXPECT_EQ(Seen({sight.x, 0, sight.z}), kGreenPixel);
}

TEST_F(RendererTest, AFigureThatSlipsInAndOutOfTheWayFromFrameToFrameStaysFaded) {
    // A tail that a swaying pose takes out of the way of a sight for a frame or two at a time, and a roof that is
    // carried out of the way just as often: what stands still comes back at once, as the ground stepped onto.
    constexpr int kFramesInTheWay = 3;
    constexpr int kFramesOut = 2;
    const Vec3 sight{0, 0.5F, 0};
    const Vec3 over{0, 10, 0};
    const Vec3 aside{6, 10, 6};
    const Vec3 elsewhere{-4, 0, -4}; // for the roof, a sight and a place aside of its own
    Object& tail = Object::Create("Tail").SetPosition(over);
    tail.Add<JointedRenderer>(Square({0, 0, 0, 0}), Plain(kRed)).Bind({tail});
    Object& roof = Place(over + elsewhere, Plain(kRed));
    camera.keepInSight = {{.from = sight, .to = sight}, {.from = sight + elsewhere, .to = sight + elsewhere}};
    const auto opacity = [](const Object& object) { return object.Require<MeshRenderer>().OpacityOf(0); };
    StepAndDraw(std::lround(0.5 / kFrame));
    ASSERT_EQ(opacity(tail), SightLines::kFadedOpacity);
    for (int sway = 0; sway < 10; ++sway) {
        tail.SetPosition(aside);
        roof.SetPosition(aside + elsewhere);
        StepAndDraw(kFramesOut);
        EXPECT_EQ(opacity(tail), SightLines::kFadedOpacity) << sway;
        EXPECT_GT(opacity(roof), SightLines::kFadedOpacity) << sway;
        tail.SetPosition(over);
        roof.SetPosition(over + elsewhere);
        StepAndDraw(kFramesInTheWay);
    }
    tail.SetPosition(aside);
    StepAndDraw(std::lround(0.5 / kFrame));
    EXPECT_EQ(opacity(tail), 1) << "whole again once the way stays clear";
}

TEST_F(RendererTest, WhatIsKeptInSightStaysWholeInTheWayOfAnotherSight) {
    // The avatar walking up to the goal that the guide keeps in sight, under a roof that hides them both.
    const Vec3 goal{0, 0.5F, 0};
    Object& avatar = Object::Create("Avatar").SetPosition({0, 2, 0});
    Object& body = Place({0, 5, 0}, Plain(kRed)).SetParent(&avatar);
    Object& roof = Place({0, 10, 0}, Plain(kRed));
    camera.keepInSight = {{.from = goal, .to = goal},
                          {.from = avatar.Position(), .to = avatar.Position() + Vec3(0, 4, 0), .subject = avatar}};
    StepAndDraw(kSettlingFrames);
    EXPECT_EQ(roof.Require<MeshRenderer>().OpacityOf(0), SightLines::kFadedOpacity);
    EXPECT_EQ(body.Require<MeshRenderer>().OpacityOf(0), 1);
    EXPECT_EQ(Seen(goal), kRedPixel);
}

TEST_F(RendererTest, TwoThingsInTheWayOfOneSightFadeDeeperSoItShowsAsThroughOne) {
    // A sign before a neck before the avatar; a third thing hides another sight alone.
    const Vec3 sight{0.4F, 0.5F, 0.3F};
    const Vec3 other{-6, 0.5F, 6};
    Place({}, Plain(kGreen)).SetLocalScale(10);
    Object& sign = Place({0, 15, 0}, Plain(kRed));
    Object& neck = Place({0, 10, 0}, Plain(kRed));
    Object& alone = Place({-3, 15, 3}, Plain(kRed));
    camera.keepInSight = {{.from = sight, .to = sight}, {.from = other, .to = other}};
    StepAndDraw(kSettlingFrames);
    const auto opacity = [](const Object& object) { return object.Require<MeshRenderer>().OpacityOf(0); };
    EXPECT_LT(opacity(sign), SightLines::kFadedOpacity);
    EXPECT_EQ(opacity(sign), opacity(neck));
    EXPECT_EQ(opacity(alone), SightLines::kFadedOpacity);
    const Pixel through = Seen({sight.x, 0, sight.z});
    EXPECT_NEAR(through.g, RedFadedOverGreen().g, 3) << "as through one thing faded";
    EXPECT_NEAR(through.r, RedFadedOverGreen().r, 3);
}

TEST_F(RendererTest, ManyThingsSideBySideInTheWayOfOneSightEachStaySeen) {
    // The parts of a gate's statue before the length of her: six squares in a row over a sight along them.
    Place({}, Plain(kGreen)).SetLocalScale(10);
    std::vector<Object*> parts;
    for (int i = 0; i < 6; ++i)
        parts.push_back(&Place({-5 + 2 * i, 10, 0}, Plain(kRed)));
    camera.keepInSight = {{.from = {-6, 0.5F, 0}, .to = {6, 0.5F, 0}}};
    StepAndDraw(kSettlingFrames);
    for (const Object* part : parts) {
        const float opacity = part->Require<MeshRenderer>().OpacityOf(0);
        EXPECT_LT(opacity, SightLines::kFadedOpacity);
        EXPECT_GE(opacity, SightLines::kLeastStackedOpacity) << "a ghost of it stays";
    }
}

TEST_F(RendererTest, WhatMustReadAsSolidFadesNoPalerThanItsLeast) {
    // A statue's plinth among its body and legs before her: it fades with them, but stays plainly there.
    Place({}, Plain(kGreen)).SetLocalScale(10);
    std::vector<Object*> parts;
    for (int i = 0; i < 6; ++i)
        parts.push_back(&Place({-5 + 2 * i, 10, 0}, Plain(kRed)));
    MeshRenderer& plinth = parts[2]->Require<MeshRenderer>();
    plinth.leastFadedOpacity = 0.6F;
    camera.keepInSight = {{.from = {-6, 0.5F, 0}, .to = {6, 0.5F, 0}}};
    StepAndDraw(kSettlingFrames);
    EXPECT_FLOAT_EQ(plinth.OpacityOf(0), 0.6F);
    EXPECT_LT(parts[3]->Require<MeshRenderer>().OpacityOf(0), SightLines::kFadedOpacity) << "the rest fades as before";
}

TEST_F(RendererTest, WhatIsInTheWayOfAClearingSightIsNotDrawnWhileOtherSightsStillFade) {
    // A close-up: the bush before the animal goes, so that the animal shows whole, not as through a pale bush.
    const Vec3 animal{0.4F, 0.5F, 0.3F};
    const Vec3 other{-6, 0.5F, 6};
    Place({}, Plain(kGreen)).SetLocalScale(10);
    Object& bush = Place({0, 10, 0}, Plain(kRed));
    Object& roof = Place({-3, 15, 3}, Plain(kRed));
    camera.keepInSight = {{.from = animal, .to = animal, .clears = true}, {.from = other, .to = other}};
    Step();
    display.DrawFrame();
    EXPECT_EQ(bush.Require<MeshRenderer>().OpacityOf(0), 0) << "gone from the first frame, not faded out";
    EXPECT_EQ(Seen({animal.x, 0, animal.z}), kGreenPixel);
    StepAndDraw(kSettlingFrames);
    EXPECT_EQ(bush.Require<MeshRenderer>().OpacityOf(0), 0);
    EXPECT_EQ(roof.Require<MeshRenderer>().OpacityOf(0), SightLines::kFadedOpacity);
}

TEST_F(RendererTest, WhatCoversAnyOfAFaceKeptInSightFadesToItsCorners) {
    // A face four by four, half a unit up, seen from thirty up: at ten up its sight reaches about 1.36 each way.
    const Vec3 middle{0, 0.5F, 0};
    const auto small = [&](Vec3 position) -> Object& { return Place(position, Plain(kRed)).SetLocalScale(0.1F); };
    Object& overCorner = small({1.25F, 10, 1.25F});
    Object& overQuarter = small({-0.7F, 10, 0.7F});
    Object& beyondCorner = small({1.6F, 10, 1.6F});
    Object& onFace = small({-1, 0.6F, -1});
    camera.keepInSight = {{.from = middle - Vec3(0, 0, 2), .to = middle + Vec3(0, 0, 2), .across = {2, 0, 0}}};
    StepAndDraw(kSettlingFrames);
    const auto opacity = [](const Object& object) { return object.Require<MeshRenderer>().OpacityOf(0); };
    EXPECT_EQ(opacity(overCorner), SightLines::kFadedOpacity);
    EXPECT_EQ(opacity(overQuarter), SightLines::kFadedOpacity);
    EXPECT_EQ(opacity(beyondCorner), 1);
    EXPECT_EQ(opacity(onFace), 1) << "what stands on the face";
}

TEST_F(RendererTest, OfAWideMeshOnlyThePartInTheWayFades) {
    // A floor, green, with two canopies over it, red: one of them in the way to a point just above the floor.
    Mesh ground{.sectionStarts = {6}};
    const std::array<std::pair<Vec3, float>, 3> squares{{{Vec3(0), 10}, {Vec3(3.4F, 10, 0), 1}, {Vec3(-5, 10, 0), 1}}};
    const MeshPtr square = Square();
    for (const auto& [middle, half] : squares) {
        const auto first = static_cast<uint32_t>(ground.positions.size());
        for (const Vec3& corner : square->positions)
            ground.positions.push_back(middle + corner * half);
        for (const uint32_t index : square->indices)
            ground.indices.push_back(first + index);
    }
    Object& object = Object::Create("Ground");
    object.Add<MeshRenderer>(std::make_shared<Mesh>(ground)).materials = {Plain(kGreen), Plain(kRed)};
    const MeshRenderer& renderer = object.Require<MeshRenderer>();
    const auto opacities = [&] {
        std::vector<float> all;
        for (size_t triangle = 0; triangle < ground.TriangleCount(); ++triangle)
            all.push_back(renderer.OpacityOf(triangle));
        return all;
    };
    const Vec3 inTheWay{3.4F, 0, 0};
    const Vec3 aside{-5, 0, 0};
    const Vec3 floor{0, 0, 5};

    const auto drawFor = [&](int frames) {
        for (; frames > 0; --frames) {
            Step();
            display.DrawFrame();
        }
    };
    camera.keepInSight = {{.from = {5, 0.5F, 0}, .to = {5, 0.5F, 0}}};
    drawFor(30);
    const float faded = SightLines::kFadedOpacity;
    EXPECT_EQ(opacities(), (std::vector<float>{1, 1, faded, faded, 1, 1}));
    const Pixel through = Seen(inTheWay);
    EXPECT_NEAR(through.r, RedFadedOverGreen().r, 3);
    EXPECT_NEAR(through.g, RedFadedOverGreen().g, 3);
    EXPECT_EQ(Seen(aside), kRedPixel);
    EXPECT_EQ(Seen(floor), kGreenPixel);

    camera.keepInSight.clear();
    drawFor(30);
    EXPECT_EQ(opacities(), std::vector<float>(6, 1));
    EXPECT_EQ(Seen(inTheWay), kRedPixel);
}

TEST_F(RendererTest, WhatAFigureStandsOnFadesOnlyForTheLinesToItsFeetAndHead) {
    // One part: a floor that the figure stands on, with a canopy over the figure and one over the way to a pad.
    const Vec3 foot{0, 0, 0};
    const Vec3 pad{3, 0.5F, 0};
    const float canopyHeight = 10;
    const Vec3 overThePad = glm::mix(camera.GetObject().Position(), pad, (30 - canopyHeight) / (30 - pad.y));
    Mesh ground;
    const MeshPtr square = Square();
    for (const auto& [middle, half] :
         {std::pair{foot, 4.0F}, {foot + Vec3(0, canopyHeight, 0), 0.5F}, {overThePad, 0.5F}}) {
        const auto first = static_cast<uint32_t>(ground.positions.size());
        for (const Vec3& corner : square->positions)
            ground.positions.push_back(middle + corner * half);
        for (const uint32_t index : square->indices)
            ground.indices.push_back(first + index);
    }
    Object& placed = Object::Create("Ground");
    placed.Add<MeshRenderer>(std::make_shared<Mesh>(ground), Plain(kGreen));
    Object& figure = Object::Create("Figure").SetPosition(foot);
    Object& board = Object::Create("Board").SetPosition(pad);
    const Camera::Sight outline{.from = foot + Vec3(0, 1, 0),
                                .to = foot + Vec3(0, 2, 0),
                                .subject = figure,
                                .across = {0.5F, 0, 0},
                                .drawn = {{-0.5F, 1, 0}, {0.5F, 1, 0}, {0, 2, 0}}};
    const Camera::Sight toPad{.from = pad, .to = pad, .subject = board};
    const Camera::Sight toHead{.from = foot, .to = foot + Vec3(0, 2, 0), .subject = figure};
    struct Case {
        const char* sights;
        std::vector<Camera::Sight> kept;
        bool fades;
    };
    for (const auto& [sights, kept, fades] :
         {Case{"the figure and a pad", {outline, toPad}, false}, Case{"its feet and head", {outline, toHead}, true}}) {
        camera.keepInSight = kept;
        StepAndDraw(kSettlingFrames);
        EXPECT_EQ(placed.Require<MeshRenderer>().OpacityOf(0) < 1, fades) << sights;
        camera.keepInSight.clear();
        StepAndDraw(kSettlingFrames);
    }
}

// The top of a fence beside a figure, one mesh with the floor: it lies above the lowest of the figure that is kept, its
// knees, by more than what only touches the figure, and is drawn over the figure there. A thin rail a little past them
// hides a sliver of the figure and stays whole; a wide board that rises over most of it fades; the floor never does.
TEST_F(RendererTest, WhatRisesPastAFiguresKneesOverARealShareOfItFades) {
    const float knees = 1;
    struct Case {
        const char* what;
        float height;
        Vec2 half;
        bool fades;
    };
    for (const auto& [what, height, half, fades] :
         {Case{"a rail", knees + SightLines::kTouching + 0.1F, {0.2F, 8}, false},
          Case{"a board", knees + kOverMostOfTheFigure, {1, 8}, true}}) {
        Mesh fence;
        AddSquare(fence, {0, 0, 0}, {8, 8});
        AddSquare(fence, {0, height, 0}, half);
        Object& placed = Object::Create("Fence");
        placed.Add<MeshRenderer>(std::make_shared<Mesh>(fence), Plain(kGreen));
        // The figure leans back from its knees, so the top lies over its lowest edge.
        KeepAFigureInSight(knees);
        const MeshRenderer& renderer = placed.Require<MeshRenderer>();
        EXPECT_EQ(renderer.OpacityOf(2) < 1, fades) << what;
        EXPECT_EQ(renderer.OpacityOf(0), 1) << what << ": the floor";
        placed.Destroy();
        camera.keepInSight.clear();
        StepAndDraw(kSettlingFrames);
    }
}

// The feet and shins of a figure, kept by a face of their own, with what it stands among and what hangs over it: a
// kerb over most of them stands among them and stays whole, and so does a twig over a sliver of them; a bush over most
// of them fades, and so does a string strung high above that is drawn over as little as the twig.
TEST_F(RendererTest, WhatHidesAFiguresFeetFadesButNotWhatItStandsAmong) {
    const float shins = 0.6F;
    const float standsAmong = 0.45F;
    const float hangsOver = 1.5F;
    struct Case {
        const char* what;
        float height;
        Vec2 half;
        bool fades;
    };
    for (const auto& [what, height, half, fades] :
         {Case{"a kerb", 0.3F, {1, 8}, false}, Case{"a twig", 1, {0.2F, 0.05F}, false}, Case{"a bush", 1, {1, 8}, true},
          Case{"a string", 5, {0.2F, 0.05F}, true}}) {
        auto slab = std::make_shared<Mesh>();
        AddSquare(*slab, {0, height, 0}, half);
        Object& placed = Object::Create("Slab");
        const MeshRenderer& renderer = placed.Add<MeshRenderer>(slab, Plain(kGreen));
        Object& figure = Object::Create("Figure");
        camera.keepInSight = {{.from = {0, 0, -1},
                               .to = {0, shins, 1},
                               .subject = figure,
                               .across = {0.5F, 0, 0},
                               .drawn = {{-0.5F, 0, -1}, {0.5F, 0, -1}, {0, shins, 1}},
                               .standsAmong = standsAmong,
                               .hangsOver = hangsOver}};
        StepAndDraw(kSettlingFrames);
        EXPECT_EQ(renderer.OpacityOf(0) < 1, fades) << what;
        placed.Destroy();
        figure.Destroy();
        camera.keepInSight.clear();
        StepAndDraw(kSettlingFrames);
    }
}

// Over the near end of the figure that `KeepAFigureInSight` keeps, each of two slabs, left and right of its middle,
// covers less of it than a real share, and both together more: the frame and the roof of a building over her side.
// Apart, each stays whole; as the meshes of one thing, both fade.
TEST_F(RendererTest, MeshesOfOneThingFadeByWhatTheyHideOfAFigureTogether) {
    const float knees = 1;
    for (const bool together : {false, true}) {
        Object& thing = Object::Create("Thing");
        if (together)
            thing.Add<FadesAsOne>();
        std::vector<MeshRenderer*> slabs;
        for (const float side : {-1.0F, 1.0F}) {
            auto slab = std::make_shared<Mesh>();
            AddSquare(*slab, {0.3F * side, knees + kOverMostOfTheFigure, -0.9F}, {0.3F, 0.2F});
            Object& placed = thing.AddChild("Slab");
            slabs.push_back(&placed.Add<MeshRenderer>(slab, Plain(kGreen)));
        }
        KeepAFigureInSight(knees);
        for (const MeshRenderer* slab : slabs)
            EXPECT_EQ(slab->OpacityOf(0) < 1, together) << (together ? "of one thing" : "apart");
        thing.Destroy();
        camera.keepInSight.clear();
        StepAndDraw(kSettlingFrames);
    }
}

// A slab over a real share of the figure fades, and stays faded while it moves off to cover half as much, as a
// dinosaur beside her breathes or turns its head: it does not flicker. Clear of the figure it comes back whole.
TEST_F(RendererTest, WhatHasFadedForAFigureStaysFadedWhileItStillHidesSomeOfIt) {
    const float knees = 1;
    auto mesh = std::make_shared<Mesh>();
    AddSquare(*mesh, {0, knees + kOverMostOfTheFigure, -0.9F}, {0.6F, 0.2F});
    Object& slab = Object::Create("Slab");
    const MeshRenderer& renderer = slab.Add<MeshRenderer>(mesh, Plain(kGreen));
    KeepAFigureInSight(knees);
    ASSERT_EQ(renderer.OpacityOf(0), SightLines::kFadedOpacity) << "over a real share";
    slab.SetPosition({0.6F, 0, 0});
    StepAndDraw(kSettlingFrames);
    EXPECT_EQ(renderer.OpacityOf(0), SightLines::kFadedOpacity) << "over half of that";
    slab.SetPosition({3, 0, 0});
    StepAndDraw(kSettlingFrames);
    EXPECT_EQ(renderer.OpacityOf(0), 1) << "clear of the figure";
}

// A bush that a figure walks through, one mesh with the floor and sunk a little into it: its underside lies under the
// figure's foot, but only the floor that faces up there is what it stands on, and the top of the bush drawn over the
// figure fades.
TEST_F(RendererTest, ABushThatAFigureStandsInFadesButNotTheFloorUnderIt) {
    const float knees = 1;
    const float top = knees + kOverMostOfTheFigure;
    Mesh ground;
    AddSquare(ground, {4, 0, 0}, {8, 8});
    // Its underside faces down, its top up; a side joins them into one.
    const auto first = static_cast<uint32_t>(ground.positions.size());
    ground.positions.insert(ground.positions.end(), {{-0.6F, -0.05F, -1.2F},
                                                     {0.6F, -0.05F, -1.2F},
                                                     {-0.6F, -0.05F, 1.2F},
                                                     {0.6F, -0.05F, 1.2F},
                                                     {-0.6F, top, -1.2F},
                                                     {0.6F, top, -1.2F},
                                                     {-0.6F, top, 1.2F},
                                                     {0.6F, top, 1.2F}});
    for (const uint32_t index : std::array<uint32_t, 18>{0, 1, 2, 2, 1, 3, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5})
        ground.indices.push_back(first + index);
    Object& placed = Object::Create("Ground");
    placed.Add<MeshRenderer>(std::make_shared<Mesh>(ground), Plain(kGreen));
    KeepAFigureInSight(knees);
    const MeshRenderer& renderer = placed.Require<MeshRenderer>();
    EXPECT_EQ(renderer.OpacityOf(4), SightLines::kFadedOpacity) << "the top of the bush";
    EXPECT_EQ(renderer.OpacityOf(0), 1) << "the floor";
}

// A mark on the ground, as the guide's chevrons: a leaf in the floor about it rises past its foot, a canopy and a wide
// sign stand over it.
TEST_F(RendererTest, AMarkOnTheGroundFadesWhatIsBuiltOverItButNotTheFloorItLiesOn) {
    const Vec3 mark{0, 0.05F, 0};
    Mesh ground;
    AddSquare(ground, {0, 0, 0}, {8, 8});
    AddSquare(ground, {0.3F, 0.25F, 0.3F}, {0.2F, 0.2F});
    AddSquare(ground, {0.8F, 5, 0.8F}, {0.15F, 0.15F});
    Object& placed = Object::Create("Ground");
    placed.Add<MeshRenderer>(std::make_shared<Mesh>(ground), Plain(kGreen));
    // Wider than a building and all of it flat, so its lowest is the floor of its own parts, but far above the mark.
    Mesh wide;
    AddSquare(wide, {0, 8, 0}, {6, 6});
    Object& sign = Object::Create("Sign");
    sign.Add<MeshRenderer>(std::make_shared<Mesh>(wide), Plain(kRed));
    Object& board = Object::Create("Board").SetPosition(mark);
    camera.keepInSight = {{.from = mark - Vec3(0, 0, 1),
                           .to = mark + Vec3(0, 0, 1),
                           .subject = board,
                           .across = {1, 0, 0},
                           .fadesFigures = false}};
    StepAndDraw(kSettlingFrames);
    const MeshRenderer& renderer = placed.Require<MeshRenderer>();
    const float faded = SightLines::kFadedOpacity;
    EXPECT_EQ((std::vector<float>{renderer.OpacityOf(0), renderer.OpacityOf(1), renderer.OpacityOf(2),
                                  renderer.OpacityOf(3), renderer.OpacityOf(4), renderer.OpacityOf(5)}),
              (std::vector<float>{1, 1, 1, 1, faded, faded}));
    const MeshRenderer& signs = sign.Require<MeshRenderer>();
    EXPECT_TRUE(signs.OpacityOf(0) < 1 || signs.OpacityOf(1) < 1);
}

// The mound to dig that the guide's ring lies round stood pale at the end of the chevrons wherever the avatar went,
// faded for the ring inside it: what a mark at a point lies within is what the guide points at, and stays whole for
// the ring and for the chevrons that run over it, while a roof over it still fades.
TEST_F(RendererTest, WhatAMarkLiesWithinStaysWholeForItAndItsWayWhileWhatStandsOverItFades) {
    const Vec3 ring{0, 0.3F, 0};
    Mesh mound;
    AddSquare(mound, {0, 0, 0}, {1.5F, 1.5F});
    AddSquare(mound, {0, 2, 0}, {1.5F, 1.5F});
    Object& dig = Object::Create("Mound");
    dig.Add<MeshRenderer>(std::make_shared<Mesh>(mound), Plain(kGreen));
    Object& roof = Place({0, 10, 0}, Plain(kRed));
    Object& goal = Object::Create("Ring").SetPosition(ring);
    Object& trail = Object::Create("Trail");
    camera.keepInSight = {{.from = ring, .to = ring, .subject = goal, .fadesFigures = false},
                          {.from = ring - Vec3(0, 0, 1),
                           .to = ring + Vec3(0, 0, 1),
                           .subject = trail,
                           .across = {0.3F, 0, 0},
                           .fadesFigures = false}};
    StepAndDraw(kSettlingFrames);
    const MeshRenderer& top = dig.Require<MeshRenderer>();
    EXPECT_EQ(top.OpacityOf(2), 1);
    EXPECT_EQ(top.OpacityOf(3), 1);
    EXPECT_EQ(roof.Require<MeshRenderer>().OpacityOf(0), SightLines::kFadedOpacity);
}

// A counter over the pad that the guide points at fades for the pad, but while the avatar stands against it, it stays
// plainly there, or she takes it for a frame to walk through; and so it does where it also stands over her legs, while
// her head shows past it. Drawn over her head, or away from her, it fades as deep as ever.
TEST_F(RendererTest, WhatStopsTheAvatarFadesOnlyHalfWhileHerHeadShows) {
    struct Case {
        const char* where;
        float x;
        float headLeans; // from over her feet
        float opacity;
    };
    for (const auto& [where, x, headLeans, opacity] :
         {Case{"against it", 1.5F, 0, SightLines::kStopsHerOpacity},
          Case{"over her legs, her head clear", 0.8F, 0.6F, SightLines::kStopsHerOpacity},
          Case{"over her head", 0.5F, 0, SightLines::kFadedOpacity},
          Case{"away from it", 4, 0, SightLines::kFadedOpacity}}) {
        auto slab = std::make_shared<Mesh>();
        AddSquare(*slab, {0, 0.4F, 0}, {1, 1});
        Object& counter = Object::Create("Counter");
        const MeshRenderer& renderer = counter.Add<MeshRenderer>(slab, Plain(kGreen));
        Object& pad = Object::Create("Pad");
        Object& figure = Object::Create("Figure").SetPosition({x, 0, 0});
        const float shins = 0.6F;
        const float head = 0.35F;
        camera.keepInSight = {{.from = {0, 0.05F, -0.5F},
                               .to = {0, 0.05F, 0.5F},
                               .subject = pad,
                               .across = {0.5F, 0, 0},
                               .fadesFigures = false},
                              {.from = {x, 0, 0}, .to = {x + headLeans, head, 0}, .subject = figure},
                              {.from = {x, 0, -0.3F},
                               .to = {x, shins, 0.3F},
                               .subject = figure,
                               .across = {0.3F, 0, 0},
                               .drawn = {{x - 0.3F, 0, -0.3F}, {x + 0.3F, 0, -0.3F}, {x, shins, 0.3F}},
                               .standsAmong = 0.1F,
                               .hangsOver = 1.5F}};
        StepAndDraw(kSettlingFrames);
        EXPECT_EQ(renderer.OpacityOf(0), opacity) << where;
        counter.Destroy();
        pad.Destroy();
        figure.Destroy();
        camera.keepInSight.clear();
        StepAndDraw(kSettlingFrames);
    }
}

TEST_F(RendererTest, AnIconIsTakenOnceWhenFirstDrawnWithoutWakingItsTemplate) {
    struct Sleeper : Component {
        void Awake() override { ADD_FAILURE(); }
    };
    int built = 0;
    Service<Assets>().AddTemplate("Square", [&](Object& root) {
        ++built;
        root.Add<MeshRenderer>(Square(), Plain(kRed));
        root.Add<Sleeper>();
    });
    const SpritePtr icon = MakeModelIcon("Square", {.size = 32, .pitch = 60});
    EXPECT_EQ(built, 0);
    Object::Create("Canvas").Add<Sketch>([&](DrawList& list) { list.Quad({{0, 0}, {32, 32}}, kWhite, icon->texture); });
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(PixelAt(display.Screenshot(), {16, 16}), kRedPixel);
    EXPECT_EQ(PixelAt(icon->texture->Pixels(), {0, 0}).a, 0);
    EXPECT_EQ(built, 1);
}

} // namespace
