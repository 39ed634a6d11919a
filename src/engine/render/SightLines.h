#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshParts.h"
#include "engine/render/Visuals.h"

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class MeshRenderer;

// Fades whatever solid is drawn between a camera and the places it keeps in sight, and brings it back once the way
// is clear. It goes by the triangles as they are drawn, so it serves any model, and costs little: only what a sight
// line passes through the box of is looked at more closely. A wide mesh fades by its parts (`MeshParts`), so that only
// the tree or the neck in the way turns pale, and not the ground it stands on.
class SightLines {
public:
    static constexpr float kFadedOpacity = 0.25F;
    static constexpr float kFadePerSecond = 4;
    // How long a figure that was in the way stays faded once the way is clear, so that what a swinging tail or a
    // turning head takes in and out of the way from one frame to the next does not flicker. What stands still comes
    // back at once, as the ground that the avatar steps onto.
    static constexpr double kHeldSeconds = 0.3;
    // What lies no farther than this before a figure along the line of sight hides too little of it to fade: a wall
    // that it stands against, or the horn or the tail of a dinosaur beside it or behind it that touches its hand or the
    // brim of its hat.
    static constexpr float kTouching = 0.25F;
    // Of a figure kept in sight as it is drawn, what one thing drawn over it must hide to fade: one mesh with all its
    // parts, or all the meshes of a building that fades as one. A hand, the edge of a pack or the brim of a hat that a
    // dinosaur or a kiosk beside it overlaps on the screen is too little, and it stays whole. What is built and covers
    // the figure's middle, from its soles to its head, fades by the line kept there; a dinosaur or a visitor there
    // fades by the share it hides, a smaller one.
    static constexpr float kHidesAShare = 0.2F;
    // And what it must still hide to fade, once some of it has: so a dinosaur that breathes, or turns its head, while
    // it hides about that share of her does not fade in and out.
    static constexpr float kStillHidesAShare = 0.1F;
    // Of a figure's height on the screen, how far round its outline what has faded for it still counts as lying over
    // it, and stays faded: a neck that a step takes just off her edge, or a head that touches her hat.
    static constexpr float kAgainstTheOutline = 0.06F;
    // Of a figure's feet and legs, kept by a face of their own, what hangs over them must hide to fade, as the bunting
    // strung high over a lane that is drawn across her shoes: nothing that she stands among hangs there, so a string
    // or a flag over her toes is plainly in the way, though it hides less than a bush before her shins does; and so is
    // the tip of a palm's frond drawn over her ankle and shoe, which hides less still.
    static constexpr float kHangsAShare = 0.002F;
    // How opaque each of so many things in the way of one sight is drawn, so that the sight shows through all of them
    // as through one at `kFadedOpacity`, but never paler than `kLeastStackedOpacity`.
    static float StackedOpacity(int stacked);
    // Many in the way of one sight stand mostly side by side, as the body, legs and neck of a gate's statue before her,
    // not one before the other: faded as deep as a stack of them, the whole statue was gone, and she was stopped at its
    // foot by nothing to be seen. Each keeps a ghost of itself.
    static constexpr float kLeastStackedOpacity = 0.12F;
    // What is built and stops the avatar where she stands, within `kStopsHerWithin` of her feet and from what she
    // stands on to her waist, fades no paler than this, whether it is in the way of marks on the ground, as the guide's
    // ring, its chevrons and the pad it points at, or in her own: they and she still show through it, but it still
    // reads as solid, and she does not take it for a frame to walk through. Faded to a quarter, the wall of a stand
    // that held her in its corner with the crates against it, and the statue on the main gate's post, were gone. What
    // is drawn over her head fades as deep as ever for her. The reach is her width and a little more: a statue stands
    // back on the plinth whose edge stops her.
    static constexpr float kStopsHerOpacity = 0.5F;
    static constexpr float kStopsHerWithin = 1;

    // Gives what hides a sight from `eye`, among the meshes that `visuals` holds, faded materials: a mesh faded in
    // part is drawn as the rest of it and each faded part, and keeps its shadow whole. `now` is in seconds: the fades
    // go on by the time since the last call. What `visuals` is given holds until the next call.
    void Apply(Visuals& visuals, Vec3 eye, std::span<const Camera::Sight> sights, double now);

private:
    struct Part {
        float opacity = 1;
        uint64_t inTheWayOf = 0;           // one bit for each sight that it hides, this time
        float goal = 1;                    // the opacity that it fades towards
        double heldUntil = 0;              // while it was lately in the way, the time that it stays faded to
        std::vector<MaterialPtr> madeFrom; // the renderer's materials when the faded ones were made
        float madeAt = 1;                  // and the opacity
        std::vector<MaterialPtr> faded;
        MeshPtr alone; // its triangles, for a mesh in several parts
    };
    struct Fading {
        Ref<MeshRenderer> renderer;
        MeshPtr mesh;
        std::shared_ptr<const MeshParts> parts;
        std::vector<Part> of; // each part
        bool isPosed = false; // a figure, whose fades are held
        std::vector<size_t> restLeavesOut;
        MeshPtr rest; // the mesh without those parts

        bool IsWhole() const { return of.size() == 1; }
    };
    struct KnownParts {
        std::weak_ptr<const Mesh> mesh;
        std::shared_ptr<const MeshParts> parts;
    };

    // Of a thing that fades with others as one, or alone, every part.
    static constexpr size_t kAllParts = ~size_t{0};

    const std::shared_ptr<const MeshParts>& PartsOf(const MeshPtr& mesh);
    // What is built and stands against the avatar's legs or body, where it would stop her: each thing that fades as
    // one, or each part of a mesh that fades by its parts; and those of them drawn over her head, seen from `eye`.
    struct StopsHer {
        std::set<std::pair<const void*, size_t>> against;
        std::set<std::pair<const void*, size_t>> beforeHerHead;
    };
    StopsHer WhatStopsHer(const Visuals& visuals, Vec3 eye, std::span<const Camera::Sight> sights);
    Fading& FadingFor(const PlacedMesh& placed);
    // Where any of a thing that is one piece to the eye fades, all of it in view does.
    void FadeWholePieces(const Visuals& visuals);
    void Fade(Fading& fading, float step);
    void Substitute(Visuals& visuals);

    std::vector<Fading> fading_;
    std::unordered_map<const Mesh*, KnownParts> parts_;
    double lastCall_ = 0;
};

} // namespace Engine
