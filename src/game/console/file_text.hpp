#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantaris {

// A number as the file and the error report write it: a sign position
// (blank, or "-" when negative), the digits, one blank. 1 is " 1 ", -1 "-1 ".
std::string numberText(int value);

// Builds the text of a file written value by value in 14-column zones.
class FileWriter {
public:
    void writeFileNumber(int value);
    // Blanks up to the next multiple of 14 columns; 14 blanks when already on one.
    void writeFileZone();
    // CR LF; the next value starts at column 0 again.
    void endFileLine();

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::size_t column_ = 0;
};

// Reads numbers back from a file's bytes, whatever blanks, commas and line
// ends (CR LF, LF or CR alone) stand between them.
class FieldReader {
public:
    // The next byte of the file; nothing at its end.
    using ByteSource = std::function<std::optional<unsigned char>()>;
    explicit FieldReader(ByteSource source) : source_(std::move(source)) {}

    // The next field as a whole number (optional sign, then digits only);
    // nothing when the field holds anything else. Throws FileError
    // kPastEnd when the file ends before the field.
    std::optional<int> readFileNumber();

private:
    std::optional<unsigned char> peek();
    void take() { pending_.reset(); }
    void skipBlanks();

    ByteSource source_;
    std::optional<unsigned char> pending_;
    bool ended_ = false;
};

// The field's text as a whole number, if it is one that fits an int.
std::optional<int> wholeNumber(std::string_view field);

}  // namespace vantaris
