#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

/// Stands between games and their backend on loopback, and can cut a game off at a chosen request, as a crash or a
/// lost network would: from then on nothing more passes on that connection either way, though it stays open. The
/// connections that come after pass as they are. It can also lose that one request alone, as a backend that drops it.
///
///     WireCut wire(backend.Url());
///     wire.CutAt("\"DownloadData\"", WireCut::Moment::AfterTheRequest);
///     DriverProcess game(folder, {"--server", wire.Url()});
class WireCut {
 public:
  enum class Moment {
    /// The request never reaches the backend.
    BeforeTheRequest,
    /// The backend takes the request, and its reply never reaches the game.
    AfterTheRequest,
    /// The request waits, with everything that games send after it, until `Release`, as on a slow network.
    Held,
    /// The request never reaches the backend, and the connection goes on as before.
    TheRequestAloneIsLost,
    /// The backend takes the request, and what it sends from then on waits until `Release`, as on a slow network.
    TheRepliesHeld,
  };

  explicit WireCut(const std::string& backendUrl);
  ~WireCut();
  WireCut(const WireCut&) = delete;
  WireCut& operator=(const WireCut&) = delete;

  const std::string& Url() const { return url_; }

  /// Cuts the connection at the next message from a game whose text holds `text`.
  void CutAt(std::string text, Moment moment);
  /// Lets everything pass again, if the armed cut has not been made.
  void Disarm() { CutAt({}, Moment::BeforeTheRequest); }
  /// Whether that cut has been made, or that hold has begun.
  bool HasCut() const { return cut_; }
  /// Lets what was held go on, either way: at once, or one message at a time, each `apart` after the one before, until
  /// nothing more waits, as on a link that trickles.
  void Release(std::chrono::milliseconds apart = {});
  /// While down, the backend cannot be reached: each new connection is closed at once. Those made before stay.
  void SetDown(bool down) { down_ = down; }
  /// Delays everything that passes, either way, by that much, as a slow link does. Set it before the games connect.
  void SetLatency(std::chrono::milliseconds oneWay) { latency_ = oneWay; }
  /// Closes the connections that were cut, as a network that gives up on them does: the game sees them drop.
  void DropCutConnections() { dropCut_ = true; }
  /// How many of the requests that have reached the backend hold `text`.
  int Passed(std::string_view text) const;
  /// Loses the next message from the backend whose text holds `text`, such as a push that a connection drops, and lets
  /// everything else through.
  void LosePush(std::string text);
  /// Whether that push has been lost.
  bool HasLostPush() const { return pushLost_; }

 private:
  /// How the messages that were held go on, one way on one connection, after the latest `Release`.
  struct Pace {
    int release = 0;
    /// While set, one message at a time: the held ones have not all passed.
    bool trickling = false;
    std::chrono::steady_clock::time_point next;

    /// Whether the first of the messages that have come complete may pass now.
    bool Due(const WireCut& wire, bool complete);
  };

  void Accept();
  void Pump(int game, int backend);
  /// Whether the messages that have come complete in `input` may pass.
  bool Passes(std::string& input, std::string& output, bool& handshaken, Pace& pace);
  /// Moves what may pass of the messages that have come complete from the backend in `input` to `output`.
  void PassFromBackend(std::string& input, std::string& output, bool& handshaken, Pace& pace);

  std::string backendUrl_;
  std::string url_;
  int listener_ = -1;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> cut_ = false;
  std::atomic<bool> holding_ = false;
  std::atomic<bool> holdingReplies_ = false;
  std::atomic<int> releases_ = 0;
  std::atomic<std::chrono::milliseconds> releaseApart_{std::chrono::milliseconds(0)};
  std::atomic<bool> down_ = false;
  std::atomic<bool> dropCut_ = false;
  std::atomic<bool> pushLost_ = false;
  std::atomic<std::chrono::milliseconds> latency_{std::chrono::milliseconds(0)};
  mutable std::mutex mutex_;
  std::string armedText_;
  std::vector<std::string> passed_;
  Moment armedMoment_ = Moment::BeforeTheRequest;
  std::string pushToLose_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

}  // namespace test
