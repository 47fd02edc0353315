#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

/// A tiny HTTP server on a free loopback port. It answers one request at a time, on a thread of its own.
/// Call `platform::SetServerUrl(server.Url())` to make it the backend.
class HttpServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    /// What follows the '?', as it was sent.
    std::string query;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  struct Response {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
  };

  using Handler = std::function<Response(const Request& request)>;

  /// `fallback` answers the paths that `Serve` was not told about; without one they get 404.
  explicit HttpServer(Handler fallback = {});
  ~HttpServer();

  /// "http://127.0.0.1:PORT".
  const std::string& Url() const { return url_; }

  void Serve(const std::string& path, std::string body, int status = 200);

  /// Every request so far.
  std::vector<Request> Requests() const;

 private:
  void Run();
  Response Answer(const Request& request);

  Handler fallback_;
  int listener_ = -1;
  std::string url_;
  mutable std::mutex mutex_;
  std::map<std::string, Response> responses_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace test
