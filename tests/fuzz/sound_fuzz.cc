// libFuzzer target: a sound file through the WAV reader (built with clang only).
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::fuzz::ReadSound(data, size);
    return 0;
}
