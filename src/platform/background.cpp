/*
 * Each piece of work gets a list entry and a thread, which stores the returned callback in the
 * entry and then raises its flag. `Poll` joins the threads whose flag is up and runs their
 * callbacks. The list has no lock, so adding, polling and stopping belong on one thread.
 */
#include "platform/background.h"

#include <atomic>
#include <list>
#include <memory>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "platform/platform.h"

namespace platform {
namespace {

class Background final : public Service {
 public:
  ~Background() override { Stop(); }

  void Add(BackgroundWork work) {
    Job& job = jobs_.emplace_back();
    job.thread = std::thread([&job, work = std::move(work)] {
      try {
        job.then = work();
      } catch (const std::exception& error) {
        log::Write(log::Type::Exception, error.what());
      }
      // Set last, so that a `Poll` that reads true also sees the finished `then`. It is set after
      // an exception too, or the job would stay in flight.
      job.done = true;
    });
  }

  void Poll() override {
    for (auto job = jobs_.begin(); job != jobs_.end();) {
      if (!job->done) {
        ++job;
        continue;
      }
      job->thread.join();
      // The job leaves the list before its callback runs, so the callback may add work and is not
      // itself counted as in flight.
      std::function<void()> then = std::move(job->then);
      job = jobs_.erase(job);
      if (then) RunLogged(then);
    }
  }

  bool HasRequestsInFlight() const override { return !jobs_.empty(); }

  void Stop() override {
    for (Job& job : jobs_) job.thread.join();
    jobs_.clear();
  }

 private:
  struct Job {
    std::thread thread;
    std::function<void()> then;
    std::atomic<bool> done = false;
  };

  // A list, so that a thread's job stays where it is while others come and go.
  std::list<Job> jobs_;
};

Background& TheBackground() {
  static Background background;
  return background;
}

}  // namespace

void RunInBackground(BackgroundWork work) { TheBackground().Add(std::move(work)); }

}  // namespace platform
