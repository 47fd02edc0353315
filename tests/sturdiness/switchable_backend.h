#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/files.h"
#include "server/server.h"
#include "support/test_support.h"

/// A backend that can go down and come up again at the same address.
class SwitchableBackend {
 public:
  SwitchableBackend() {
    SwitchOn();
    url_ = server_->Url();
    listen_ = url_.substr(url_.rfind('/') + 1);
  }

  const std::string& Url() const { return url_; }
  bool IsOn() const { return server_.has_value(); }
  void SwitchOff() { server_.reset(); }
  void SwitchOn() {
    server_.emplace(server::Options{
        .dataDir = test::TempFolder() / "backend", .tablesDir = platform::AssetFolder() / "data", .listen = listen_});
  }

 private:
  /// A loopback host of this process's own, so that no other test takes the port while the backend is down.
  std::string listen_ = fmt::format("127.{}.{}.{}:0", 1 + (getpid() >> 16), (getpid() >> 8) & 255, getpid() & 255);
  std::string url_;
  std::optional<server::Server> server_;
};
