// libFuzzer target for the save loader (built with clang only).
#include "tests/fuzz/load_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::fuzz::LoadSlot(data, size);
    return 0;
}
