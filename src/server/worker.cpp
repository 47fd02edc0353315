/*
 * Collects tasks from any thread under a mutex and hands them in batches to one thread, which
 * exits as soon as it sees the stop flag.
 */
#include "server/worker.h"

#include <chrono>
#include <utility>

namespace server {
namespace {

constexpr std::chrono::seconds kIdleWakeUp{30};

void RunEach(std::vector<Worker::Task>& batch) {
  for (Worker::Task& task : batch) task();
}

}  // namespace

Worker::Worker() : Worker(RunEach) {}

// `thread_` is the last member, so everything `Run` uses exists before the thread starts.
Worker::Worker(BatchRunner run) : thread_([this, run = std::move(run)] { Run(run); }) {}

Worker::~Worker() { Stop(); }

void Worker::Post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  wake_.notify_one();
}

void Worker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_one();
  }
  if (thread_.joinable()) thread_.join();
}

void Worker::Run(const BatchRunner& run) {
  while (true) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, kIdleWakeUp, [this] { return stopping_ || !tasks_.empty(); });
    if (stopping_) return;
    std::vector<Task> batch = std::exchange(tasks_, {});
    // Unlocked first, so that a running task can itself call `Post`.
    lock.unlock();
    run(batch);
  }
}

}  // namespace server
