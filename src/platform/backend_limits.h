#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace platform {

inline constexpr std::size_t kMaxRequestBytes = 256 << 10;

/// Whether the backend will read this frame. It closes the socket on one that it will not, so the client asks first.
inline bool FitsInRequest(std::string_view frame) {
  // Reading an object takes time with the square of its keys. A late game's save has about a thousand in all.
  constexpr std::ptrdiff_t kMaxKeys = 10'000;
  return frame.size() <= kMaxRequestBytes && std::ranges::count(frame, ':') <= kMaxKeys;
}

}  // namespace platform
