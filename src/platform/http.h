#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

/// HTTP requests that never block a frame. Main thread only.
namespace platform::http {

inline constexpr char kFormContentType[] = "application/x-www-form-urlencoded";

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Response {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Empty on success. A status of 400 or more is an error too, and keeps its body.
  std::string error;

  bool Ok() const { return error.empty(); }
};

struct Request {
  /// Only http and https.
  std::string url;
  std::string method = "GET";
  Fields headers;
  std::string body;
  /// The request fails when connecting takes this long, or nothing arrives for this long.
  double timeoutSeconds = 15;
  /// A longer answer is an error.
  size_t maxResponseSize = 8 << 20;
  /// Hears the share of the answer that has arrived, from 0 to 1, whenever it changes.
  std::function<void(float progress)> onProgress;
};

using Callback = std::function<void(const Response& response)>;
using RequestId = uint64_t;

/// `done`, which may be empty, is called exactly once, from a later `platform::Poll`.
RequestId Send(Request request, Callback done);
RequestId Get(std::string url, Callback done);
RequestId Post(std::string url, std::string contentType, std::string body, Callback done);
RequestId PostForm(std::string url, const Fields& fields, Callback done);

/// Ends a request without calling back.
void Cancel(RequestId id);

/// "a=1&b=2", percent-encoded: a form's body or a link's query.
std::string EncodeFields(const Fields& fields);

}  // namespace platform::http
