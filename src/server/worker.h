#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// A thread that sleeps until it is given tasks, and runs them in order.
class Worker {
 public:
  using Task = std::function<void()>;
  using BatchRunner = std::function<void(std::vector<Task>& batch)>;

  /// Runs each task by itself.
  Worker();
  /// Hands `run` all the tasks that are waiting, or none when nothing has come for half a minute.
  explicit Worker(BatchRunner run);
  ~Worker();

  /// From any thread.
  void Post(Task task);
  /// Waits for the running batch. Other tasks never run.
  void Stop();

 private:
  void Run(const BatchRunner& run);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Task> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace server
