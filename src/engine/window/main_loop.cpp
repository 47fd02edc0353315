/*
 * Opens the window and runs the app inside it, one frame per pass, with FramePacer holding the
 * rate. While the window is minimised, the loop suspends the sound, paints nothing and waits up to
 * 250 milliseconds for an event before each call of Idle.
 */
#include "engine/window/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "engine/drawing/screen.h"
#include "engine/sound/speaker.h"
#include "engine/window/window.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr int kIdleMilliseconds = 250;

/// Notices the computer's sleep, which one system clock counts and another does not. Setting the date moves neither.
class SleepWatch {
 public:
  bool HasSleptSinceLastAsked() {
    constexpr double kShortestSleep = 1;
    const double before = std::exchange(asleep_, SecondsAsleep());
    return asleep_ - before > kShortestSleep;
  }

 private:
  static double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  }
  // The first clock runs on during sleep and the second stands still, so the difference grows by
  // the time asleep.
  static double SecondsAsleep() { return Read(CLOCK_BOOTTIME) - Read(CLOCK_MONOTONIC); }

  double asleep_ = SecondsAsleep();
};

class FramePacer {
 public:
  /// A late frame is not made up for by hurrying the next ones.
  void WaitForNextFrame() {
    // At 50 frames a second, the frame after one due at 100 ms is due at 120. If it is ready only
    // at 130, the count restarts from there.
    due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / screen::TargetFrameRate(), Clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point due_ = Clock::now();
};

}  // namespace

void RunInWindow(App& app, const std::string& title, const Sprite& icon) {
  Window window(title, icon);
  Speaker speaker;
  SleepWatch sleepWatch;
  FramePacer pacer;
  bool paused = false;

  app.Start();
  while (!window.IsCloseRequested() && !World::IsQuitRequested()) {
    window.HandleEvents(paused ? kIdleMilliseconds : 0);
    const bool woke = sleepWatch.HasSleptSinceLastAsked();
    // A paused app gets its resume from the block below instead, once the window is back.
    if (woke && !paused) app.SetPaused(false);
    if (paused != window.IsMinimised()) {
      paused = !paused;
      speaker.SetSuspended(paused);
      app.SetPaused(paused);
    }

    if (paused) {
      app.Idle();
      continue;
    }
    app.Frame();
    window.Draw();
    pacer.WaitForNextFrame();
  }
  app.Quit();
}

void ShowMessageWindow(const std::string& title, const std::string& message) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
