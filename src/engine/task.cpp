#include "engine/task.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/fault.h"

namespace engine {

bool Task::IsRunning() const {
  const auto job = job_.lock();
  return job && job->IsRunning();
}

void Task::Cancel() {
  if (const auto job = job_.lock()) job->ended = true;
}

namespace jobs {
namespace {

auto& running = *new std::vector<std::shared_ptr<Job>>;

// Jobs that are started meanwhile wait for the next pass.
void AdvanceAll(void (Job::*advance)()) {
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    Job& job = *running[i];
    if (job.IsRunning()) Guard(*job.owner, [&] { (job.*advance)(); });
  }
}

}  // namespace

Task Add(std::shared_ptr<Job> job) { return Task(running.emplace_back(std::move(job))); }

void Cancel(const Object& owner, Job::Kind kind) {
  for (const auto& job : running) {
    if (job->kind == kind && job->owner.Get() == &owner) job->ended = true;
  }
}

void CancelOnHiding(const Object& owner) {
  for (const auto& job : running) {
    if (job->endsWhenHidden && job->owner.Get() == &owner) job->ended = true;
  }
}

void Advance() { AdvanceAll(&Job::Advance); }

void AdvanceCalls(const std::function<bool(const Object& owner)>& owns) {
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    Job& job = *running[i];
    if (job.kind == Job::Kind::Call && job.IsRunning() && owns(*job.owner)) Guard(*job.owner, [&] { job.Advance(); });
  }
}

void AdvanceAtEndOfFrame() { AdvanceAll(&Job::AdvanceAtEndOfFrame); }

void FreeEnded() {
  // Freeing a routine runs the destructors of its locals, which may start jobs: take them off the list first.
  std::vector<std::shared_ptr<Job>> ended;
  for (auto& job : running) {
    if (!job->IsRunning()) ended.push_back(std::move(job));
  }
  if (!ended.empty()) std::erase(running, nullptr);
}

}  // namespace jobs
}  // namespace engine
