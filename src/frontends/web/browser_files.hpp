#pragma once

#include <memory>
#include <string_view>

#include "console/file_layer.hpp"
#include "console/memory_files.hpp"

namespace vantaris {

// The saved games in the browser's local storage, one storage item per file
// name, each byte of the file one character (code 0 to 255) of the item.
// The storage's failures become the game's file errors as a disk's would:
// no such item is 53, the storage full is 61, storage refused (a private
// window, a blocked site) is 75. Writing an item is all or nothing, so a
// failed SAVE keeps the saved game that was there. The page may answer from
// a record instead of its storage: when it replays a game to resume it, each
// SAVE and LOAD gets what it got when it was first played.
class BrowserFiles : public FileLayer {
public:
    std::unique_ptr<InputFile> openForInput(std::string_view name) override;
    void replaceFile(std::string_view name, std::string_view bytes) override;

private:
    // Holds the bytes read from storage while the game reads them.
    MemoryFiles opened_;
};

}  // namespace vantaris
