/*
 * Builds the frames sent to the server and gives each answer a uniform reading as a reply. The
 * setters fill in a request and return it for chaining; sending waits for the sign-in, hands the
 * frame to the backend and wraps what comes back. A reply only refers to its frame, so a handler
 * must copy whatever it keeps beyond its own call.
 */
#include "online/api/request.h"

#include <utility>

#include "platform/backend_client.h"
#include "platform/log.h"

namespace json = platform::json;

void API::LogResponseFailed(std::string_view label, std::string_view errors) {
  platform::log::Info("{} [<color=#FF0000FF>{}</color>]", label, errors);
}

namespace online {
namespace {

// Stands for the frame of a request that was never sent, and for the fields of a failure. It has
// static storage because replies and their callers hold references to it.
const Json kNull;

}  // namespace

Reply Reply::NotSent() { return Reply(kNull); }

const Json& Reply::Field(std::string_view key) const { return Succeeded() ? json::Member(frame_, key) : kNull; }

const Json& Reply::Errors() const { return json::Member(frame_, "errors"); }

std::string Reply::ErrorsText() const { return json::Print(json::GetObject(frame_, "errors")); }

std::string Reply::ErrorKey(std::string_view fallback) const {
  if (Succeeded()) return {};
  if (!WasSent()) return Config::ErrorInfo_NoNetwork;
  // An answered failure without a text key of its own yields `fallback`, whereas an unsent request
  // gives the no-network key whatever the fallback.
  const std::string key = json::GetString(json::Member(frame_, "errors"), Config::KEY_GS_ErrorInfo);
  return key.empty() ? std::string(fallback) : key;
}

// The kind is written last, so it replaces a "kind" among the given fields.
Request::Request(std::string_view kind, Json fields) : frame_(std::move(fields)) { frame_["kind"] = kind; }

Request Request::Event(std::string_view code, Json attributes) {
  return Request("event", {{"code", code}, {"attributes", std::move(attributes)}});
}

Request& Request::With(std::string_view field, Json value) {
  frame_[std::string(field)] = std::move(value);
  return *this;
}

Request& Request::LoggedAs(std::string label) {
  logLabel_ = std::move(label);
  return *this;
}

Request& Request::Within(std::chrono::milliseconds timeout) {
  timeout_ = timeout;
  return *this;
}

Request& Request::Durable() {
  durable_ = true;
  return *this;
}

void Request::Send(ReplyHandler onReply) const {
  // The request is copied into the callback, since a temporary built in one chained expression may
  // be gone when the sign-in ends.
  API::HaveAuthenticated([request = *this, onReply = std::move(onReply)](bool signedIn) {
    if (!signedIn) return onReply(Reply::NotSent());
    request.SendUngated(onReply);
  });
}

void Request::SendUngated(ReplyHandler onReply) const {
  platform::BackendClient::SendOptions options{.durable = durable_};
  // Zero means that no timeout was chosen, and the backend's own default stays.
  if (timeout_.count() > 0) options.timeout = timeout_;
  const auto onFrame = [logLabel = logLabel_, onReply = std::move(onReply)](const Json& frame) {
    const Reply reply(frame);
    if (!reply.Succeeded() && !logLabel.empty()) API::LogResponseFailed(logLabel, reply.ErrorsText());
    onReply(reply);
  };
  platform::Backend().Send(frame_, onFrame, options);
}

void Answer(const API::Done& done, bool success) {
  if (done) done(success);
}

ReplyHandler ReportSuccess(API::Done done) {
  return [done = std::move(done)](const Reply& reply) { Answer(done, reply.Succeeded()); };
}

}  // namespace online
