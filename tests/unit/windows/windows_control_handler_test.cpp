#include <gtest/gtest.h>

#include <vector>

#include "windows/console_events.hpp"
#include "windows/control_handler.hpp"

namespace vantaris {
namespace {

std::vector<int> stopsHandedOn;

void record(int number) { stopsHandedOn.push_back(number); }

// A closed window would leave the handler waiting for the process to end,
// so only the events it returns from are played here.
TEST(WindowsControlHandler, TakesCtrlCAndCtrlBreakAsStopsAndHandsThemOn) {
    stops::forget();
    stopsHandedOn.clear();
    {
        const ControlHandler handler(record);
        EXPECT_TRUE(handleControlEvent(console_codes::kCtrlBreak));
        EXPECT_TRUE(handleControlEvent(console_codes::kCtrlC));
        EXPECT_FALSE(handleControlEvent(4));  // no stop: for the next handler, or the system
    }
    EXPECT_EQ(stopsHandedOn, (std::vector<int>{3, 2}));
    EXPECT_EQ(stops::arrived(), 3);  // the first stop decides the status: 131

    // Once the handler is gone, a stop is still noted but handed to no one.
    EXPECT_TRUE(handleControlEvent(console_codes::kCtrlC));
    EXPECT_EQ(stopsHandedOn.size(), 2u);
    stops::forget();
}

}  // namespace
}  // namespace vantaris
