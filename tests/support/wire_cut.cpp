/*
 * Relays WebSocket traffic between games and a backend, and holds, drops or cuts it at chosen
 * messages. One thread accepts, and each connection gets a `Pump` thread that collects bytes from
 * both ends, lets `Passes` and `PassFromBackend` decide frame by frame what goes on, and forwards
 * the result. The test's thread steers them through shared state: atomics for the flags, and
 * `mutex_` for the armed texts and the record of passed requests. An armed cut or loss belongs to
 * the whole wire, so the first matching message on any connection uses it up.
 */
#include "support/wire_cut.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <stdexcept>
#include <string>

namespace test {
namespace {

// The longest a thread sleeps in `poll` before it looks at the flags again, so a stop or a
// `Release` takes effect without any traffic to wake it.
constexpr int kPollMillis = 50;

int ConnectTo(const std::string& url) {
  const size_t colonAt = url.rfind(':');
  sockaddr_in address{AF_INET, htons(std::stoi(url.substr(colonAt + 1))), {htonl(INADDR_LOOPBACK)}};
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(descriptor);
    return -1;
  }
  return descriptor;
}

void WriteAll(int descriptor, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    // A send may take only part of the bytes, hence the loop. `MSG_NOSIGNAL` turns a write to a
    // closed peer into an error instead of a signal that would end the test.
    const ssize_t sent = send(descriptor, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
    if (sent <= 0) return;
    written += static_cast<size_t>(sent);
  }
}

/// The text of the first frame in `input` and its length in bytes, or a length of 0 while it is incomplete.
std::pair<std::string, size_t> FirstFrame(const std::string& input) {
  if (input.size() < 2) return {{}, 0};
  const auto byte = [&input](size_t at) { return static_cast<unsigned char>(input[at]); };
  size_t at = 2;
  uint64_t length = byte(1) & 0x7F;
  // Lengths up to 125 sit in the second byte itself; 126 and 127 announce 2 or 8 more bytes,
  // highest first. A masked text of 256 bytes has 126, then 01 00, then a 4-byte mask, so the
  // frame takes 2 + 2 + 4 + 256 = 264 bytes.
  if (length >= 126) {
    const size_t lengthBytes = length == 126 ? 2 : 8;
    if (input.size() < at + lengthBytes) return {{}, 0};
    length = 0;
    for (size_t i = 0; i < lengthBytes; ++i) length = length << 8 | byte(at + i);
    at += lengthBytes;
  }
  const bool masked = (byte(1) & 0x80) != 0;
  const size_t maskAt = at;
  if (masked) at += 4;
  if (input.size() < at + length) return {{}, 0};
  std::string text = input.substr(at, length);
  if (masked) {
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ input[maskAt + i % 4]);
  }
  return {text, at + length};
}

}  // namespace

WireCut::WireCut(const std::string& backendUrl) : backendUrl_(backendUrl) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("The wire cannot listen on loopback");
  }
  url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  // Started last, because the thread uses the listener at once.
  acceptor_ = std::thread([this] { Accept(); });
}

WireCut::~WireCut() {
  stopping_ = true;
  // The acceptor goes first: it alone adds to `threads_`, so the list is final once it has ended.
  acceptor_.join();
  for (std::thread& thread : threads_) thread.join();
  close(listener_);
}

void WireCut::CutAt(std::string text, Moment moment) {
  const std::lock_guard lock(mutex_);
  armedText_ = std::move(text);
  armedMoment_ = moment;
  // Arming anew resets the outcome, so `HasCut` speaks of the latest cut only. An empty text
  // matches nothing, which is how `Disarm` works.
  cut_ = false;
  dropCut_ = false;
}

void WireCut::Release(std::chrono::milliseconds apart) {
  releaseApart_ = apart;
  ++releases_;
  // Cleared after the pace and the counter are set, so that a thread that sees the hold end also
  // sees how to go on.
  holding_ = false;
  holdingReplies_ = false;
}

bool WireCut::Pace::Due(const WireCut& wire, bool complete) {
  // Each direction of each connection compares the counter with its own copy, so each notices a
  // release by itself. With 100 ms apart and three messages held, the first passes at once,
  // because `next` is reset to the clock's epoch, and the others follow at 100 ms intervals or
  // slightly later.
  if (wire.releases_ != release) {
    release = wire.releases_;
    trickling = wire.releaseApart_.load().count() > 0;
    next = {};
  }
  if (!trickling || !complete) {
    // Whatever comes once the held messages have all passed goes on as it comes.
    trickling = false;
    return true;
  }
  const auto now = std::chrono::steady_clock::now();
  if (now < next) return false;
  next = now + wire.releaseApart_.load();
  return true;
}

void WireCut::LosePush(std::string text) {
  const std::lock_guard lock(mutex_);
  pushToLose_ = std::move(text);
  pushLost_ = false;
}

void WireCut::Accept() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    // Waits with a timeout, since a blocking accept would never notice `stopping_`.
    if (poll(&waiting, 1, kPollMillis) <= 0) continue;
    const int game = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (game < 0) continue;
    if (down_) {
      close(game);
      continue;
    }
    const int backend = ConnectTo(backendUrl_);
    if (backend < 0) {
      close(game);
      continue;
    }
    threads_.emplace_back([this, game, backend] { Pump(game, backend); });
  }
}

bool WireCut::Passes(std::string& input, std::string& output, bool& handshaken, Pace& pace) {
  if (!handshaken) {
    const size_t end = input.find("\r\n\r\n");
    // The HTTP upgrade is not framed, so it passes whole, up to its blank line, before any frame
    // is parsed.
    if (end == std::string::npos) return true;
    output += input.substr(0, end + 4);
    input.erase(0, end + 4);
    handshaken = true;
  }
  for (;;) {
    if (holding_) return true;
    const auto [text, length] = FirstFrame(input);
    if (!pace.Due(*this, length != 0) || length == 0) return true;
    const std::lock_guard lock(mutex_);
    if (!armedText_.empty() && text.find(armedText_) != std::string::npos) {
      const Moment moment = armedMoment_;
      // Disarmed before acting, so the cut happens once. A held request stays in `input` and
      // passes as an ordinary message after `Release`.
      armedText_.clear();
      cut_ = true;
      if (moment == Moment::Held) {
        holding_ = true;
        return true;
      }
      if (moment == Moment::TheRequestAloneIsLost) {
        input.erase(0, length);
        continue;
      }
      if (moment == Moment::TheRepliesHeld) {
        holdingReplies_ = true;
        passed_.emplace_back(text);
        output += input.substr(0, length);
        input.erase(0, length);
        continue;
      }
      if (moment == Moment::AfterTheRequest) {
        passed_.emplace_back(text);
        output += input.substr(0, length);
      }
      // False tells `Pump` to cut the connection. For `BeforeTheRequest` the message is left out
      // of `output`, though earlier ones in the same batch still go.
      return false;
    }
    passed_.emplace_back(text);
    output += input.substr(0, length);
    input.erase(0, length);
  }
}

void WireCut::PassFromBackend(std::string& input, std::string& output, bool& handshaken, Pace& pace) {
  if (!handshaken) {
    const size_t end = input.find("\r\n\r\n");
    if (end == std::string::npos) return;
    output += input.substr(0, end + 4);
    input.erase(0, end + 4);
    handshaken = true;
  }
  for (;;) {
    if (holdingReplies_) return;
    const auto [text, length] = FirstFrame(input);
    if (!pace.Due(*this, length != 0) || length == 0) return;
    const std::lock_guard lock(mutex_);
    if (!pushToLose_.empty() && text.find(pushToLose_) != std::string::npos) {
      // Only the first match is lost; its bytes are still erased below, so the next frame starts
      // in the right place.
      pushToLose_.clear();
      pushLost_ = true;
    } else {
      output += input.substr(0, length);
    }
    input.erase(0, length);
  }
}

int WireCut::Passed(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  // Counts messages, not occurrences, over all connections since the wire was made; arming a new
  // cut does not reset it.
  return static_cast<int>(std::ranges::count_if(
      passed_, [text](const std::string& request) { return request.find(text) != std::string::npos; }));
}

void WireCut::Pump(int game, int backend) {
  using std::chrono::steady_clock;
  /// What waits out the latency before it goes on, oldest first, with the end that it goes to.
  struct Delayed {
    steady_clock::time_point due;
    int to;
    std::string bytes;
  };
  std::deque<Delayed> delayed;
  const auto forward = [this, &delayed](int to, std::string bytes) {
    if (bytes.empty()) return;
    // Writes directly only when nothing is queued, so that bytes cannot overtake earlier ones
    // after the latency is set back to 0.
    if (latency_.load().count() == 0 && delayed.empty()) return WriteAll(to, bytes);
    delayed.push_back({steady_clock::now() + latency_.load(), to, std::move(bytes)});
  };
  std::string fromGame;
  std::string fromBackend;
  bool handshaken = false;
  bool backendHandshaken = false;
  Pace toBackend;
  Pace toGame;
  bool open = true;
  char buffer[1 << 16];
  while (!stopping_ && open) {
    while (!delayed.empty() && delayed.front().due <= steady_clock::now()) {
      WriteAll(delayed.front().to, delayed.front().bytes);
      delayed.pop_front();
    }
    // With bytes queued, wakes every millisecond to send them close to their due time.
    const int wait = delayed.empty() ? kPollMillis : 1;
    pollfd ends[2] = {{game, POLLIN, 0}, {backend, POLLIN, 0}};
    const bool ready = poll(ends, 2, wait) > 0;
    if (ready && ends[0].revents != 0) {
      const ssize_t got = recv(game, buffer, sizeof buffer, 0);
      // The end of either connection leaves `open` true, so the silent wait below is skipped and
      // both ends close at once.
      if (got <= 0) break;
      fromGame.append(buffer, static_cast<size_t>(got));
    }
    // What was held goes on once it is released, whether or not more has come.
    if (!fromGame.empty()) {
      std::string passing;
      open = Passes(fromGame, passing, handshaken, toBackend);
      forward(backend, std::move(passing));
    }
    if (open && ready && ends[1].revents != 0) {
      const ssize_t got = recv(backend, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      fromBackend.append(buffer, static_cast<size_t>(got));
    }
    if (open && !fromBackend.empty()) {
      std::string passing;
      PassFromBackend(fromBackend, passing, backendHandshaken, toGame);
      forward(game, std::move(passing));
    }
  }
  // A cut connection stays open and silent until the game is gone, as a stalled network would.
  while (!open && !stopping_ && !dropCut_) {
    pollfd end{game, POLLIN, 0};
    // What the game still sends is read and thrown away; only its hang-up or an error ends the
    // wait here.
    if (poll(&end, 1, kPollMillis) > 0 && recv(game, buffer, sizeof buffer, 0) <= 0) break;
  }
  close(game);
  close(backend);
}

}  // namespace test
