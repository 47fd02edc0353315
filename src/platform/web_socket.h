#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A WebSocket to a server's `/ws`, kept up by a thread of its own that reconnects with back-off.
class WebSocket {
 public:
  struct Address {
    std::string host;
    std::string port;
    bool secure = false;
    std::filesystem::path trustedCertificate;
  };

  /// Counts the attempts to connect, so that a frame meant for a lost connection never goes out on the next one.
  using Link = std::uint64_t;

  struct Event {
    /// `Down` also ends an attempt that never came up.
    enum class Kind { Up, Frame, Down };
    Kind kind;
    Link link;
    /// The frame, or why the link went down.
    std::string text;
  };

  explicit WebSocket(Address address);
  ~WebSocket();

  void Send(Link link, std::string frame);
  /// Gives that connection up and makes a new one.
  void Drop(Link link);
  /// What has happened since the last call, in order.
  std::vector<Event> TakeEvents();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
