/*
 * Gathers output in writer_ and hands it to the file layer only in closeFiles. Input comes in
 * blocks through nextByte, which the FieldReader calls when it needs another byte. Opening a file
 * first closes the one before it.
 */
#include "console/game_file.hpp"

#include <utility>

namespace vantaris {

void GameFile::openFile(std::string_view name, FileMode mode) {
    closeFiles();
    name_ = name;
    writer_ = FileWriter{};
    if (mode == FileMode::Input) {
        input_ = files_.openForInput(name);
        buffered_ = position_ = 0;
        reader_.emplace([this] { return nextByte(); });
    }
    // Set last, so an open that throws leaves no file counted as open.
    mode_ = mode;
}

std::optional<unsigned char> GameFile::nextByte() {
    if (position_ == buffered_) {
        buffered_ = input_->read(buffer_.data(), buffer_.size());
        position_ = 0;
        if (buffered_ == 0) return std::nullopt;
    }
    return static_cast<unsigned char>(buffer_[position_++]);
}

void GameFile::closeFiles() {
    // The mode is cleared before replaceFile can throw, so a second closeFiles after a failure
    // does not write again.
    const auto mode = std::exchange(mode_, std::nullopt);
    reader_.reset();
    input_.reset();
    if (mode == FileMode::Output) files_.replaceFile(name_, writer_.bytes());
}

void reportFatalError(Console& console, const FileError& error) {
    console.endLine();
    console.printText("Error");
    console.printText(numberText(error.number));
    console.printText(" at pgm-ctr:");
    console.printText(numberText(error.place()));
    // Ended like every other message, so the next prompt does not overwrite it.
    console.endLine();
}

}  // namespace vantaris
