#include <stdexcept>

#include "platform/backend_limits.h"
#include "platform/random.h"
#include "server/features.h"

namespace server::mail {
namespace {

/// The rest comes with later sign-ins. The game's mailbox holds no more than this.
constexpr int kMaxPushedAtOnce = 30;
/// A write carries the receipts of the mail read since the write before, which a game holds no more of than this.
constexpr size_t kMostAcknowledgedByAWrite = 256;

/// Random, since a game may hold mail from several servers; and small enough for any JSON reader to keep it exact.
int64_t NewId() {
  constexpr uint32_t kHalf = 1 << 24;
  static_assert(int64_t{kHalf} >= platform::kLeastMailId &&
                int64_t{kHalf} * kHalf + kHalf - 1 <= platform::kGreatestMailId);
  return (platform::random::SecureBelow(kHalf) + int64_t{1}) * kHalf + platform::random::SecureBelow(kHalf);
}

static_assert(platform::kLongestMail == 32 << 10 && platform::kMostMailAttachments == 64, "as kTooLong says");

Json Message(const Json& mail) { return ScriptMessage("Email", {{"mailId", mail["id"]}, {"email", mail}}); }

}  // namespace

Json Acknowledge(Call& call) {
  call.store.Run("DELETE FROM mail WHERE id = ? AND player = ?", {json::AsInt64(call.Field("mailId")), call.player});
  return {};
}

void AcknowledgeWithWrite(Call& call) {
  const Json& ids = json::Member(call.request, "ackMail");
  if (ids.is_null()) return;
  Require(ids.is_array() && ids.size() <= kMostAcknowledgedByAWrite, refusal::kBadRequest);
  for (const Json& id : ids) {
    Require(id.is_number_integer(), refusal::kBadRequest);
    call.store.Run("DELETE FROM mail WHERE id = ? AND player = ?", {json::AsInt64(id), call.player});
  }
}

Json Leave(Store& store, const std::string& player, Json mail, int64_t now) {
  mail["id"] = NewId();
  mail["sendTime"] = now;
  if (!platform::MailFits(mail)) throw std::runtime_error(kTooLong);
  store.Run("INSERT INTO mail VALUES (?, ?, ?, ?)", {mail["id"], player, now, json::Print(mail)});
  return Message(mail);
}

std::vector<Json> Waiting(Store& store, const std::string& player) {
  std::vector<Json> messages;
  // Mail that a game would not take in is not sent, as a folder of an older server may hold: it would come again at
  // every sign-in, and keep the mail behind it from coming.
  constexpr const char* kFitting = R"(
      SELECT mail FROM mail
      WHERE player = ? AND length(CAST(mail AS BLOB)) <= ? AND ifnull(json_array_length(mail, '$.attachments'), 0) <= ?
      ORDER BY sentAt LIMIT ?)";
  for (const Json& row : store.Rows(kFitting, {player, int64_t{platform::kLongestMail},
                                               int64_t{platform::kMostMailAttachments}, kMaxPushedAtOnce})) {
    messages.push_back(Message(json::Parse(json::GetString(row, "mail")).value()));
  }
  return messages;
}

}  // namespace server::mail
