#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine waits for. It is asked once a frame, from the frame after the routine began to wait.
struct Wait {
  std::function<bool()> isOver;
  bool atEndOfFrame = false;
};

/// Waits for game time, which follows the time scale.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();

/// Waits until this frame's updates and layout are done.
Wait EndOfFrame();

/// Waits for a condition, and not at all when it already holds. The condition may capture the routine's locals.
struct Until {
  template <class Condition>
  explicit Until(Condition condition) : holds(std::move(condition)) {}

  std::function<bool()> holds;
};

/// A coroutine that Component::StartRoutine runs over several frames. It can `co_await` the waits above and other
/// routines. Write it as a member function that takes its arguments by value, never as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Awaiter {
    bool ready;
    promise_type& promise;

    bool await_ready() const { return ready; }
    void await_suspend(Handle) const {}
    void await_resume() const;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Awaiter await_transform(const Wait& next);
    Awaiter await_transform(const Until& until);
    Awaiter await_transform(Routine&& routine);
    ~promise_type();

    Wait wait;
    Handle inner;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine();

  /// Runs the routine up to its first wait.
  void Begin();

  /// Goes on if the wait is over. Rethrows what the routine throws.
  void Continue(bool atEndOfFrame);

  bool IsDone() const { return handle_.done(); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace engine
