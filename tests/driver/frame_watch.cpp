#include "driver/frame_watch.h"

#include <ctime>
#include <utility>

#include "engine/drawing/frame.h"

namespace {

const FrameWatch* current = nullptr;

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

}  // namespace

FrameWatch::FrameWatch(Listener listener) : listener_(std::move(listener)) { current = this; }

FrameWatch::~FrameWatch() { current = nullptr; }

double FrameWatch::Measure(const std::function<void()>& frame) {
  const double begin = ThreadSeconds();
  const double drawnBefore = engine::CaptureSeconds();
  frame();
  // A frame that captures the screen for sharing draws it, which the frames here leave out.
  const double seconds = ThreadSeconds() - begin - (engine::CaptureSeconds() - drawnBefore);
  if (current) current->listener_(seconds);
  return seconds;
}
