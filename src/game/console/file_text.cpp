#include "console/file_text.hpp"

#include <algorithm>
#include <charconv>

#include "console/file_layer.hpp"

namespace vantaris {

namespace {
constexpr std::size_t kZoneWidth = 14;
constexpr std::size_t kFieldLimit = 255;
constexpr unsigned char kEndOfFileMark = 26;

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
}  // namespace

std::string numberText(int value) {
    if (value < 0) return std::to_string(value) + ' ';
    return ' ' + std::to_string(value) + ' ';
}

void FileWriter::writeFileNumber(int value) {
    const std::string text = numberText(value);
    bytes_ += text;
    column_ += text.size();
}

void FileWriter::writeFileZone() {
    const std::size_t blanks = kZoneWidth - column_ % kZoneWidth;
    bytes_.append(blanks, ' ');
    column_ += blanks;
}

void FileWriter::endFileLine() {
    bytes_ += "\r\n";
    column_ = 0;
}

std::optional<unsigned char> FieldReader::peek() {
    if (!pending_ && !ended_) {
        pending_ = source_();
        // A code 26 marks the end of the file, whatever follows it.
        if (!pending_ || *pending_ == kEndOfFileMark) {
            pending_.reset();
            ended_ = true;
        }
    }
    return pending_;
}

void FieldReader::skipBlanks() {
    while (peek() == ' ') take();
}

std::optional<int> FieldReader::readFileNumber() {
    skipBlanks();
    if (!peek()) throw FileError{file_errors::kPastEnd, FileOperation::ReadNumber};

    std::string field;
    bool endedWithComma = false;
    while (field.size() < kFieldLimit) {
        const auto byte = peek();
        if (!byte) break;  // the end of the file ends a field that has begun
        take();
        if (*byte == ',') {
            endedWithComma = true;
            break;
        }
        if (*byte == ' ' || *byte == '\r' || *byte == '\n') break;
        field.push_back(static_cast<char>(*byte));
    }

    // Step over the separator to the next field: blanks, then one comma, or
    // one line end with the line feeds that follow it.
    if (!endedWithComma) {
        skipBlanks();
        const auto next = peek();
        if (next == ',') {
            take();
        } else if (next == '\r' || next == '\n') {
            take();
            while (peek() == '\n') take();
        }
    }
    return wholeNumber(field);
}

std::optional<int> wholeNumber(std::string_view field) {
    const bool plus = field.starts_with('+');
    const std::string_view digits = plus || field.starts_with('-') ? field.substr(1) : field;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) return std::nullopt;
    // from_chars takes a leading "-" but not a "+".
    const std::string_view text = plus ? digits : field;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace vantaris
