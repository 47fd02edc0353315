#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend_client.h"
#include "platform/json.h"
#include "server/server.h"
#include "support/raw_socket.h"
#include "support/test_support.h"

namespace test {

inline constexpr double kHour = 3600;
inline constexpr double kDay = 24 * kHour;

/// The word of a reply's error; empty when it has none.
std::string ErrorOf(const Json& reply);

/// One game's connection to a backend, with requests that wait for their answer.
class Device {
 public:
  /// Connects, without signing in.
  Device(const std::string& url, const std::filesystem::path& dataDir);

  Json Ask(const Json& request);
  /// The script data of the answer. A refusal fails the test.
  Json Do(const Json& request);
  Json Do(const std::string& code, const Json& attributes = Json::object()) { return Do(Event(code, attributes)); }
  Json Do(const char* code, const Json& attributes = Json::object()) { return Do(Event(code, attributes)); }
  /// The word of the refusal; empty when there was none.
  std::string Try(const Json& request) { return ErrorOf(Ask(request)); }
  std::string Try(const char* code, const Json& attributes) { return Try(Event(code, attributes)); }

  /// The data of the script messages with this code so far, or the whole frames for "chat". It first waits for all that
  /// the server has already sent.
  std::vector<Json> Received(const std::string& code);

  std::string Id() const { return client.UserId(); }

  platform::BackendClient client;
  /// In the order of arrival.
  std::vector<Json> pushes;
};

/// A backend on a clock that stands at noon on Wednesday 9 January 2030, with tables of its own, so that tuning the
/// game breaks no test.
class BackendTest : public testing::Test {
 protected:
  BackendTest();

  /// On the same data and, after the first time, on the same port.
  void StartServer();
  void StopServer() { server_.reset(); }

  std::unique_ptr<Device> Connect();
  /// Signs in as the device `name`, which is also the display name.
  std::unique_ptr<Device> Player(const std::string& name);

  server::Options options;
  std::string url;

 private:
  std::optional<server::Server> server_;
  int devices_ = 0;
};

}  // namespace test
