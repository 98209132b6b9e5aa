/*
 * Answers questions about one object by scanning its section of the world data from the top. All
 * scans share the stream's single position, which a hit leaves in mid-section, so each begins with
 * restore.
 */
#include "world/sections.hpp"

namespace vantaris {

std::optional<int> findPassage(DataStream& stream, int object) {
    stream.restore();
    stream.skipItems(kPassageStart);
    for (int row = 0; row < kPassageRows; ++row) {
        const int rowObject = stream.readNumber();
        // Read before the comparison, so that the next pass starts on an object number and not on
        // a destination. For object 6 the first row matches and gives room 3.
        const int destination = stream.readNumber();
        if (rowObject == object) return destination;
    }
    return std::nullopt;
}

bool isPortable(DataStream& stream, int object) {
    stream.restore();
    stream.skipItems(kPortableStart);
    for (int row = 0; row < kPortableRows; ++row) {
        if (stream.readNumber() == object) return true;
    }
    return false;
}

std::optional<std::string_view> findSectionText(DataStream& stream, TextSection section, int object) {
    struct Extent {
        int start;
        int rows;
    };
    // Opening is the remaining case; a new kind of section needs its own test here.
    const Extent extent = section == TextSection::Reading       ? Extent{kReadingStart, kReadingRows}
                          : section == TextSection::Examination ? Extent{kExaminationStart, kExaminationRows}
                                                                : Extent{kOpeningStart, kOpeningRows};
    stream.restore();
    stream.skipItems(extent.start);
    for (int row = 0; row < extent.rows; ++row) {
        const int rowObject = stream.readNumber();
        const std::string_view text = stream.readText();
        if (rowObject == object) return text;
    }
    return std::nullopt;
}

}  // namespace vantaris
