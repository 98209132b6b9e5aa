/*
 * Checks how fileErrorNumber turns a POSIX errno value, together with the direction of the
 * transfer, into the error number the game reports. Each Mapping in the table at the end becomes a
 * test case of its own, so one wrong number does not hide the rest. No file is touched: the errno
 * values are passed in directly.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "posix/posix_files.hpp"

namespace vantaris {
namespace {

struct Mapping {
    int systemError;
    // Needed because ENOENT depends on it: 53 when reading, 76 when writing. EIO gives 72 both
    // ways.
    bool reading;
    int number;
};

class SystemErrors : public ::testing::TestWithParam<Mapping> {};

TEST_P(SystemErrors, BecomeTheGamesErrorNumbers) {
    EXPECT_EQ(fileErrorNumber(GetParam().systemError, GetParam().reading), GetParam().number);
}

// The last two rows check the fallback 57 in both directions.
INSTANTIATE_TEST_SUITE_P(PosixFiles, SystemErrors,
                         ::testing::Values(Mapping{ENOENT, true, 53},   // no such file to read
                                           Mapping{ENOENT, false, 76},  // no folder to write in
                                           Mapping{ENOTDIR, true, 76},  //
                                           Mapping{ENOSPC, false, 61},  //
                                           Mapping{EDQUOT, false, 61},  //
                                           Mapping{EFBIG, false, 61},   // past the file size limit
                                           Mapping{EROFS, false, 70},   //
                                           Mapping{EACCES, true, 75},   //
                                           Mapping{EPERM, false, 75},   //
                                           Mapping{EISDIR, true, 75},   // a folder of that name
                                           Mapping{EMFILE, true, 67},   //
                                           Mapping{ENFILE, false, 67},  //
                                           Mapping{EIO, true, 72},      //
                                           Mapping{EIO, false, 72},     //
                                           Mapping{EBADF, false, 57},   // anything else
                                           Mapping{ENXIO, true, 57}));

}  // namespace
}  // namespace vantaris
