#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/file_layer.hpp"
#include "console/file_text.hpp"

namespace vantaris {

enum class FileMode { Output, Input };

// The game's one open file, opened, written or read, and closed within one
// command. Every operation throws FileError when the file layer fails.
class GameFile {
public:
    explicit GameFile(FileLayer& files) : files_(files) {}
    // The reader holds on to this object.
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;

    // Output starts an empty file that replaces the old one only at
    // closeFiles, so a failed write never leaves a half-written file behind.
    // Input needs the file to exist.
    void openFile(std::string_view name, FileMode mode);

    void writeFileNumber(int value) { writer_.writeFileNumber(value); }
    void writeFileZone() { writer_.writeFileZone(); }
    void endFileLine() { writer_.endFileLine(); }

    // The next number of the input file; nothing for a field that is not a
    // whole number.
    std::optional<int> readFileNumber() { return reader_->readFileNumber(); }

    // Closes the open file, if any. Output: puts everything written in place
    // of the file at once.
    void closeFiles();

private:
    std::optional<unsigned char> nextByte();

    FileLayer& files_;
    std::optional<FileMode> mode_;
    std::string name_;
    FileWriter writer_;
    std::unique_ptr<InputFile> input_;
    std::optional<FieldReader> reader_;
    std::array<char, 512> buffer_{};
    std::size_t buffered_ = 0;
    std::size_t position_ = 0;
};

// The error report: a line end, then "Error", the error number, " at
// pgm-ctr:" and the place number on one row. The caller then ends the turn;
// the game goes on.
void reportFatalError(Console& console, const FileError& error);

}  // namespace vantaris
