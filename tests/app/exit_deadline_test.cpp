#include "app/exit_deadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto LIMIT = 200ms;
constexpr int PROGRAM_CODE = 7;
constexpr int OTHER_CODE = 3;

// A clean-up that outlasts the limit many times, as when the window system's threads wait for
// each other; without the deadline, the process ends with another code.
[[noreturn]] void hang() {
    std::this_thread::sleep_for(25 * LIMIT);
    std::exit(OTHER_CODE);
}

} // namespace

class ExitDeadlineTest : public testing::Test {
  protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ExitDeadlineTest, EndsAHungCleanUpWithTheProgramsCode) {
    EXPECT_EXIT(
        {
            ExitDeadline deadline(LIMIT);
            deadline.start(PROGRAM_CODE);
            hang();
        },
        testing::ExitedWithCode(PROGRAM_CODE), "clean-up did not end");
}

TEST_F(ExitDeadlineTest, LeavesACleanUpThatEndsInTime) {
    EXPECT_EXIT(
        {
            {
                ExitDeadline deadline(LIMIT);
                deadline.start(PROGRAM_CODE);
            }
            std::this_thread::sleep_for(3 * LIMIT);
            std::exit(OTHER_CODE);
        },
        testing::ExitedWithCode(OTHER_CODE), "");
}

TEST_F(ExitDeadlineTest, WatchesNothingUntilStarted) {
    EXPECT_EXIT(
        {
            const ExitDeadline deadline(LIMIT);
            std::this_thread::sleep_for(3 * LIMIT);
            std::exit(OTHER_CODE);
        },
        testing::ExitedWithCode(OTHER_CODE), "");
}
