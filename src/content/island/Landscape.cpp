/*
 * Keeps the looks of park parts and nests in two constant tables and mixes one more ground cover
 * out of a park part's turf. Each table is built on the first call of its function and lives until
 * the program ends, so callers may hold on to the references. Flora is listed by name, and Scatter
 * looks those names up through SceneryNamed, so a misspelt kind compiles and throws only when its
 * turn comes to be sown.
 */
#include "content/island/Landscape.h"

#include "content/kit/Palette.h"
#include "engine/core/Math.h"

#include <map>

namespace Content::Island {

using namespace Palette;
using Engine::Lerp;

const Landscape& LandscapeNamed(std::string_view name) {
    // The order within a flora list counts as well as the repeats, since Scatter::Sow walks
    // through it from a random start. Four tall harbour plants are two palms, a round tree and a
    // blossom tree wherever the walk begins.
    static const std::map<std::string_view, Landscape> landscapes{
        {"harbour",
         {.terrain = {Grass,
                      GrassLight,
                      Shade(Grass, 0.92F),
                      {{"palm", "palm", "round_tree", "blossom_tree"},
                       {"bush", "hibiscus", "fern", "hibiscus", "rock"},
                       {"daisies", "tuft", "poppies", "buttercups", "tuft"}}},
          .cliff = Cliff,
          .stratum = SandDark,
          .beach = Sand,
          .road = Road,
          .inlay = Peach,
          .kerb = Kerb,
          .railing = {White, White, Teal}}},
        {"jungle",
         {.terrain = {JungleTurf,
                      GrassDark,
                      Shade(JungleTurf, 0.88F),
                      {{"jungle_tree", "banana", "tree_fern", "bamboo", "palm"},
                       {"fern", "broadleaf", "fern", "mossy_rock", "hibiscus"},
                       {"toadstools", "tuft", "orchids", "tuft"}}},
          .cliff = StoneDark,
          .stratum = Stone,
          .beach = Sand,
          .road = Lerp(StoneLight, Sand, 0.45F),
          .inlay = Lerp(Sand, Moss, 0.45F),
          .kerb = Lerp(Kerb, Moss, 0.45F),
          .railing = {Olive, Straw, Lime}}},
        {"highland",
         {.terrain = {HighlandTurf,
                      Shade(HighlandTurf, 1.08F),
                      Lerp(HighlandTurf, Moss, 0.5F),
                      {{"pine", "pine", "autumn_tree", "maple"},
                       {"red_rock", "juniper", "heather", "crystal"},
                       {"lupins", "dry_tuft", "daisies", "dry_tuft"}}},
          .cliff = Clay,
          .stratum = Cliff,
          .beach = SandDark,
          .road = Lerp(Road, Peach, 0.55F),
          .inlay = Lerp(Peach, Clay, 0.35F),
          .kerb = Lerp(Tan, Clay, 0.5F),
          .railing = {WoodDark, Wood, Red}}},
    };
    // Throws std::out_of_range for an unknown name; the table is const, so a lookup can't add an
    // entry.
    return landscapes.at(name);
}

const Habitat& HabitatNamed(std::string_view name) {
    // These braces go by position: turf, light patch, dark patch and flora, then post, rail and
    // cap, then `flooded`. Reordering the colours in Terrain or FenceColors would still compile
    // and swap them here. Only the pool sets `flooded`, and its empty first list means that
    // nothing tall is sown there.
    static const std::map<std::string_view, Habitat> habitats{
        {"meadow",
         {{GrassLight,
           Lerp(GrassLight, Lemon, 0.4F),
           Grass,
           {{"tree_fern", "round_tree"},
            {"cycad", "fern", "bush", "rock"},
            {"buttercups", "tuft", "tracks", "daisies", "tuft", "tracks"}}},
          {Wood, WoodLight, Red}}},
        {"savanna",
         {{Lerp(Straw, GrassLight, 0.35F),
           Sand,
           Lerp(Straw, Moss, 0.45F),
           {{"acacia"}, {"cycad", "red_rock", "bush"}, {"dry_tuft", "pebbles", "tracks", "dry_tuft"}}},
          {WoodDark, Wood, Orange}}},
        {"forest",
         {{GrassDark,
           Grass,
           Lerp(GrassDark, Earth, 0.35F),
           {{"tree_fern", "jungle_tree"},
            {"fern", "broadleaf", "log", "mossy_rock"},
            {"tuft", "tracks", "tuft", "toadstools", "tuft", "tracks", "orchids"}}},
          {WoodDark, Straw, Lime}}},
        {"pool",
         {{Shallows, Foam, Sea, {{}, {"reeds", "coral_head", "reeds", "rock"}, {"lily", "pebbles", "pebbles"}}},
          {White, Sky, Blue},
          true}},
        {"crags",
         {{Lerp(Sand, HighlandTurf, 0.55F),
           StoneLight,
           Lerp(HighlandTurf, Moss, 0.5F),
           {{"spire", "spire", "pine"},
            {"rock", "juniper", "heather"},
            {"pebbles", "tuft", "lupins", "daisies", "dry_tuft"}}},
          {Stone, Straw, Sky}}},
        {"ash",
         {{Lerp(Earth, StoneDark, 0.5F),
           Lerp(Clay, StoneDark, 0.45F),
           Lerp(Mud, Slate, 0.5F),
           {{"dead_tree", "basalt"},
            {"lava_rock", "cycad", "ribs", "lava_rock"},
            {"lava_crack", "embers", "dry_tuft", "pebbles"}}},
          {Slate, Yellow, Red}}},
    };
    return habitats.at(name);
}

// Reads nothing of the landscape but its turf, and returns a new value, so the landscape in the
// table stays as it is.
Terrain Wilderness(const Landscape& landscape) {
    const Terrain& tended = landscape.terrain;
    // The turf moves 35 percent of the way to Straw and the dark patches 40 percent to Moss, so
    // each part keeps its own tint. The flora is the same everywhere, with no tall kinds.
    return {Lerp(tended.turf, Straw, 0.35F),
            Tan,
            Lerp(tended.turf, Moss, 0.4F),
            {{}, {"rock", "log", "stake", "bush", "ribs", "fern", "stake"}, {"dry_tuft", "pebbles", "tuft", "tuft"}}};
}

} // namespace Content::Island
