#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace vantaris {

// The game's error numbers for a failed file operation.
namespace file_errors {
inline constexpr int kNotFound = 53;      // the file to be read does not exist
inline constexpr int kDiskFull = 61;      // fewer bytes written than asked
inline constexpr int kPastEnd = 62;       // the file ended where a number was expected
inline constexpr int kTooManyFiles = 67;  // no more files can be opened
inline constexpr int kReadOnly = 70;      // the file system cannot be written
inline constexpr int kMediumFault = 72;   // the disk failed to read or write
inline constexpr int kAccessDenied = 75;  // no permission, or a folder of that name
inline constexpr int kNoSuchPath = 76;    // the folder to write in does not exist
inline constexpr int kDeviceFault = 57;   // any other failure
// Every one of them, for what lists them all (the manual is checked against it).
inline constexpr std::array kEvery{kNotFound,    kDiskFull,     kPastEnd,    kTooManyFiles, kReadOnly,
                                   kMediumFault, kAccessDenied, kNoSuchPath, kDeviceFault};
}  // namespace file_errors

// The file operation that failed. Its number, plus the file layer's own step
// within it, is the place the error report shows after "pgm-ctr:".
enum class FileOperation : int {
    OpenForInput = 1,
    Read = 2,
    ReadNumber = 3,  // the game's own: a number was expected, the file ended
    Replace = 4,     // a file layer may number the steps of a replacement 0, 1, ...
};

// A file operation failed. The game reports it and ends the turn.
struct FileError {
    int number = file_errors::kDeviceFault;
    FileOperation operation = FileOperation::OpenForInput;
    int step = 0;

    int place() const { return static_cast<int>(operation) + step; }
};

// A file open for reading.
class InputFile {
public:
    virtual ~InputFile() = default;
    // Reads up to `size` bytes into `buffer`; returns 0 at the end of the
    // file. Throws FileError.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

// The files the game can see: its own folder of saved games. Names are
// plain file names inside that folder.
class FileLayer {
public:
    virtual ~FileLayer() = default;
    // Throws FileError when the file cannot be opened.
    virtual std::unique_ptr<InputFile> openForInput(std::string_view name) = 0;
    // Puts `bytes` in place of the file `name`, all or nothing: after a
    // FileError the file is exactly as it was before.
    virtual void replaceFile(std::string_view name, std::string_view bytes) = 0;
};

}  // namespace vantaris
