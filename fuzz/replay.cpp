// Runs a fuzz target on files, without libFuzzer: for the inputs kept in the
// tree (seed corpora and the crashes found once), in the ordinary test run.
//   vantaris_fuzz_replay TARGET PATH...   (a folder stands for its files)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz/targets.hpp"

namespace {

using Target = int (*)(const std::uint8_t*, std::size_t);

// Every target of fuzz/targets.txt, by name.
const std::map<std::string, Target> kTargets{
#include "fuzz_targets.inc"
};

void replay(Target target, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || kTargets.count(argv[1]) == 0) {
        std::fprintf(stderr, "usage: %s TARGET PATH...\nTARGET is one of:", argv[0]);
        for (const auto& [name, function] : kTargets) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    const Target target = kTargets.at(argv[1]);
    int count = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (!std::filesystem::exists(path)) continue;  // no crash kept for this target
        if (!std::filesystem::is_directory(path)) {
            replay(target, path);
            ++count;
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            replay(target, entry.path());
            ++count;
        }
    }
    std::printf("%s: %d inputs replayed, no fault\n", argv[1], count);
    return 0;
}
