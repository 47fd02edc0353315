/*
 * Holds the player's mails, newest first, and pays out what is attached to them. A mail comes in
 * from the server's JSON or from the save, through the same parsing, and waits in the box until it
 * is read. Reading takes it out, grants its attachments and saves the game in one transaction. One
 * rule decides both whether an attachment counts and what it is worth, so a worthless one is
 * skipped when the mail is paid.
 */
#include "game/email_system.h"

#include <algorithm>
#include <array>
#include <optional>

#include "data/global.h"
#include "data/progression_tables.h"
#include "framework/notification_center.h"
#include "framework/util.h"
#include "game/aliens/alien_loot.h"
#include "game/aliens/alien_system.h"
#include "game/game.h"
#include "game/player.h"
#include "game/save_fields.h"
#include "online/upload_queue.h"
#include "platform/preferences.h"
#include "services/operate_log/operate_log_manager.h"

namespace json = platform::json;

namespace {

// The order must follow `EmailAttachment::Type`, since a name's index is cast to the type and
// back: "Science" is at 3, as is `Type::Science`.
constexpr std::array<std::string_view, 6> kTypeNames = {"None", "SC", "HC", "Science", "Alien", "Loot"};

double Amount(const EmailAttachment& attachment) { return Bounded(static_cast<double>(attachment.count)); }

// Adds to `amountHC` and `aliens` without clearing them, so the caller sets their starting values.
void Grant(const EmailAttachment& attachment, double& amountHC, std::vector<const SDAlien*>& aliens) {
  if (!attachment.Grants()) return;
  const double amount = Amount(attachment);
  switch (attachment.type) {
    case EmailAttachment::Type::SC:
      Game::player->AddCurrency(Currency::SC, amount, LogSource::Email);
      break;
    case EmailAttachment::Type::HC:
      Game::player->AddCurrency(Currency::HC, amount, LogSource::Email);
      amountHC += amount;
      break;
    case EmailAttachment::Type::Science:
      Game::player->AddCurrency(Currency::Science, amount, LogSource::Email);
      break;
    case EmailAttachment::Type::Alien:
      if (const SDAlien* alien = Game::alienDataManager.GetObjectByID(attachment.objId)) {
        Game::alienSys->FindNewAlien(alien->id, LogSource::Email);
        aliens.push_back(alien);
      }
      break;
    case EmailAttachment::Type::Loot:
      for (const SDAlien* alien : FindAliensOfLoot(attachment.objId, LogSource::Email)) {
        aliens.push_back(alien);
      }
      break;
    case EmailAttachment::Type::None:
      break;
  }
}

}  // namespace

double EmailAttachment::Pays() const {
  switch (type) {
    case Type::SC:
    case Type::HC:
    case Type::Science:
      return Amount(*this);
    case Type::Alien:
      // One alien, whatever the count: an attachment with a `count` of 5 still pays 1, as the
      // grant finds it once.
      return Game::alienDataManager.GetObjectByID(objId) ? 1 : 0;
    case Type::Loot:
      if (const SDLoot* loot = Game::lootDataManager.GetObjectByID(objId)) return double(loot->AlienCount());
      break;
    case Type::None:
      break;
  }
  return 0;
}

void EmailAttachment::loadJson(const Json& json) {
  id = json::GetInt64(json, "id", id);
  // An unknown name becomes `None`, which pays nothing, so the rest of the mail still loads.
  type = static_cast<Type>(cell::ParseMember(json::GetString(json, "type"), kTypeNames).value_or(0));
  objId = json::GetInt(json, "object_id", objId);
  count = json::GetInt64(json, "count", count);
}

Json EmailAttachment::dumpJson() {
  return {{"id", id}, {"type", kTypeNames.at(static_cast<size_t>(type))}, {"object_id", objId}, {"count", count}};
}

void Email::loadJson(const Json& json) {
  id = json::GetInt64(json, "id", id);
  useKey = json::GetBool(json, "use_key", useKey);
  title = json::GetString(json, "title", title);
  desc = json::GetString(json, "desc", desc);
  para0 = json::GetString(json, "para0", para0);
  para1 = json::GetString(json, "para1", para1);
  para2 = json::GetString(json, "para2", para2);
  sendTime = Util::DateTimeByTimestamp(json::GetInt64(json, "sendTime"));
  attachments.clear();
  for (const Json& entry : json::GetArray(json, "attachments")) attachments.emplace_back().loadJson(entry);
}

Json Email::dumpJson() {
  Json entries = Json::array();
  for (EmailAttachment& attachment : attachments) entries.push_back(attachment.dumpJson());
  return {{"id", id},
          {"use_key", useKey},
          {"title", title},
          {"desc", desc},
          {"para0", para0},
          {"para1", para1},
          {"para2", para2},
          {"sendTime", Util::TimestampByDateTime(sendTime)},
          {"attachments", std::move(entries)}};
}

void EmailSystem::AddEmail(Email email) {
  // The server may repeat a mail that this game holds but has not acknowledged yet.
  if (email.id != 0 && std::ranges::any_of(emails, [&email](const auto& held) { return held->id == email.id; })) return;
  // A copy of the pointer, not a reference: the sort below moves the elements, and a reference
  // could then name another mail in the log.
  const auto added = emails.emplace_back(std::make_shared<Email>(std::move(email)));
  // Stable, so among mails sent at the same time the one added first stays ahead.
  std::ranges::stable_sort(emails, std::greater(), &Email::sendTime);
  OperateLogManager::Instance().LogReceiveEmail(std::to_string(added->id), added->sendTime);
}

void EmailSystem::ReadEmail(std::shared_ptr<Email> email, double& amountHC, std::vector<const SDAlien*>& aliens) {
  // Compares pointers, so `email` must be the object the box holds, not an equal copy. Taking it
  // out first means a second call with it grants nothing, and the save below no longer contains
  // it. The by-value parameter keeps the mail alive for the grant.
  if (std::erase(emails, email) > 0) {
    // The save holds the gift before anything is sent, and the write that takes it to the copy acknowledges the mail:
    // a device lost at any moment pays it once, and so does any other that the player logs in on.
    const platform::preferences::Transaction together;
    // Id 0 stands for a mail without an id, for which there is nothing to acknowledge.
    upload_queue::Granted(
        [&] {
          for (const EmailAttachment& attachment : email->attachments) Grant(attachment, amountHC, aliens);
        },
        email->id != 0 ? std::optional(email->id) : std::nullopt);
    Game::SaveData();
    OperateLogManager::Instance().LogReadEmail(std::to_string(email->id), email->sendTime);
  }
  // Sent even when the mail was no longer in the box, and after the transaction has gone out of
  // scope.
  NotificationCenter::PostEvent(Notify_EmailSystemHaveReadEmail, this);
}

void EmailSystem::loadJson(const Json& json) {
  if (json.is_null()) return;
  emails.clear();
  // Not sorted again: the order is the one in which the box was saved.
  for (const Json& entry : json::GetArray(json, "emails"))
    emails.emplace_back(std::make_shared<Email>())->loadJson(entry);
}

Json EmailSystem::dumpJson() {
  // A mail that the game takes in is kept in under 40 KiB (`platform::MailFits`), so whatever the tables say, the box
  // takes no more than 4 MiB of the saved game, which is read up to 8 MiB.
  constexpr int kMostKept = 100;
  const int most = std::clamp(Global::MAIL_MAX_MAILS, 0, kMostKept);
  // Cuts the box in memory too, not just the document, and from the end, where the oldest are.
  // With a table value of 250 and 130 mails held, `most` is 100 and the 30 oldest go; a negative
  // value counts as 0 and empties the box.
  if (std::cmp_greater(emails.size(), most)) emails.resize(most);
  return {{"emails", DumpEach(emails)}};
}
