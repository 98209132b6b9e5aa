#pragma once

#include <string_view>

namespace vantaris {

// Layout of the built-in stream of 908 text items.
inline constexpr int kStreamItemCount = 908;
inline constexpr int kPassageStart = 0;          // 28 rows: object, destination
inline constexpr int kPortableStart = 56;        // 31 rows: object
inline constexpr int kReadingStart = 87;         // 14 rows: object, text
inline constexpr int kExaminationStart = 115;    // 22 rows: object, text
inline constexpr int kOpeningStart = 159;        // 21 rows: object, text
inline constexpr int kRoomsStart = 201;          // rooms 1-50: text and 4 exits
inline constexpr int kCorridorRoomsStart = 451;  // rooms 51-66: 4 exits
inline constexpr int kDescribedRoomCount = 50;   // rooms with a text of their own
inline constexpr int kObjectsStart = 515;        // description, location, key
inline constexpr int kVerbsStart = 899;

inline constexpr int kPassageRows = 28;
inline constexpr int kPortableRows = 31;
inline constexpr int kReadingRows = 14;
inline constexpr int kExaminationRows = 22;
inline constexpr int kOpeningRows = 21;

// Item `index` (0 to 907) of the built-in world data.
std::string_view streamItem(int index);

// A reader over the built-in items with one read position, like a tape.
class DataStream {
public:
    void restore() { position_ = 0; }
    std::string_view readText();
    int readNumber();
    void skipItems(int count);
    int position() const { return position_; }

private:
    int position_ = 0;
};

}  // namespace vantaris
