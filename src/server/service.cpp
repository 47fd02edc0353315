/*
 * Runs requests in batches on one worker thread, each batch inside one database transaction.
 * Callers on other threads only post tasks; the tasks change the world and queue their answers,
 * which go out after the commit or the rollback. Each request has a savepoint inside the
 * transaction, so a refused one is undone without touching its neighbours. Slow work leaves for a
 * second worker and comes back as a new task, whose handler finishes the request.
 */
#include "server/service.h"

#include <utility>

#include "platform/backend_limits.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "server/clans/clans.h"
#include "server/features.h"

namespace server {
namespace {

constexpr int kMaxOffloaded = 64;

// The id is required because the reply echoes it. It must be a plain value, not an array or an
// object.
std::optional<Json> ParseRequest(const std::string& frame) {
  if (!platform::FitsInRequest(frame)) return std::nullopt;
  std::optional<Json> request = json::Parse(frame);
  if (request && json::Has(*request, "id") && (*request)["id"].is_primitive()) return request;
  return std::nullopt;
}

HttpResponse ServerFault() { return {500, "text/plain", "The server ran into a problem."}; }

}  // namespace

Service::Service(const std::filesystem::path& dataDir, const std::filesystem::path& tablesDir, Transport& transport)
    : transport_(transport),
      world_{Store(dataDir), Rules(tablesDir)},
      worker_([this](std::vector<Worker::Task>& batch) { RunBatch(batch); }) {}

Service::~Service() {
  // Each posts to the other, so both must have stopped before either goes.
  worker_.Stop();
  slowWorker_.Stop();
}

void Service::OnFrame(ConnectionId connection, std::string frame) {
  worker_.Post([this, connection, frame = std::move(frame)] {
    if (const auto request = ParseRequest(frame)) return Serve(connection, *request, Route);
    // The close is queued in the outbox, so it keeps its place behind the answers to earlier
    // frames.
    world_.sessions.outbox.push_back({Output::Kind::Close, connection});
  });
}

void Service::OnClosed(ConnectionId connection) {
  worker_.Post([this, connection] { world_.sessions.SignOut(connection); });
}

void Service::OnHttp(std::function<HttpResponse(World&)> handler, Transport::Respond respond) {
  worker_.Post([this, handler = std::move(handler), respond = std::move(respond)]() mutable {
    // The fault is the starting value, so it is what the caller gets if the handler throws or the
    // savepoint cannot be set.
    HttpResponse response = ServerFault();
    Atomically([&] { response = handler(world_); });
    httpAnswers_.emplace_back(std::move(respond), std::move(response));
  });
}

void Service::RunBatch(std::vector<Worker::Task>& batch) {
  batchFailed_ = false;
  // The time is read once, so all requests of a batch see the same `now`.
  world_.now = platform::clock::WorldUtcNow().ToUnixMilliseconds();
  TryStep([&] { world_.store.Run("BEGIN IMMEDIATE"); });
  Atomically([&] { leaderboards::RewardEndedWeeks(world_); });
  Atomically([&] { clans::SettleUpgrades(world_); });
  for (Worker::Task& task : batch) task();
  // `TryStep` is also false when an earlier step failed, in which case COMMIT is not even tried
  // and the whole batch is rolled back.
  if (!TryStep([&] { world_.store.Run("COMMIT"); })) world_.store.RollBack();
  SendAnswers();
}

bool Service::TryStep(const std::function<void()>& step) {
  try {
    if (!batchFailed_) step();
  } catch (const std::exception& error) {
    platform::log::Error("The backend cannot write its database: {}", error.what());
    batchFailed_ = true;
  }
  return !batchFailed_;
}

// Outputs are undone by length: if the outbox held 3 when `work` began and `work` added 2 before
// it threw, it is cut back to 3. Failures of `work` end here, while a failure of the savepoint
// statements themselves fails the batch.
std::optional<Refusal> Service::Atomically(const std::function<void()>& work) {
  if (!TryStep([&] { world_.store.Run("SAVEPOINT request"); })) return refusal::kInternal;
  const size_t outputsBefore = world_.sessions.outbox.size();
  std::optional<Refusal> reason;
  try {
    work();
  } catch (const Refusal& thrown) {
    reason = thrown;
  } catch (const std::exception& error) {
    platform::log::Error("The backend failed to serve a request: {}", error.what());
    reason = refusal::kInternal;
  }
  if (reason) world_.sessions.outbox.resize(outputsBefore);
  TryStep([&] {
    if (reason) world_.store.Run("ROLLBACK TO request");
    // ROLLBACK TO leaves the savepoint open, so it is released after a failure as well as after a
    // success.
    world_.store.Run("RELEASE request");
  });
  return reason;
}

void Service::Serve(ConnectionId connection, const Json& request, const Handler& handler) {
  Call call(world_, connection, request);
  const std::optional<Refusal> reason = Atomically([&] {
    Json scriptData = handler(call);
    call.reply["scriptData"] = scriptData.is_null() ? Json::object() : std::move(scriptData);
    // Checked inside `Atomically`, so that a request turned away as the 65th in flight also has
    // its changes undone.
    Require(!call.offloaded || offloaded_ < kMaxOffloaded, refusal::kThrottled);
  });
  // No reply is sent yet. What the handler changed is kept with this batch, and the reply comes
  // from the second `Serve`, which runs the finishing handler with a fresh `Call`.
  if (!reason && call.offloaded) return Offload(connection, request, std::move(call.offloaded));

  if (reason) {
    call.reply = {{"errors", {{"error", reason->word}, {"error_info", reason->TextKey()}}}};
    if (!call.refusalDetails.is_null()) call.reply["errors"]["details"] = std::move(call.refusalDetails);
    call.pushesAfterReply.clear();
  }
  call.reply["id"] = request["id"];
  world_.sessions.outbox.push_back({Output::Kind::Reply, connection, json::Print(call.reply)});
  for (const Json& push : call.pushesAfterReply) world_.sessions.PushTo(connection, push);
}

void Service::Offload(ConnectionId connection, const Json& request, std::function<Handler()> slowWork) {
  ++offloaded_;
  // The request is copied into the task because the original belongs to a task that will be gone
  // by the time the slow work runs.
  slowWorker_.Post([this, connection, request, slowWork = std::move(slowWork)] {
    Handler finish;
    try {
      finish = slowWork();
    } catch (const std::exception&) {
      // The exception is carried back and thrown again inside `Serve`, so it is answered like a
      // failure of any other handler.
      finish = [fault = std::current_exception()](Call&) -> Json { std::rethrow_exception(fault); };
    }
    worker_.Post([this, connection, request, finish] {
      // Counted down on the service's thread, where it was counted up, so the counter needs no
      // lock.
      --offloaded_;
      Serve(connection, request, finish);
    });
  });
}

void Service::SendAnswers() {
  std::vector<Output> outputs = std::exchange(world_.sessions.outbox, {});
  if (batchFailed_) {
    // None of what they tell has happened, sign-ins included. Each caller starts again on a new connection.
    std::erase_if(outputs, [](const Output& output) { return output.kind == Output::Kind::Push; });
    for (Output& output : outputs) output.kind = Output::Kind::Close;
  }
  if (!outputs.empty()) transport_.Deliver(std::move(outputs));
  for (auto& [respond, response] : std::exchange(httpAnswers_, {})) {
    // An HTTP caller gets the fault as its response when the batch failed, even if its own handler
    // succeeded.
    respond(batchFailed_ ? ServerFault() : std::move(response));
  }
}

}  // namespace server
