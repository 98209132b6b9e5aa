/*
 * Moves whole files between the page's storage and the game through JavaScript functions that
 * answer with a status. A read goes from a malloc'd buffer into opened_, which then serves the
 * game; a write hands the page the whole file at once. A status other than kStored is thrown as a
 * FileError naming the operation that failed.
 */
#include "web/browser_files.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "web/page_contract.hpp"

namespace vantaris {

namespace {

using page::kFull;
using page::kMissing;
using page::kReadLimit;
using page::kStored;

// The bodies are JavaScript, which clang-format would take for C++.
// clang-format off

// Returns a status; on success *bytes points to a malloc'd copy of the file.
EM_JS(int, vt_read_file, (const char* name, int limit, char** bytes, int* size), {
    const result = VantarisPage.readFile(UTF8ToString(name), limit);
    if (typeof result === "number") return result;
    const copy = _malloc(result.length + 1);
    HEAPU8.set(result, copy);
    HEAP32[bytes >> 2] = copy;
    HEAP32[size >> 2] = result.length;
    return 0;
});
// slice gives the page its own copy, so later changes to the module's memory cannot alter what it
// holds.
EM_JS(int, vt_write_file, (const char* name, const char* bytes, int size), {
    return VantarisPage.writeFile(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});

// clang-format on

int errorNumber(int status) {
    switch (status) {
        case kMissing:
            return file_errors::kNotFound;
        case kFull:
            return file_errors::kDiskFull;
        // kRefused lands here, as does a status with no case of its own.
        default:
            return file_errors::kAccessDenied;
    }
}

}  // namespace

std::unique_ptr<InputFile> BrowserFiles::openForInput(std::string_view name) {
    const std::string fileName(name);
    char* bytes = nullptr;
    int size = 0;
    const int status = vt_read_file(fileName.c_str(), kReadLimit, &bytes, &size);
    // On failure the JavaScript side allocated nothing and bytes is still null, so throwing here
    // leaves nothing to free.
    if (status != kStored) throw FileError{errorNumber(status), FileOperation::OpenForInput};
    opened_.setContents(name, std::string_view(bytes, static_cast<std::size_t>(size)));
    std::free(bytes);
    return opened_.openForInput(name);
}

void BrowserFiles::replaceFile(std::string_view name, std::string_view bytes) {
    const std::string fileName(name);
    const int status = vt_write_file(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    if (status != kStored) throw FileError{errorNumber(status), FileOperation::Replace};
}

}  // namespace vantaris
