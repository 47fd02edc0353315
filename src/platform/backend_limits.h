#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr std::size_t kMaxRequestBytes = 256 << 10;

/// The latest version of a player's copy that the backend makes. A version is the moment of the copy's write in
/// milliseconds since 1970, or one past the version before it, and 0 when there is no copy; this bound, the largest
/// whole number that every reader of JSON keeps exactly, lies some 285,000 years ahead.
inline constexpr std::int64_t kLatestCopyVersion = (std::int64_t{1} << 53) - 1;

/// Whether the backend will read this frame. It closes the socket on one that it will not, so the client asks first.
inline bool FitsInRequest(std::string_view frame) {
  // Reading an object takes time with the square of its keys. A late game's save has about a thousand in all.
  constexpr std::ptrdiff_t kMaxKeys = 10'000;
  return frame.size() <= kMaxRequestBytes && std::ranges::count(frame, ':') <= kMaxKeys;
}

}  // namespace platform
