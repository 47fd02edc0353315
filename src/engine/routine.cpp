/*
 * Runs coroutines that pause for a time, a condition or another routine. A routine owns the one it
 * awaits through `inner`, and `Continue` walks down that chain to resume the innermost once its
 * wait is over. A failure is kept in the promise and rethrown to whoever awaits or drives the
 * routine.
 */
#include "engine/routine.h"

#include "engine/time.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of the round figure that they stand for.
constexpr double kSlack = 1e-9;

Wait FromNextFrame(std::function<bool()> isOver) {
  // The frame check keeps a wait from ending in the frame that began it, even for zero seconds.
  return {[frame = time::FrameCount(), isOver = std::move(isOver)] { return time::FrameCount() > frame && isOver(); }};
}

void ContinueInnermost(Routine::Handle routine, bool atEndOfFrame) {
  auto& promise = routine.promise();
  if (promise.inner) {
    ContinueInnermost(promise.inner, atEndOfFrame);
    // The awaiting routine goes on in the same step, without losing a frame.
    if (promise.inner.done()) routine.resume();
  } else if (promise.wait.atEndOfFrame == atEndOfFrame && promise.wait.isOver()) {
    routine.resume();
  }
}

void RethrowFailure(Routine::Handle routine) {
  if (auto failure = std::exchange(routine.promise().failure, {})) std::rethrow_exception(failure);
}

}  // namespace

Wait Seconds(double seconds) {
  return FromNextFrame([end = time::Now() + seconds - kSlack] { return time::Now() >= end; });
}

Wait RealSeconds(double seconds) {
  return FromNextFrame([end = time::RealNow() + seconds - kSlack] { return time::RealNow() >= end; });
}

Wait NextFrame() {
  return FromNextFrame([] { return true; });
}

Wait EndOfFrame() {
  return {[] { return true; }, true};
}

void Routine::Awaiter::await_resume() const {
  if (!promise.inner) return;
  // Takes ownership first, so the finished coroutine is freed even when its failure is rethrown.
  const Routine finished(std::exchange(promise.inner, {}));
  RethrowFailure(finished.handle_);
}

Routine::Awaiter Routine::promise_type::await_transform(const Wait& next) {
  wait = next;
  return {false, *this};
}

Routine::Awaiter Routine::promise_type::await_transform(const Until& until) {
  wait = FromNextFrame(until.holds);
  return {until.holds(), *this};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& routine) {
  inner = std::exchange(routine.handle_, {});
  // Starts at once and runs to its first pause, or to its end.
  inner.resume();
  return {inner.done(), *this};
}

Routine::promise_type::~promise_type() {
  if (inner) inner.destroy();
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::Begin() {
  handle_.resume();
  RethrowFailure(handle_);
}

void Routine::Continue(bool atEndOfFrame) {
  ContinueInnermost(handle_, atEndOfFrame);
  RethrowFailure(handle_);
}

}  // namespace engine
