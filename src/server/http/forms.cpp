/*
 * Reads URL-encoded forms into JSON objects and builds the JSON replies of the HTTP side.
 */
#include "server/http/forms.h"

#include <algorithm>

#include "platform/json.h"
#include "platform/text.h"

namespace server {
namespace {

constexpr int kMaxFields = 16;

/// Cuts `text` up to and including the first `separator` off, and gives what stood before it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // Without a separator the head is the whole text, and min keeps the cut from running past its
  // end.
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

}  // namespace

Json ParseForm(std::string_view encoded) {
  Json fields = Json::object();
  for (int i = 0; i < kMaxFields && !encoded.empty(); ++i) {
    std::string_view field = TakeUntil(encoded, '&');
    // Splitting comes before decoding, so an encoded '&' or '=' stays part of its value. "a=1&b"
    // gives "1" for a and an empty text for b, and a repeated name keeps its last value.
    const std::string name = platform::PercentDecode(TakeUntil(field, '='));
    fields[name] = platform::PercentDecode(field);
  }
  return fields;
}

HttpResponse JsonResponse(const Json& body) { return {200, "application/json", platform::json::Print(body)}; }

HttpResponse ErrorResponse(int status, std::string_view message) {
  HttpResponse response = JsonResponse({{"error", message}});
  response.status = status;
  return response;
}

}  // namespace server
