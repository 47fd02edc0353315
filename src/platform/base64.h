#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The standard alphabet, with padding.
std::string Base64(std::string_view bytes);

}  // namespace platform
