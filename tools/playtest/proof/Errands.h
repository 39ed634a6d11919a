#pragma once

namespace Engine {
class Random;
}

namespace Playtest {

class Player;

/// Sets off for something nearby that the avatar can set off or meet: a price board, a doorstep, a mound, a find or a
/// dinosaur. Gives up after `seconds`, when the park stops taking touches, or when there is no way there.
void RunAnErrand(Player& player, Engine::Random& random, double seconds);

} // namespace Playtest
