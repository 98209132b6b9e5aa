// libFuzzer's entry point for one target, named at build time.
#include "fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return vantaris::fuzz::VANTARIS_FUZZ_TARGET(data, size);
}
