/*
 * A small HTTP server on a loopback port that answers one connection at a time on its own thread.
 * Each request that arrives whole is recorded, then answered from the bodies set by path, else by
 * the fallback handler, else with 404. The test's thread and the server's share the recorded
 * requests and the set responses under one mutex.
 */
#include "support/http_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "platform/number_text.h"
#include "platform/text.h"

namespace test {
namespace {

// False on a closed connection, an error or a timeout alike; callers then give the request up.
bool ReceiveMore(int connection, std::string& received) {
  char bytes[4096];
  const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
  if (count > 0) received.append(bytes, count);
  return count > 0;
}

std::optional<HttpServer::Request> ReceiveRequest(int connection) {
  constexpr std::string_view kEndOfHead = "\r\n\r\n";
  std::string received;
  while (received.find(kEndOfHead) == std::string::npos) {
    if (!ReceiveMore(connection, received)) return std::nullopt;
  }
  const size_t headSize = received.find(kEndOfHead);
  // Splitting at the line feed leaves a carriage return at the end of each line, hence the Trim of
  // header values below.
  const std::vector<std::string> lines = platform::Split(received.substr(0, headSize), '\n');
  const std::vector<std::string> words = platform::Split(lines[0], ' ');
  if (words.size() < 2) return std::nullopt;
  const std::vector<std::string> target = platform::Split(words[1], '?');

  HttpServer::Request request{.method = words[0], .path = target[0], .query = target.size() > 1 ? target[1] : ""};
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t colon = lines[i].find(':');
    request.headers[platform::ToLower(lines[i].substr(0, colon))] = platform::Trim(lines[i].substr(colon + 1));
  }
  request.body = received.substr(headSize + kEndOfHead.size());
  // The first reads may already hold part of the body, so only the rest is awaited. Names were
  // stored in lower case, so any spelling of the header is found.
  while (std::ssize(request.body) < platform::ParseInt(request.headers["content-length"]).value_or(0)) {
    if (!ReceiveMore(connection, request.body)) return std::nullopt;
  }
  return request;
}

void SendResponse(int connection, const HttpServer::Response& response) {
  std::string text = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n", response.status,
                                 response.body.size());
  for (const auto& [name, value] : response.headers) text += fmt::format("{}: {}\r\n", name, value);
  text += "\r\n" + response.body;
  // Without MSG_NOSIGNAL, a client that hung up early would end the whole test process with
  // SIGPIPE.
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace

HttpServer::HttpServer(Handler fallback)
    : fallback_(std::move(fallback)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // Port 0 lets the system choose a free port, which getsockname then writes back into the address
  // for the URL.
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on a loopback port");
  }
  url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  // Started last, so the thread finds the listener ready, and a throw above leaves no thread to
  // join.
  thread_ = std::thread(&HttpServer::Run, this);
}

HttpServer::~HttpServer() {
  // Shutting the listener down makes the waiting accept4 fail, which ends the loop in Run. The
  // descriptor is closed only after the join, while no thread uses it any more.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

void HttpServer::Serve(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(mutex_);
  responses_[path] = {status, std::move(body)};
}

std::vector<HttpServer::Request> HttpServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void HttpServer::Run() {
  for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; close(connection)) {
    // A client that stops polling must not keep the test from ending.
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    if (const auto request = ReceiveRequest(connection)) SendResponse(connection, Answer(*request));
  }
}

HttpServer::Response HttpServer::Answer(const Request& request) {
  {
    // The lock ends before the fallback runs, so a handler may itself call Serve or Requests
    // without a deadlock.
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (responses_.contains(request.path)) return responses_[request.path];
  }
  return fallback_ ? fallback_(request) : Response{.status = 404};
}

}  // namespace test
