#pragma once

#include <string_view>

// What the fuzzer feeds: each hands any bytes to a fresh game as something that comes from outside, lets the game use
// them, and throws if an exception was logged.
namespace Fuzz {

/// The first line is a key, and the rest is the text saved under it.
void ReadSave(std::string_view bytes);
/// The body of the server's reply to every request of a launch.
void ReadReply(std::string_view bytes);
/// The cached ad configuration, by which both placements then load and show.
void ReadAdConfig(std::string_view bytes);

} // namespace Fuzz
