#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace server {

using ConnectionId = std::uint64_t;

struct HttpRequest {
  std::string method;
  /// The path and the query, still percent-encoded.
  std::string target;
  /// By their names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
};

/// Something for a WebSocket connection.
struct Output {
  /// `Reply` and `Close` end the connection's request.
  enum class Kind { Push, Reply, Close };
  Kind kind;
  ConnectionId connection;
  std::string frame;
};

/// Sockets, TLS, HTTP and WebSocket framing, on one thread of its own, with the bounds of each connection.
///
/// A connection has one request at a time: its next frame is not read until the last one has ended. That keeps each
/// player's requests in order, and leaves a flood waiting in the sender's own socket.
class Transport {
 public:
  using Respond = std::function<void(HttpResponse)>;

  /// Called on the network thread; they must only pass the work on. `respond` may be called from any thread.
  struct Listener {
    std::function<void(ConnectionId, std::string frame)> onFrame;
    /// Never while that connection has a request open.
    std::function<void(ConnectionId)> onClosed;
    std::function<void(HttpRequest, Respond respond)> onHttp;
  };

  /// Binds HOST:PORT, or throws std::runtime_error. Speaks TLS when there is a certificate.
  Transport(const std::string& listen, const std::filesystem::path& certificate, const std::filesystem::path& key);
  ~Transport();

  void Start(Listener listener);
  /// The listener hears nothing more once this has returned.
  void Stop();

  const std::string& Url() const;
  /// From any thread.
  void Deliver(std::vector<Output> outputs);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
