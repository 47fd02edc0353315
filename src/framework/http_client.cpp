/*
 * Runs HTTP requests as routines of a host component, each against a deadline in real time. GET
 * and POST build the request and Send starts Exchange for it, which checks for the response once a
 * frame and then calls back. The JSON and sprite calls are GETs whose callback is wrapped in a
 * decoder. The requests of one client write their progress to the same shared number.
 */
#include "framework/http_client.h"

#include <algorithm>

#include "engine/drawing/sprite.h"
#include "engine/time.h"
#include "framework/behaviour.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/text.h"

namespace Tarnwell {
namespace {

namespace http = platform::http;

constexpr float kSpriteTimeout = 60;
constexpr size_t kMaxLoggedCharacters = 2000;

/// A request in flight. It is aborted when this goes.
class PendingRequest {
 public:
  explicit PendingRequest(http::Request request)
      : id_(http::Send(std::move(request), [this](const http::Response& answer) { response_ = answer; })) {}
  ~PendingRequest() { http::Cancel(id_); }
  // The callback given to Send holds this object's address, so the object must stay where it was
  // made.
  PendingRequest(const PendingRequest&) = delete;
  PendingRequest& operator=(const PendingRequest&) = delete;

  /// Null until the request is done.
  const http::Response* Response() const { return response_ ? &*response_ : nullptr; }

 private:
  // Declared before the id, because members are initialized in this order: an answer that came
  // while Send was still running needs a constructed optional to go into.
  std::optional<http::Response> response_;
  http::RequestId id_;
};

// Gives the first 2000 characters of a text, or only the size of a binary body. A replacement
// character or a control character other than tab, CR and LF marks it as binary, so a PNG of 5000
// bytes, whose signature holds the byte 0x1A, is logged as "(5000 bytes)".
std::string LoggableBody(std::string_view body) {
  const std::string start = platform::FirstCharacters(body, kMaxLoggedCharacters);
  const auto isBinary = [](char32_t c) { return c == 0xFFFD || (c < U' ' && c != U'\t' && c != U'\r' && c != U'\n'); };
  return std::ranges::any_of(platform::DecodeUtf8(start), isBinary) ? fmt::format("({} bytes)", body.size()) : start;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
engine::Routine Exchange(http::Request request, HTTPClient::Callback callback, float timeout) {
  const double deadline = engine::time::RealNow() + timeout;
  // The request is copied, since its method and URL are logged afterwards. The object lives in the
  // coroutine's frame, so destroying the routine early also cancels the transfer.
  const PendingRequest pending(request);
  while (!pending.Response() && engine::time::RealNow() <= deadline) co_await engine::NextFrame();

  // An answer found after the last wait counts even if the deadline has passed by then.
  if (pending.Response()) {
    platform::log::Info("{} {} = {}", request.method, request.url, LoggableBody(pending.Response()->body));
  } else {
    platform::log::Info("timeout {} {}", request.method, request.url);
  }
  if (callback) callback(pending.Response());
}

// Only the values are encoded, so keys must already be fit for a URL. A parameter without a value
// keeps its place: a = "x&y" and b without one give "?a=x%26y&b=".
std::string Query(const HTTPClient::Parameters& parameters) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : parameters) {
    pairs.push_back(fmt::format("{0}={1}", key, platform::PercentEncode(value.value_or(""))));
  }
  return "?" + platform::Join(pairs, "&");
}

}  // namespace

HTTPClient::HTTPClient(SceneBehaviour& host, std::string baseURL) : _baseURL(std::move(baseURL)), _hostObj(host) {}

void HTTPClient::GET(const std::string& path, const std::optional<Parameters>& parameters, Callback callback,
                     float timeout) {
  const std::string url = _baseURL + path + (parameters ? Query(*parameters) : "");
  platform::log::Info("GET : {0}", url);
  Send({.url = url}, std::move(callback), timeout);
}

void HTTPClient::POST(const std::string& path, const std::optional<Parameters>& parameters, Callback callback,
                      float timeout) {
  http::Fields form;
  for (const auto& [key, value] : parameters.value_or(Parameters())) {
    if (value) form.emplace_back(key, *value);
  }
  const std::string url = _baseURL + path;
  platform::log::Info("POST {0}", url);
  Send({url, "POST", {{"Content-Type", http::kFormContentType}}, http::EncodeFields(form)}, std::move(callback),
       timeout);
}

void HTTPClient::GETJson(const std::string& path, const std::optional<Parameters>& parameters, JsonCallback callback,
                         float timeout) {
  const auto parse = [callback = std::move(callback)](const Response* response) {
    callback(response && response->Ok() ? platform::json::Parse(response->body).value_or(Json()) : Json());
  };
  GET(path, parameters, parse, timeout);
}

void HTTPClient::GETSprite(const std::string& path, std::function<void(const engine::Sprite& sprite)> callback) {
  const auto decode = [callback = std::move(callback)](const Response* response) {
    callback(response && response->Ok() ? engine::Sprite::FromBytes(response->body) : engine::Sprite());
  };
  GET(path, std::nullopt, decode, kSpriteTimeout);
}

void HTTPClient::Send(http::Request request, Callback callback, float timeout) {
  if (!_hostObj || !_hostObj->IsRunning()) return;
  // The deadline ends a slow request, so the transport must be the more patient of the two.
  request.timeoutSeconds = timeout + 1;
  *_progress = 0;
  // Captures the shared number and not `this`, because the client may be gone while the request
  // still runs.
  request.onProgress = [progress = _progress](float share) { *progress = share; };
  _hostObj->StartRoutine(Exchange(std::move(request), std::move(callback), timeout));
}

}  // namespace Tarnwell
