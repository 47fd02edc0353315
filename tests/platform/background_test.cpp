/*
 * Checks that RunInBackground does its work on another thread and that the function this work
 * returns runs later, on the polling thread, unless Stop comes first.
 */
#include "platform/background.h"

#include <thread>

#include "platform/platform.h"
#include "support/test_support.h"

namespace platform {
namespace {

TEST(Background, TheWorkRunsAwayFromTheMainThreadAndItsAnswerOnIt) {
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id worker;
  std::thread::id answered;
  RunInBackground([&] {
    worker = std::this_thread::get_id();
    return [&] { answered = std::this_thread::get_id(); };
  });
  // Holds even if the work is already done, because its answer still waits for a poll.
  EXPECT_TRUE(HasRequestsInFlight());
  ASSERT_TRUE(test::PollUntilIdle());
  EXPECT_NE(worker, main);
  EXPECT_EQ(answered, main);
}

TEST(Background, StoppingWaitsForTheWorkAndDropsItsAnswer) {
  bool worked = false;
  bool answered = false;
  RunInBackground([&] {
    // Keeps the work busy long enough for Stop to find it unfinished.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    worked = true;
    return [&] { answered = true; };
  });
  Stop();
  EXPECT_TRUE(worked);
  EXPECT_FALSE(HasRequestsInFlight());
  Poll();
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace platform
