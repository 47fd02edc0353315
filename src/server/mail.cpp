#include "platform/random.h"
#include "server/features.h"

namespace server::mail {
namespace {

/// The rest comes with later sign-ins. The game's mailbox holds no more than this.
constexpr int kMaxPushedAtOnce = 30;

/// Random, since a game may hold mail from several servers; and small enough for any JSON reader to keep it exact.
int64_t NewId() {
  constexpr uint32_t kHalf = 1 << 24;
  return (platform::random::SecureBelow(kHalf) + int64_t{1}) * kHalf + platform::random::SecureBelow(kHalf);
}

Json Message(const Json& mail) { return ScriptMessage("Email", {{"mailId", mail["id"]}, {"email", mail}}); }

}  // namespace

Json Acknowledge(Call& call) {
  call.store.Run("DELETE FROM mail WHERE id = ? AND player = ?", {json::AsInt64(call.Field("mailId")), call.player});
  return {};
}

Json Leave(Store& store, const std::string& player, Json mail, int64_t now) {
  mail["id"] = NewId();
  mail["sendTime"] = now;
  store.Run("INSERT INTO mail VALUES (?, ?, ?, ?)", {mail["id"], player, now, json::Print(mail)});
  return Message(mail);
}

std::vector<Json> Waiting(Store& store, const std::string& player) {
  std::vector<Json> messages;
  for (const Json& row :
       store.Rows("SELECT mail FROM mail WHERE player = ? ORDER BY sentAt LIMIT ?", {player, kMaxPushedAtOnce})) {
    messages.push_back(Message(json::Parse(json::GetString(row, "mail")).value()));
  }
  return messages;
}

}  // namespace server::mail
