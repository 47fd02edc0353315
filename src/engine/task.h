#pragma once

#include <functional>
#include <memory>

#include "engine/ref.h"

namespace engine {

/// Work that is spread over frames: a delayed call, a routine or a tween. It ends with its owner.
class Job {
 public:
  enum class Kind { Call, Routine, Tween };

  Job(Kind kind, Object& owner) : kind(kind), owner(owner) {}
  virtual ~Job() = default;

  /// Does this frame's share of the work.
  virtual void Advance() = 0;
  virtual void AdvanceAtEndOfFrame() {}

  bool IsRunning() const { return !ended && owner; }

  const Kind kind;
  const Ref<Object> owner;
  bool endsWhenHidden = false;
  bool ended = false;
};

/// A handle to a job. Dropping the handle does not stop the job.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

  bool IsRunning() const;

  /// Stops the job, even from inside itself. Does nothing when it has ended.
  void Cancel();

 protected:
  std::weak_ptr<Job> job_;
};

/// The list of running jobs. Game code starts them through Component and engine/tween.h.
namespace jobs {

Task Add(std::shared_ptr<Job> job);
void Cancel(const Object& owner, Job::Kind kind);
void CancelOnHiding(const Object& owner);
void Advance();
/// Makes the delayed calls that have fallen due of the owners that pass `owns`, and no other job: for a part that plays
/// time on within one frame.
void AdvanceCalls(const std::function<bool(const Object& owner)>& owns);
void AdvanceAtEndOfFrame();
void FreeEnded();

}  // namespace jobs
}  // namespace engine
