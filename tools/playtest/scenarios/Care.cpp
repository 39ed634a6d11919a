#include "dinos/creatures/DinoPresenter.h"
#include "playtest/FinishedPark.h"
#include "playtest/Keeper.h"
#include "playtest/Player.h"

namespace Playtest {

using namespace TWGame;

namespace {

constexpr int kGloomyMood = 60;

} // namespace

// In a park of unhappy dinosaurs, the player looks in at some nests and strokes an animal of each size, a swimmer
// and a flyer.
void PlayCare(Player& player) {
    player.Launch([] { SaveFullNests(GroundPartType::Part3, kGloomyMood); });
    for (const char* species : {"triceratops", "stegosaurus", "compsognathus", "gallimimus", "mosasaurus",
                                "brachiosaurus", "pteranodon", "spinosaurus"}) {
        DinoPresenter& dino = AwaitDino(player, species);
        OpenNest(player, dino.CurrentModel()->nestedID);
        player.Press("Close");
        FaceDino(player, dino);
        StrokeDino(player);
    }
}

} // namespace Playtest
