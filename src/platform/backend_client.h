#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

/// The game's connection to its backend: one WebSocket, kept up on a thread of its own.
///
/// Every method belongs to the main thread and returns at once. Replies and pushes are handed over by
/// `platform::Poll()`, in the order in which they arrived, and never from inside `Send`.
class BackendClient {
 public:
  /// Gets a whole frame. A reply has either "errors" (an object: the text key under "error_info", and a word such as
  /// "UNRECOGNISED", "THROTTLED", "TIMEOUT" or "DISCONNECTED" under "error") or "scriptData" and the fields of its
  /// kind.
  using Handler = std::function<void(const nlohmann::ordered_json& frame)>;

  struct Options {
    /// `http://` (loopback only) or `https://`, with host and port, as the server prints it.
    std::string url;
    /// Where durable requests wait between runs.
    std::filesystem::path dataDir;
    /// A certificate to trust in addition to the system's, for a server that signed its own.
    std::filesystem::path trustedCertificate;
  };

  struct SendOptions {
    /// Real time after which the request is answered with an error.
    std::chrono::milliseconds timeout{15'000};
    /// Keeps the request on disk and sends it again, as the same player, until the server has answered it. It gets a
    /// random "key" unless it has one. The handler still hears only once: the answer, or the time-out before it.
    bool durable = false;
  };

  BackendClient();
  ~BackendClient();

  /// Starts connecting, and reconnects with back-off from then on. A client that was never opened is offline.
  /// Throws std::invalid_argument for a URL that is malformed, or plain and not on loopback.
  void Open(const Options& options);
  /// Goes offline for good. Requests still waiting are dropped unanswered; durable ones stay on disk.
  void Close();

  /// Whether the socket is up.
  bool Connected() const;
  /// Whether a sign-in has succeeded on the present socket. After a reconnect the client signs in again by itself.
  /// A refused sign-in leaves the previous one in place.
  bool Authenticated() const;
  /// The player who last signed in; kept while the socket is down, empty before the first sign-in and after `Reset`.
  /// It changes just before the handler of the sign-in runs, so after the "SyncDataVer" push of that sign-in, whose
  /// data names its player under "userId".
  const std::string& UserId() const;

  /// Sends `request`, an object with "kind" and the fields of that kind, and calls `onReply` (which may be empty)
  /// exactly once. The client adds "id", and "deviceKey" to an "auth.device" without one. A sign-in fails at once while
  /// the socket is down; any other request is held until a sign-in has succeeded, or until it times out.
  void Send(nlohmann::ordered_json request, Handler onReply, SendOptions options);
  void Send(nlohmann::ordered_json request, Handler onReply);

  /// Gets {"push":"script","messageId","extCode","data"}. A mail ("extCode" "Email") has "mailId" and "email" in its
  /// data, and is handed over once a run however often the server pushes it.
  void SetScriptMessageListener(Handler listener);
  /// Gets {"push":"chat","messageId","fromId","who","message","teamId","scriptData"}.
  void SetChatMessageListener(Handler listener);

  /// Signs out and discards the device key and the durable requests, so the next "auth.device" makes a new player.
  void Reset();

  /// 128 random bits as hexadecimal text, for a request's "key" or "copyId".
  static std::string NewKey();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

/// The client that the game uses. The program opens it at start-up and closes it before it exits.
BackendClient& Backend();

}  // namespace platform
