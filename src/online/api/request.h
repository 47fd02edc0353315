#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "data/config.h"
#include "online/api.h"
#include "platform/json.h"

/// The request-and-reply pattern that every operation of `API` follows.
namespace online {

/// What came of a request. A request that could not be sent for want of a sign-in has a reply too: a failure.
class Reply {
 public:
  explicit Reply(const Json& frame) : frame_(frame) {}
  static Reply NotSent();

  bool WasSent() const { return !frame_.is_null(); }
  bool Succeeded() const { return WasSent() && !platform::json::Has(frame_, "errors"); }

  /// The script data; null when there is none, as in every failure.
  const Json& Data() const { return Field("scriptData"); }
  /// A field of this kind of reply; null in a failure.
  const Json& Field(std::string_view key) const;

  /// The "errors" of a failure that the server answered; null otherwise.
  const Json& Errors() const;
  std::string ErrorsText() const;
  /// The text key to show: the server's, else `fallback`. Empty on success.
  std::string ErrorKey(std::string_view fallback = Config::ErrorInfo_NoNetwork) const;

 private:
  const Json& frame_;
};

using ReplyHandler = std::function<void(const Reply& reply)>;

/// One request, and how it is to be sent.
class Request {
 public:
  explicit Request(std::string_view kind, Json fields = Json::object());
  /// A request for the server's logic behind a short code.
  static Request Event(std::string_view code, Json attributes = Json::object());

  Request& With(std::string_view field, Json value);
  /// Logs a failure under this label.
  Request& LoggedAs(std::string label);
  Request& Within(std::chrono::milliseconds timeout);
  /// Keeps it on disk until it has been delivered.
  Request& Durable();

  /// Signs in if need be, and then sends it.
  void Send(ReplyHandler onReply) const;
  /// Sends it without signing in first.
  void SendUngated(ReplyHandler onReply) const;

 private:
  Json frame_;
  std::string logLabel_;
  std::chrono::milliseconds timeout_{0};
  bool durable_ = false;
};

/// Calls `done` unless it is empty.
void Answer(const API::Done& done, bool success);

/// A handler for requests whose only result is whether they succeeded.
ReplyHandler ReportSuccess(API::Done done);

}  // namespace online
