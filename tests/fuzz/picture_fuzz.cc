// libFuzzer target: a picture file through the BMP decoder (built with clang only).
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qv::fuzz::DecodePicture(data, size);
    return 0;
}
