#pragma once

#include <functional>

/// Is told what each of the driver's frames cost, for as long as it lives. There is one at a time.
class FrameWatch {
 public:
  /// Gets the main thread's processor time in seconds, which other programs on the machine hardly disturb, less what
  /// it spent drawing the screen.
  using Listener = std::function<void(double seconds)>;

  explicit FrameWatch(Listener listener);
  ~FrameWatch();
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;

  /// Runs a frame, tells the watch if there is one, and returns the cost.
  static double Measure(const std::function<void()>& frame);

 private:
  Listener listener_;
};
