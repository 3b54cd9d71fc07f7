/*
 * Feeds each libFuzzer input to the level text round-trip check.
 */
#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    blindspot::fuzz::run_level_text(data, size);
    return 0;
}
