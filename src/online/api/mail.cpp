// Mail is neither lost nor delivered twice: the server repeats it at each sign-in until it is acknowledged, it is
// acknowledged only once a save of its player's own game holds it, and a repeat of one that a save holds is dropped.
// A mail whose gift is read is acknowledged by the write that takes the gift to the copy, in one step with it, and by
// itself only once that write has landed. While a switch to another player is under way nothing is acknowledged, and
// mail for a player whose game is not on the device waits in memory for their game: in both cases the server keeps it
// meanwhile. Only a mail whose id is one that the server makes, that fits in a saved game and that the game does not
// hold already is taken in: any other is neither paid nor acknowledged, and stays with the server.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config.h"
#include "framework/notification_center.h"
#include "game/email_system.h"
#include "game/game.h"
#include "online/api.h"
#include "online/api/request.h"
#include "online/api/session.h"
#include "online/upload_queue.h"
#include "platform/backend_client.h"
#include "platform/backend_limits.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace json = platform::json;
namespace preferences = platform::preferences;

namespace {

/// The receipts of the mail that a save holds, until the server has confirmed that it knows.
constexpr const char* kKeySavedMail = "Key_SavedMail";

Json SavedReceipts() { return json::AsArray(json::Parse(preferences::GetString(kKeySavedMail)).value_or(Json())); }

void StoreReceipts(const Json& receipts) { preferences::SetString(kKeySavedMail, json::Print(receipts)); }

void ForgetReceipt(const Json& receipt) {
  Json receipts = SavedReceipts();
  receipts.erase(std::remove(receipts.begin(), receipts.end(), receipt), receipts.end());
  StoreReceipts(receipts);
}

void SendReceipts() {
  if (!platform::Backend().Authenticated()) return;
  const std::vector<int64_t> carried = upload_queue::MailCarried();
  for (const Json& receipt : SavedReceipts()) {
    if (json::GetString(receipt, "userId") != API::UserId()) continue;
    if (std::ranges::find(carried, json::GetInt64(receipt, "mailId")) != carried.end()) continue;
    online::Request("mail.ack").With("mailId", json::Member(receipt, "mailId")).Send([receipt](const auto& reply) {
      if (reply.Succeeded()) ForgetReceipt(receipt);
    });
  }
}

/// Whether the game has taken in the mail of `receipt` already, for that player: its receipt is saved or waits for a
/// save, the write on its way carries its gift, or it waits for the player's game.
bool TookIn(const Json& receipt) {
  const auto sameMail = [&receipt](const Json& held) {
    return json::Member(held, "userId") == receipt["userId"] && json::Member(held, "mailId") == receipt["mailId"];
  };
  const online::Session& session = online::CurrentSession();
  if (std::ranges::any_of(SavedReceipts(), sameMail) || std::ranges::any_of(session.unsavedMail, sameMail) ||
      std::ranges::any_of(session.heldMail, sameMail)) {
    return true;
  }
  // A write carries the gifts of the game's own player.
  if (!API::PlaysOwnGame()) return false;
  const std::vector<int64_t> carried = upload_queue::MailCarried();
  return std::ranges::find(carried, json::GetInt64(receipt, "mailId")) != carried.end();
}

/// Whether the mailbox holds a mail of that id, as one that came in a copy does.
bool InTheBox(int64_t id) {
  return Game::emailSys &&
         std::ranges::any_of(Game::emailSys->emails, [id](const auto& held) { return held->id == id; });
}

}  // namespace

void online::OnMail(const Json& data) {
  if (!json::Has(data, "email")) return;
  const Json& email = json::Member(data, "email");
  const std::optional<int64_t> id = platform::MailId(json::Member(data, "mailId"));
  // A mail that is not taken in is neither paid nor acknowledged, and stays with the server.
  if (!id || json::Member(email, "id") != *id || !email.is_object()) {
    platform::log::Info("A mail whose id the server does not make was left with it: {}",
                        json::Print(json::Member(data, "mailId")).substr(0, 40));
    return;
  }
  if (!platform::MailFits(email)) {
    platform::log::Info("A mail {} longer than a saved game keeps was left with the server", *id);
    return;
  }
  const Json receipt = {{"userId", API::UserId()}, {"mailId", *id}};
  if (TookIn(receipt)) return;

  if (!API::PlaysOwnGame()) {
    // Another player's game is on the device until the download of this player's game replaces it.
    CurrentSession().heldMail.push_back({{"userId", receipt["userId"]}, {"mailId", *id}, {"email", email}});
    return;
  }
  // A mail that the box holds already, from a copy, is not added again; the save that holds it acknowledges it.
  if (!InTheBox(*id)) NotificationCenter::PostEvent(Config::Notify_ReceiveEmail, json::Print(email));
  CurrentSession().unsavedMail.push_back(receipt);
}

void API::ReleaseHeldMail() {
  online::Session& session = online::CurrentSession();
  // What came for the player who left and no save acknowledged stays with the server for them.
  Json& unsaved = session.unsavedMail;
  unsaved.erase(std::remove_if(unsaved.begin(), unsaved.end(),
                               [](const Json& receipt) { return json::GetString(receipt, "userId") != API::UserId(); }),
                unsaved.end());
  for (Json& mail : std::exchange(session.heldMail, Json::array())) {
    if (json::GetString(mail, "userId") != API::UserId()) continue;
    NotificationCenter::PostEvent(Config::Notify_ReceiveEmail, json::Print(json::Member(mail, "email")));
    session.unsavedMail.push_back({{"userId", mail["userId"]}, {"mailId", mail["mailId"]}});
  }
}

void API::ForgetMailReceipts(const std::vector<int64_t>& mailIds) {
  if (mailIds.empty()) return;
  Json receipts = SavedReceipts();
  receipts.erase(std::remove_if(receipts.begin(), receipts.end(),
                                [&mailIds](const Json& receipt) {
                                  return std::ranges::find(mailIds, json::GetInt64(receipt, "mailId")) != mailIds.end();
                                }),
                 receipts.end());
  StoreReceipts(receipts);
}

void API::AcknowledgeSavedMail() {
  // The game that holds the mail may be about to be replaced, or may be another player's.
  if (Switching() || !PlaysOwnGame()) return;
  Json& unsaved = online::CurrentSession().unsavedMail;
  if (!unsaved.empty()) {
    Json receipts = SavedReceipts();
    receipts.insert(receipts.end(), unsaved.begin(), unsaved.end());
    StoreReceipts(receipts);
    unsaved.clear();
  }
  // The save reaches the disk only when the caller's transaction ends.
  if (!SavedReceipts().empty()) platform::Post(SendReceipts);
}
