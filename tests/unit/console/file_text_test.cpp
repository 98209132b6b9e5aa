/*
 * Checks the text form in which numbers are written to files and read back. FileWriter collects
 * bytes while keeping track of the column, so that zones line up, and FieldReader pulls bytes from
 * a callback until a field is complete. A field that holds no whole number is read as an empty
 * value, whereas running out of input throws a FileError.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/file_layer.hpp"
#include "console/file_text.hpp"

namespace vantaris {
namespace {

using Values = std::vector<std::optional<int>>;

// The first column holds a minus or a blank, so 1 and -1 both take 3 columns, while 66 takes 4.
TEST(NumberText, SignPositionDigitsAndOneBlank) {
    EXPECT_EQ(numberText(0), " 0 ");
    EXPECT_EQ(numberText(1), " 1 ");
    EXPECT_EQ(numberText(66), " 66 ");
    EXPECT_EQ(numberText(-1), "-1 ");
    EXPECT_EQ(numberText(128), " 128 ");
}

// Each of the first two values takes 3 columns and 11 blanks, 28 in all; the last adds 3 without
// padding and the line end 2, which makes 33.
TEST(FileWriter, ThreeValuesInZonesMakeA33ByteLine) {
    FileWriter file;
    file.writeFileNumber(1);
    file.writeFileZone();
    file.writeFileNumber(0);
    file.writeFileZone();
    file.writeFileNumber(0);
    file.endFileLine();
    const std::string blanks11(11, ' ');
    EXPECT_EQ(file.bytes(), " 1 " + blanks11 + " 0 " + blanks11 + " 0 \r\n");
    EXPECT_EQ(file.bytes().size(), 33u);
}

// The blanks shrink as the number grows: " 66 " takes 4 columns and gets 10. The line end must set
// the column back to 0. If its two bytes counted as columns, the 5 would end at column 61 and get
// 9 blanks up to 70 instead of 11.
TEST(FileWriter, ValuesStartEvery14ColumnsAndEachLineStartsAtColumnZero) {
    FileWriter file;
    for (int value : {-1, 66, 7, 0}) {
        file.writeFileNumber(value);
        file.writeFileZone();
    }
    file.endFileLine();
    file.writeFileNumber(5);
    file.writeFileZone();
    file.endFileLine();
    const std::string blanks11(11, ' ');
    const std::string blanks10(10, ' ');
    EXPECT_EQ(file.bytes(), "-1 " + blanks11 + " 66 " + blanks10 + " 7 " + blanks11 + " 0 " + blanks11 + "\r\n" +
                                " 5 " + blanks11 + "\r\n");
}

TEST(FileWriter, ZoneOnAZoneBoundaryIsAWholeZone) {
    FileWriter file;
    file.writeFileZone();
    file.writeFileZone();
    EXPECT_EQ(file.bytes(), std::string(28, ' '));
}

// Hands over one byte per call and nothing once the string is used up, which stands for the end of
// the file. It asks for exactly count fields, so a count above the number present makes the read
// throw.
Values readAll(const std::string& bytes, int count) {
    std::size_t position = 0;
    FieldReader reader([&]() -> std::optional<unsigned char> {
        if (position == bytes.size()) return std::nullopt;
        return static_cast<unsigned char>(bytes[position++]);
    });
    Values values;
    for (int field = 0; field < count; ++field) values.push_back(reader.readFileNumber());
    return values;
}

// The FileError a read throws, if any.
std::optional<FileError> errorOf(const std::string& bytes, int count) {
    try {
        readAll(bytes, count);
    } catch (const FileError& error) {
        return error;
    }
    return std::nullopt;
}

struct Layout {
    const char* name;
    std::string bytes;
};

class FileLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(FileLayouts, ReadTheSameFiveValues) { EXPECT_EQ(readAll(GetParam().bytes, 5), (Values{12, -1, 0, 66, 7})); }

// The literal with \x1a is split because the hex escape would otherwise take in the digits behind
// it. The names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(FieldReader, FileLayouts,
                         ::testing::Values(Layout{"Zones", " 12           -1            0 \r\n 66           7 \r\n"},
                                           Layout{"OnePerLine", "12\r\n-1\r\n0\r\n66\r\n7\r\n"},
                                           Layout{"Commas", "12,-1,0,66,7"},
                                           Layout{"CommasAndBlanks", "  12 , -1,0 ,  66,7  "},
                                           Layout{"LineFeedsOnly", "12 -1\n0\n66 7\n"},
                                           Layout{"CarriageReturnsOnly", "12\r-1\r0\r66\r7"},
                                           Layout{"RunOfLineFeeds", "12\r\n\n\n-1\n\n0,66,7"},
                                           Layout{"PlusSignAndLeadingZeros", "+12 -01 000 066 +7"},
                                           Layout{"EndOfFileMarkAfterTheLast",
                                                  "12 -1 0 66 7\x1a"
                                                  "99 trailing"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FieldReader, TheEndOfTheFileEndsAFieldThatHasBegun) { EXPECT_EQ(readAll("4", 1), Values{4}); }

TEST(FieldReader, ReadingPastTheEndIsError62) {
    // Each text holds fewer than three values. A separator at the end does not open another field,
    // so "1,2," has two, and the byte \x1a ends the input before the 3.
    for (const std::string bytes : {"", "   ", "1 2 ", "1,2,", "1 2\r\n", "1 2\x1a 3"}) {
        const auto error = errorOf(bytes, 3);
        ASSERT_TRUE(error.has_value()) << bytes;
        EXPECT_EQ(error->number, 62) << bytes;
    }
}

TEST(FieldReader, AFieldThatIsNotAWholeNumberIsNoNumber) {
    // A bad field is used up whole, so the reader stays in step and the 7 is still the seventh
    // value. The blank between two commas counts as a field without a number; it is not skipped.
    EXPECT_EQ(readAll("abc,1.5,-,12x,+-3, ,7", 7),
              (Values{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 7}));
    // A number too large for an int is read as no number, not cut or wrapped.
    EXPECT_EQ(readAll("99999999999 1", 2), (Values{std::nullopt, 1}));
    // A tab does not count as a leading blank, so it spoils the field it stands in.
    EXPECT_EQ(readAll("\t5 6", 2), (Values{std::nullopt, 6}));
}

// The first 255 digits form one field, too large to be a number. The next field begins right there
// without a separator, which gives 23 and then 4.
TEST(FieldReader, AFieldStopsAfter255Characters) {
    const std::string longField(255, '1');
    EXPECT_EQ(readAll(longField + "23 4", 3), (Values{std::nullopt, 23, 4}));
}

}  // namespace
}  // namespace vantaris
