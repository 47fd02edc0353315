#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace test {

/// A blocking socket to a backend on loopback, for sending what the game's client never would, and for holding
/// thousands of connections without a thread for each. A read gives up after a minute.
class RawSocket {
 public:
  explicit RawSocket(const std::string& url) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval patience{.tv_sec = 60};
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const size_t hostAt = url.find("//") + 2;
    const size_t colonAt = url.rfind(':');
    sockaddr_in address{AF_INET, htons(std::stoi(url.substr(colonAt + 1))), {htonl(INADDR_LOOPBACK)}};
    inet_pton(AF_INET, url.substr(hostAt, colonAt - hostAt).c_str(), &address.sin_addr);
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(descriptor_);
      throw std::runtime_error("Cannot connect to " + url);
    }
  }
  ~RawSocket() { close(descriptor_); }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  int Descriptor() const { return descriptor_; }

  void Write(std::string_view bytes) { send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Everything up to the end of the connection.
  std::string ReadToEnd() {
    while (Fill(input_.size() + 1)) continue;
    return Take(input_.size());
  }

  /// Makes this a WebSocket.
  void Upgrade() {
    Write(
        "GET /ws HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    while (!input_.ends_with("\r\n\r\n")) {
      if (!Fill(input_.size() + 1)) throw std::runtime_error("The server refused the WebSocket");
    }
    input_.clear();
  }

  void SendFrame(std::string_view text) {
    constexpr char kFinalText = '\x81';
    const int lengthBytes = text.size() < 126 ? 0 : text.size() <= 0xFFFF ? 2 : 8;
    const size_t shortLength = lengthBytes == 0 ? text.size() : lengthBytes == 2 ? 126 : 127;
    std::string frame = {kFinalText, static_cast<char>(0x80 | shortLength)};
    for (int i = lengthBytes - 1; i >= 0; --i) frame += static_cast<char>(text.size() >> (8 * i));
    // A mask of zeros leaves the text as it is.
    Write(frame.append(4, '\0').append(text));
  }

  /// Nothing once the server has closed the connection. The pings of a server that has heard nothing for a while
  /// are answered on the way.
  std::optional<Json> ReadFrame() {
    constexpr char kClose = '\x88';
    constexpr char kPing = '\x89';
    constexpr char kPong = '\x8A';
    for (;;) {
      if (!Fill(2) || input_[0] == kClose) return std::nullopt;
      const std::string header = Take(2);
      size_t length = static_cast<unsigned char>(header[1]);
      if (length >= 126) {
        const size_t lengthBytes = length == 126 ? 2 : 8;
        if (!Fill(lengthBytes)) return std::nullopt;
        length = 0;
        for (const unsigned char byte : Take(lengthBytes)) length = length << 8 | byte;
      }
      if (!Fill(length)) return std::nullopt;
      std::string payload = Take(length);
      if (header[0] == kPing) {
        // Control frames are short, and a mask of zeros leaves the payload as it is.
        Write(std::string{kPong, static_cast<char>(0x80 | payload.size())}.append(4, '\0').append(payload));
      } else if (header[0] != kPong) {
        return Json::parse(payload);
      }
    }
  }

  /// The next frame that is not a push.
  std::optional<Json> ReadReply() {
    std::optional<Json> frame = ReadFrame();
    while (frame && frame->contains("push")) frame = ReadFrame();
    return frame;
  }

  void Send(Json request) {
    request["id"] = 1;
    SendFrame(request.dump());
  }

  std::optional<Json> Ask(Json request) {
    Send(std::move(request));
    return ReadReply();
  }

 private:
  bool Fill(size_t size) {
    char buffer[16 << 10];
    while (input_.size() < size) {
      const ssize_t count = recv(descriptor_, buffer, sizeof buffer, 0);
      if (count <= 0) return false;
      input_.append(buffer, count);
    }
    return true;
  }

  std::string Take(size_t size) {
    std::string bytes = input_.substr(0, size);
    input_.erase(0, size);
    return bytes;
  }

  int descriptor_;
  std::string input_;
};

/// The sign-in of the player who is known by `name` in a test.
inline Json DeviceSignIn(const std::string& name) {
  return {{"kind", "auth.device"}, {"deviceKey", std::string(32, 'k') + name}};
}

inline Json Event(const std::string& code, const Json& attributes = Json::object()) {
  return {{"kind", "event"}, {"code", code}, {"attributes", attributes}};
}

/// The upload of a whole save, given as an object of sections.
inline Json Upload(const Json& save) {
  Json sections = Json::array();
  for (const auto& [key, value] : save.items()) sections.push_back({{"key", key}, {"value", value}});
  return Event("UploadData_v2", {{"data", {{"value", sections}}}});
}

}  // namespace test
