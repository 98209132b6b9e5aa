// Runs a fuzz target on files, without libFuzzer: for the inputs kept in the
// tree (seed corpora and the crashes found once), in the ordinary test run.
//   vantaris_fuzz_replay TARGET --corpus=DIR [--crashes=DIR]
//   vantaris_fuzz_replay TARGET FILE...
// The corpus must be a folder holding at least one input, so that a renamed
// or emptied corpus fails instead of replaying nothing; the crashes folder
// may be absent, since most targets have no crash kept. A FILE named alone
// (one crash, say) must exist.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

// Replays every input of a folder (its regular files, hidden ones left out)
// and returns how many there were.
int replayFolder(Target target, const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        replay(target, entry.path());
        ++count;
    }
    return count;
}

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s TARGET --corpus=DIR [--crashes=DIR]\n       %s TARGET FILE...\nTARGET is one of:", program,
                 program);
    for (const auto& [name, function] : kTargets) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || kTargets.count(argv[1]) == 0) return usage(argv[0]);
    std::optional<std::filesystem::path> corpus;
    std::optional<std::filesystem::path> crashes;
    std::vector<std::filesystem::path> files;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.starts_with("--corpus=") && !corpus) {
            corpus = argument.substr(std::string_view("--corpus=").size());
        } else if (argument.starts_with("--crashes=") && !crashes) {
            crashes = argument.substr(std::string_view("--crashes=").size());
        } else if (!argument.starts_with("-")) {
            files.emplace_back(argument);
        } else {
            return usage(argv[0]);
        }
    }
    const Target target = kTargets.at(argv[1]);
    std::error_code error;
    if (!files.empty()) {
        if (corpus || crashes) return usage(argv[0]);
        for (const auto& file : files) {
            if (!std::filesystem::is_regular_file(file, error)) {
                std::fprintf(stderr, "%s: %s is not a file\n", argv[1], file.string().c_str());
                return 1;
            }
            replay(target, file);
        }
        std::printf("%s: %zu inputs replayed, no fault\n", argv[1], files.size());
        return 0;
    }
    if (!corpus) return usage(argv[0]);

    if (!std::filesystem::is_directory(*corpus, error)) {
        std::fprintf(stderr, "%s: the corpus %s is not a folder\n", argv[1], corpus->string().c_str());
        return 1;
    }
    const int inputs = replayFolder(target, *corpus);
    if (inputs == 0) {
        std::fprintf(stderr, "%s: the corpus %s holds no input\n", argv[1], corpus->string().c_str());
        return 1;
    }
    int kept = 0;
    if (crashes && std::filesystem::exists(*crashes, error)) {
        if (!std::filesystem::is_directory(*crashes, error)) {
            std::fprintf(stderr, "%s: the crashes %s are not a folder\n", argv[1], crashes->string().c_str());
            return 1;
        }
        kept = replayFolder(target, *crashes);
    }
    std::printf("%s: %d corpus inputs and %d kept crashes replayed, no fault\n", argv[1], inputs, kept);
    return 0;
}
