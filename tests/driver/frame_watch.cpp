#include "driver/frame_watch.h"

#include <ctime>
#include <utility>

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
  frame();
  const double seconds = ThreadSeconds() - begin;
  if (current) current->listener_(seconds);
  return seconds;
}
