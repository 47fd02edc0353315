/*
 * Splits tagged text into plain text and colour spans in one pass from left to right, with a stack
 * for nesting. "a<color=#ff0000>b</color>c" gives "abc" and a span from 1 to 2.
 */
#include "engine/drawing/color_tags.h"

#include <charconv>
#include <optional>

#include "platform/text.h"

namespace engine {
namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
/// A bracket and the invisible word joiner.
constexpr std::string_view kInertBracket = "<\u2060";

/// Takes an opening tag off the front of `text` and gives its colour.
std::optional<uint32_t> TakeOpeningTag(std::string_view& text) {
  if (!text.starts_with(kOpening)) return {};
  const std::string_view rest = text.substr(kOpening.size());
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, 16);
  const size_t digits = end - rest.data();
  // The parse stops at the first character that is not a hex digit, so the count rejects short and
  // long numbers alike.
  if (error != std::errc{} || (digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return {};
  text = rest.substr(digits + 1);
  // Six digits get a full alpha: ff8000 becomes 0xff8000ff.
  return digits == 6 ? value << 8 | 0xff : value;
}

}  // namespace

TaggedText TaggedText::Parse(std::string_view text) {
  TaggedText result;
  // Holds indices, since the spans may move as their vector grows.
  std::vector<size_t> open;
  while (!text.empty()) {
    if (const auto rgba = TakeOpeningTag(text)) {
      open.push_back(result.spans.size());
      result.spans.push_back({.begin = result.plain.size(), .rgba = *rgba});
    } else if (!open.empty() && text.starts_with(kClosing)) {
      result.spans[open.back()].end = result.plain.size();
      open.pop_back();
      text.remove_prefix(kClosing.size());
    } else if (text.starts_with(kInertBracket)) {
      result.plain += '<';
      text.remove_prefix(kInertBracket.size());
    } else {
      result.plain += text.front();
      text.remove_prefix(1);
    }
  }
  // A tag that is never closed colours the rest.
  for (size_t unclosed : open) result.spans[unclosed].end = result.plain.size();
  return result;
}

std::string NeutraliseTags(std::string_view text) { return platform::Replace(text, "<", kInertBracket); }

}  // namespace engine
