#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/json_persistable.h"
#include "platform/date_time.h"

class SDAlien;

/// Something that reading a mail grants.
class EmailAttachment final : public IJsonPersistable {
 public:
  enum class Type { None = 0, SC, HC, Science, Alien, Loot };

  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// Whether reading the mail gives anything for it: a positive amount of a currency, an alien that the table knows,
  /// or a row of the loot table that draws aliens. The others are skipped, and the mail shows none of them.
  bool Grants() const { return Pays() > 0; }
  /// What reading the mail gives for it: the amount of a currency, or the number of aliens, whatever `count` says.
  double Pays() const;

  int64_t id = 0;
  Type type = Type::None;
  /// The alien or the loot row.
  int objId = 0;
  /// The amount of a currency.
  int64_t count = 0;
};

/// A mail from the backend. The server's message and the saved game hold it in the same form.
class Email final : public IJsonPersistable {
 public:
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  int64_t id = 0;
  /// Whether `title` and `desc` are text keys. The three parameters then fill the places in the text of `desc`.
  bool useKey = false;
  std::string title;
  std::string desc;
  std::string para0;
  std::string para1;
  std::string para2;
  DateTime sendTime = DateTime::UnixEpoch();
  std::vector<EmailAttachment> attachments;
};

/// The mailbox. A mail stays until it is read, or until a save finds it beyond the newest Global::MAIL_MAX_MAILS (and
/// never beyond the newest 100).
class EmailSystem final : public IJsonPersistable {
 public:
  /// Payload: `EmailSystem*`.
  static constexpr const char* Notify_EmailSystemHaveReadEmail = "Notify_EmailSystemHaveReadEmail";

  /// A mail whose id is already in the box is not added again.
  void AddEmail(Email email);
  /// Grants the attachments and removes the mail. The Gems are added to `amountHC` and the aliens to `aliens`. A mail
  /// that is no longer in the box grants nothing.
  void ReadEmail(std::shared_ptr<Email> email, double& amountHC, std::vector<const SDAlien*>& aliens);
  /// The newest mail; null when there is none.
  std::shared_ptr<Email> NextEmail() const { return emails.empty() ? nullptr : emails.front(); }
  bool HaveEmails() const { return !emails.empty(); }

  void ResetData() { emails.clear(); }
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// Newest first.
  std::vector<std::shared_ptr<Email>> emails;
};
