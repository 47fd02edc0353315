/*
 * Drives a component through its life and ties delayed calls and routines to it as jobs. Create,
 * SetEnabled and Retire change the flags, and MatchRunningState compares them with running_ to
 * call OnEnable or OnDisable only on a real change. Jobs marked endsWhenHidden are cancelled on
 * that same change. Hooks and a routine's first step run inside Guard.
 */
#include "engine/component.h"

#include <algorithm>
#include <optional>

#include "engine/fault.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {
namespace {

class CallJob final : public Job {
 public:
  CallJob(Object& owner, double delay, std::optional<double> interval, std::function<void()> call)
      : Job(Kind::Call, owner), due_(time::Now() + delay), interval_(interval), call_(std::move(call)) {}

  void Advance() override {
    // The small tolerance keeps rounding in the clock from putting a call off by a frame.
    if (time::Now() + 1e-9 < due_) return;
    if (interval_) {
      // Keeps to the rhythm but does not make up for missed calls: due at 10 with an interval of
      // 1, a frame at 13.5 sets the next to 13.5 and not to 11. It is set before the call, so it
      // holds even if the call throws.
      due_ = std::max(due_ + *interval_, time::Now());
    } else {
      ended = true;
    }
    call_();
  }

 private:
  double due_;
  std::optional<double> interval_;
  std::function<void()> call_;
};

class RoutineJob final : public Job {
 public:
  RoutineJob(Object& owner, Routine routine) : Job(Kind::Routine, owner), routine_(std::move(routine)) {
    endsWhenHidden = true;
  }

  void Begin() {
    Run([this] { routine_.Begin(); });
  }
  void Advance() override {
    Run([this] { routine_.Continue(false); });
  }
  void AdvanceAtEndOfFrame() override {
    Run([this] { routine_.Continue(true); });
  }

 private:
  template <class Step>
  void Run(Step step) {
    try {
      step();
    } catch (...) {
      // A routine that has thrown cannot be continued, so it ends before the exception goes on to
      // the caller.
      ended = true;
      throw;
    }
    if (routine_.IsDone()) ended = true;
  }

  Routine routine_;
};

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  MatchRunningState();
}

void Component::Destroy() {
  if (retired_) return;
  // Stopping comes before Retire, so OnDisable runs ahead of OnDestroy. Release comes last, and
  // nothing of the component is touched after it.
  SetEnabled(false);
  Retire();
  MarkDestroyed();
  node_->Release(*this);
}

Task Component::Invoke(double delay, std::function<void()> call) {
  return AddJob(std::make_shared<CallJob>(*this, delay, std::nullopt, std::move(call)));
}

Task Component::InvokeRepeating(double delay, double interval, std::function<void()> call) {
  return AddJob(std::make_shared<CallJob>(*this, delay, interval, std::move(call)));
}

Task Component::InvokeWhileShown(double delay, double interval, std::function<void()> call) {
  auto job = std::make_shared<CallJob>(*this, delay, interval, std::move(call));
  job->endsWhenHidden = true;
  return AddJob(std::move(job));
}

void Component::CancelInvokes() { jobs::Cancel(*this, Job::Kind::Call); }

Task Component::StartRoutine(Routine routine) {
  if (IsDestroyed()) return {};
  const auto job = std::make_shared<RoutineJob>(*this, std::move(routine));
  // Added before it begins, so that the flag is already set if the first step hides the component.
  const Task task = AddJob(job);
  Guard(*this, [&] { job->Begin(); });
  return task;
}

void Component::StopAllRoutines() { jobs::Cancel(*this, Job::Kind::Routine); }

Task Component::AddJob(std::shared_ptr<Job> job) {
  hasJobsThatEndWhenHidden_ |= job->endsWhenHidden;
  return jobs::Add(std::move(job));
}

void Component::Create() {
  if (created_ || retired_ || !node_->IsActiveInTree()) return;
  // Set before the hook, so that a nested call does not create it twice. An inactive node leaves
  // it unset for a later try.
  created_ = true;
  Guard(*this, [this] { OnCreate(); });
}

void Component::MatchRunningState() {
  const bool shouldRun = created_ && !retired_ && enabled_ && node_->IsActiveInTree();
  if (shouldRun == running_) return;
  // Updated before the hooks, so that one of them may call SetEnabled and be compared with the new
  // state.
  running_ = shouldRun;
  if (running_) {
    if (!started_) World::QueueStart(*this);
    Guard(*this, [this] { OnEnable(); });
  } else {
    if (std::exchange(hasJobsThatEndWhenHidden_, false)) jobs::CancelOnHiding(*this);
    Guard(*this, [this] { OnDisable(); });
  }
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  if (created_) Guard(*this, [this] { OnDestroy(); });
}

}  // namespace engine
