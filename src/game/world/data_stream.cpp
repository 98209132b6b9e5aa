/*
 * Reads the built-in text items in order, with one position that each read moves on and that may
 * not pass the end.
 */
#include "world/data_stream.hpp"

#include <charconv>
#include <stdexcept>

namespace vantaris {

std::string_view DataStream::readText() {
    if (position_ >= kStreamItemCount) throw std::logic_error("read past the end of the world data");
    return streamItem(position_++);
}

int DataStream::readNumber() {
    const std::string_view item = readText();
    int value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    // The digits must fill the whole item: "12" passes, "12A" and "*" throw.
    if (error != std::errc{} || end != item.data() + item.size()) {
        throw std::logic_error("world data item is not a number");
    }
    return value;
}

void DataStream::skipItems(int count) {
    for (int i = 0; i < count; ++i) readText();
}

}  // namespace vantaris
