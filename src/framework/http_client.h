#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "platform/http.h"
#include "platform/json_fwd.h"

namespace engine {
class Sprite;
}

namespace Tarnwell {

class SceneBehaviour;

/// HTTP requests with a deadline in real seconds, for everything but the backend's own protocol.
///
/// Each call returns at once and calls back exactly once in a later frame, unless the host stops running first: then
/// the request is abandoned. A callback may therefore capture the host's `this`. The client itself need not be kept.
class HTTPClient {
 public:
  using Response = platform::http::Response;
  /// In the order they are sent. A form leaves out those without a value.
  using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;
  /// Gets the response, even one that carries an error, or null after the time-out.
  using Callback = std::function<void(const Response* response)>;
  using JsonCallback = std::function<void(const Json& body)>;

  explicit HTTPClient(SceneBehaviour& host, std::string baseURL = {});

  void GET(const std::string& path, const std::optional<Parameters>& parameters, Callback callback, float timeout);
  void POST(const std::string& path, const std::optional<Parameters>& parameters, Callback callback, float timeout);

  /// Calls back with a null value after a time-out or an error, or when the body is not JSON.
  void GETJson(const std::string& path, const std::optional<Parameters>& parameters, JsonCallback callback,
               float timeout);

  /// Calls back with an empty sprite when no picture came.
  void GETSprite(const std::string& path, std::function<void(const engine::Sprite& sprite)> callback);

  /// How much of the answer being waited for has arrived, from 0 to 1.
  float Progress() const { return *_progress; }

 private:
  void Send(platform::http::Request request, Callback callback, float timeout);

  std::string _baseURL;
  engine::Ref<SceneBehaviour> _hostObj;
  std::shared_ptr<float> _progress = std::make_shared<float>(0.0f);
};

}  // namespace Tarnwell
