#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "server/transport.h"
#include "sturdiness/mutator.h"
#include "support/raw_socket.h"

/// Stands between the game and its backend, and damages what comes back.
class DamagingRelay {
 public:
  explicit DamagingRelay(const std::string& backendUrl) : backend_(backendUrl) {
    backend_.Upgrade();
    transport_.Start({.onFrame = [this](server::ConnectionId from, std::string frame) { Relay(from, frame); },
                      .onClosed = [](server::ConnectionId) {},
                      .onHttp = [](server::HttpRequest, server::Transport::Respond respond) { respond({404}); }});
  }
  ~DamagingRelay() { transport_.Stop(); }

  const std::string& Url() const { return transport_.Url(); }

  std::atomic<bool> damaging = false;
  /// When set, what comes back for a request is what this makes of the reply instead; it is called on the relay's
  /// thread before `damaging` is looked at.
  std::function<Json(const Json& request, const Json& reply)> rewrite;
  /// When set, what comes to the game in place of each push, of those that follow a reply; it is called on the relay's
  /// thread before `damaging` is looked at.
  std::function<Json(const Json& push)> rewritePush;
  /// When set, what reaches the backend in place of each request; it is called on the relay's thread.
  std::function<Json(const Json& request)> rewriteRequest;

 private:
  void Relay(server::ConnectionId game, const std::string& request) {
    // The refusal of this second request marks the end of the pushes that follow the reply to the first.
    backend_.SendFrame(rewriteRequest
                           ? platform::json::Print(rewriteRequest(platform::json::Parse(request).value_or(Json())))
                           : request);
    backend_.SendFrame(R"({"id":"end"})");
    std::vector<server::Output> outputs;
    for (auto frame = backend_.ReadFrame(); frame && platform::json::Member(*frame, "id") != "end";
         frame = backend_.ReadFrame()) {
      const auto kind = frame->contains("push") ? server::Output::Kind::Push : server::Output::Kind::Reply;
      if (rewrite && kind == server::Output::Kind::Reply) {
        frame = rewrite(platform::json::Parse(request).value_or(Json()), *frame);
      }
      if (rewritePush && kind == server::Output::Kind::Push) frame = rewritePush(*frame);
      outputs.push_back({kind, game, platform::json::Print(damaging ? Damaged(*frame) : *frame)});
    }
    transport_.Deliver(std::move(outputs));
  }

  /// What routes a frame is kept, or the game would only wait for its time-out.
  Json Damaged(const Json& frame) {
    Json damaged = platform::json::AsObject(mutator_.Values(frame));
    for (const char* key : {"id", "push", "extCode"}) {
      if (frame.contains(key)) damaged[key] = frame[key];
    }
    return damaged;
  }

  Mutator mutator_;
  test::RawSocket backend_;
  server::Transport transport_{"127.0.0.1:0", {}, {}};
};
