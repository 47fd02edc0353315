#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/call.h"
#include "server/transport.h"
#include "server/worker.h"

namespace server {

/// Serves requests one after another on a thread of its own, so that no two of them ever race.
///
/// All that are waiting share one transaction, and nothing goes out until it is on disk. So every answer is durable,
/// and a busy server pays for one flush of the disk a batch rather than one a request.
class Service {
 public:
  Service(const std::filesystem::path& dataDir, const std::filesystem::path& tablesDir, Transport& transport);
  ~Service();

  // These may be called from any thread.
  void OnFrame(ConnectionId connection, std::string frame);
  void OnClosed(ConnectionId connection);
  void OnHttp(std::function<HttpResponse(World&)> handler, Transport::Respond respond);

 private:
  void RunBatch(std::vector<Worker::Task>& batch);
  /// Whether `step` succeeded. A fault is logged, and fails the whole batch.
  bool TryStep(const std::function<void()>& step);
  /// Undoes the changes and the pushes of `work` if it throws, and gives the reason.
  std::optional<Refusal> Atomically(const std::function<void()>& work);
  void Serve(ConnectionId connection, const Json& request, const Handler& handler);
  void Offload(ConnectionId connection, const Json& request, std::function<Handler()> slowWork);
  void SendAnswers();

  Transport& transport_;
  World world_;
  bool batchFailed_ = false;
  std::vector<std::pair<Transport::Respond, HttpResponse>> httpAnswers_;
  /// Requests that are away with `slowWorker_`.
  int offloaded_ = 0;
  Worker worker_;
  Worker slowWorker_;
};

}  // namespace server
