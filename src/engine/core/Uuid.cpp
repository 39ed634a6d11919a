/*
 * Makes ids from a stream of their own, seeded once per run and stirred with the clock for each
 * new generator.
 */
#include "engine/core/Uuid.h"

#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"

#include <fmt/format.h>

namespace Engine {
namespace {

struct IdSeeds {
    // The draw is made on a copy, so the game's own stream does not advance.
    Random stream{Random(Service<Random>()).Bits()};
};

} // namespace

Random IdRandom() {
    return Random(Service<IdSeeds>().stream.Bits() ^ static_cast<std::uint64_t>(Service<WallClock>().NowMs()));
}

std::string NewCompactUuid(Random& random) {
    // Six bits say "version 4, standard variant".
    const std::uint64_t high = (random.Bits() & ~std::uint64_t{0xF000}) | 0x4000;
    // The top two bits become 10, so the 17th digit is 8, 9, a or b.
    const std::uint64_t low = random.Bits() >> 2 | std::uint64_t{1} << 63;
    return fmt::format("{:016x}{:016x}", high, low);
}

std::string NewCompactUuid() {
    Random random = IdRandom();
    return NewCompactUuid(random);
}

std::string NewUuid() {
    std::string uuid = NewCompactUuid();
    // Ascending order matters, since each position counts the dashes already inserted.
    for (const size_t position : {8, 13, 18, 23}) {
        uuid.insert(position, 1, '-');
    }
    return uuid;
}

} // namespace Engine
