#pragma once

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// A JSON value whose objects keep their keys in the order they were added.
using Json = nlohmann::ordered_json;

}  // namespace platform

using platform::Json;
