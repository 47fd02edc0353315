#pragma once

#include <string>
#include <string_view>

#include "platform/json_fwd.h"
#include "server/transport.h"

namespace server {

/// The first few fields of a form's body or of a query, as an object of texts.
Json ParseForm(std::string_view encoded);

HttpResponse JsonResponse(const Json& body);
/// An error, with `message` under "error".
HttpResponse ErrorResponse(int status, std::string_view message);

}  // namespace server
