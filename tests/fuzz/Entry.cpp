/*
 * Passes each input from libFuzzer to the reader that FUZZ_READER names.
 */
#include "fuzz/readers/Readers.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::FUZZ_READER({reinterpret_cast<const char*>(data), size});
    return 0;
}
