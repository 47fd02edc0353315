#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/json.h"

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

/// The longest player id that the backend makes: it makes them of 24 hexadecimal digits. The device keeps the id in
/// several small records (whose game it holds, the receipts of its mail, the answer to "Choose your game"), which are
/// sized for it, so a sign-in that names a longer one is refused.
inline constexpr std::size_t kLongestPlayerId = 24;

/// The mail ids that the backend makes lie within these, and a game takes in no other: whole numbers that every JSON
/// reader holds exactly, as the game's stored records and the server's database do.
inline constexpr int64_t kLeastMailId = 1;
inline constexpr int64_t kGreatestMailId = int64_t{1} << 53;

/// The id, when `id` is a whole number within those bounds; text, a fraction or a number beyond them gives nothing.
inline std::optional<int64_t> MailId(const Json& id) {
  if (id.is_number_unsigned()) {
    const uint64_t value = id.get<uint64_t>();
    if (value < uint64_t{kLeastMailId} || value > uint64_t{kGreatestMailId}) return std::nullopt;
    return static_cast<int64_t>(value);
  }
  if (!id.is_number_integer()) return std::nullopt;
  const int64_t value = id.get<int64_t>();
  if (value < kLeastMailId || value > kGreatestMailId) return std::nullopt;
  return value;
}

/// The longest mail, as JSON text, that the backend takes in, stores and sends, and so the longest that a game takes
/// in; and the most attachments that one carries. A game keeps a mail in its saved game in much the same text, and with
/// no more than some 100 characters for each attachment and 300 for the rest beside it: under 40 KiB in all.
inline constexpr std::size_t kLongestMail = 32 << 10;
inline constexpr std::size_t kMostMailAttachments = 64;

/// Whether the backend sends the mail `mail`, and a game takes it in: no longer, and with no more attachments, than
/// the bounds above.
inline bool MailFits(const Json& mail) {
  const Json& attachments = json::Member(mail, "attachments");
  if (attachments.is_array() && attachments.size() > kMostMailAttachments) return false;
  return json::Print(mail).size() <= kLongestMail;
}

}  // namespace platform
