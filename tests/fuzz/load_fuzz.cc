// libFuzzer target: a save slot through the whole load (built with clang only).
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::fuzz::LoadSlot(data, size);
    return 0;
}
