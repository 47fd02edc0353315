/*
 * Gives handlers checked access to the fields of one request, where a failed check throws a
 * refusal and so ends the handler.
 */
#include "server/call.h"

#include <algorithm>

namespace server {
namespace {

constexpr size_t kMaxTagBytes = 128;

}  // namespace

Call::Call(World& world, ConnectionId connection, const Json& request)
    : world(world),
      store(world.store),
      rules(world.rules),
      connection(connection),
      player(world.sessions.PlayerOn(connection)),
      request(request) {}

const Json& Call::Field(std::string_view name) const {
  // An event carries its fields under `attributes`, so a handler names a field the same way for
  // every kind of request.
  return json::Member(json::Member(request, "kind") == "event" ? json::Member(request, "attributes") : request, name);
}

std::string Call::Text(std::string_view name, LengthRule length) const {
  Require(Field(name).is_string(), refusal::kBadRequest);
  const std::string text = Field(name);
  // Taken as unsigned, since the bytes of a letter such as é are negative where `char` is signed,
  // and would pass for control characters.
  const bool hasControl = std::ranges::any_of(text, [](unsigned char c) { return c < ' ' && c != '\n' && c != '\t'; });
  Require(!hasControl && length.Allows(text), refusal::kBadText);
  return text;
}

int64_t Call::Integer(std::string_view name) const {
  Require(Field(name).is_number_integer(), refusal::kBadRequest);
  return json::AsInt64(Field(name));
}

const Json& Call::Object(std::string_view name) const {
  Require(Field(name).is_object(), refusal::kBadRequest);
  return Field(name);
}

std::string Call::Tag(std::string_view name) const {
  std::string tag = json::GetString(request, name);
  Require(tag.size() <= kMaxTagBytes, refusal::kTooLarge);
  return tag;
}

Json Call::Offload(std::function<Handler()> slowWork) {
  // Only stored here. The empty result is no answer yet: that comes from the handler which
  // `slowWork` gives.
  offloaded = std::move(slowWork);
  return {};
}

}  // namespace server
