#include "online/upload_queue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "data/config.h"
#include "engine/time.h"
#include "framework/game.h"
#include "framework/notification_center.h"
#include "game/achievement_system.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/daily_reward_system.h"
#include "game/email_system.h"
#include "game/game.h"
#include "game/planets/planet_system.h"
#include "game/player.h"
#include "game/research/research_system.h"
#include "game/ship/ship.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "game/task_system.h"
#include "online/api.h"
#include "online/api/request.h"
#include "online/api/session.h"
#include "online/record_fields.h"
#include "platform/backend_limits.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace json = platform::json;
namespace preferences = platform::preferences;
using online::Reply;
using online::Request;
using Orvalis::Game;

namespace upload_queue {
namespace {

/// What waits: under "asked", what has changed since the write on its way was made; under "sending", that write, with
/// its name, the version that it names and what it holds. Each is {"whole", "sections", "holdings"}.
constexpr const char* kKeyUploadQueue = "Key_UploadQueue";
/// The section of a player's copy that holds the score that they left pending on a device.
constexpr const char* kKeyPendingScore = "pendingScore";
/// What the copy holds of the game, as far as this game knows: under "sections", a digest of each synced section as
/// it last reached the copy; under "player" and "version", whose copy that is and the version that it made. A record of
/// another player or version, or none, as in older games, tells nothing, and every section counts as changed.
constexpr const char* kKeyLandedSections = "Key_LandedSections";
/// How long the queue waits before it tries again a server that could not be reached, at first and at the most.
constexpr double kFirstRetrySeconds = 2;
constexpr double kLongestRetrySeconds = 30;
/// The mail whose receipts one write carries, at the most: any beyond are acknowledged by themselves, after a save.
constexpr size_t kMostMailInAWrite = 256;
/// A stored queue is a few hundred characters. A longer one was not written by the game, and is read as damaged.
constexpr size_t kLongestStoredQueue = 16 << 10;

/// The keys of the sections that the server keeps of every game, in the order of `SyncedSections`.
constexpr std::array kSyncedKeys{
    Config::KEY_D_STATISTIC,       Config::KEY_D_SHIP,         Config::KEY_D_SKILL_SYS,
    Config::KEY_D_ALIEN_SYS,       Config::KEY_D_PLAYER,       Config::KEY_D_PLANET_SYS,
    Config::KEY_D_RESEARCH_SYS,    Config::KEY_D_BUILDING_SYS, Config::KEY_D_ACHIEVEMENT_SYS,
    Config::KEY_D_DAILYREWARD_SYS, Config::KEY_D_TASK_SYS,
};

bool IsSyncedKey(std::string_view key) {
  return std::ranges::any_of(kSyncedKeys, [key](const char* synced) { return key == synced; });
}

/// The sections that the server keeps of every game.
Json SyncedSections() {
  return Json::array({
      Game::statistic->JObjOfSync(),
      Game::ship->JObjOfSync(),
      Game::skillSys->JObjOfSync(),
      Game::alienSys->JObjOfSync(),
      Game::player->JObjOfSync(),
      Game::planetSys->JObjOfSync(),
      Game::researchSys->JObjOfSync(),
      Game::buildingSys->JObjOfSync(),
      Game::achievementSys->JObjOfSync(),
      Game::dailyRewardSys->JObjOfSync(),
      Game::taskSys->JObjOfSync(),
  });
}

/// A digest of a section's contents, which tells whether it has changed.
std::string Digest(Json value) {
  // Every reading of the player stamps it with the moment, which is no change of the game.
  if (value.is_object()) value.erase("dateLastSave");
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const char byte : json::Print(value)) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

/// The digest of each of `sections`, entries of a write as `SyncedSections()` gives them, by its key.
Json Digests(const Json& sections) {
  Json digests = Json::object();
  for (const Json& section : sections)
    digests[json::GetString(section, "key")] = Digest(json::Member(section, "value"));
  return digests;
}

/// What a write holds, or what has been asked for. `mail` are the ids of the mail whose gifts it carries: the server
/// forgets them in the same step as it writes the copy.
struct Parts {
  bool whole = false;
  std::vector<std::string> sections;
  bool holdings = false;
  std::vector<int64_t> mail;

  bool Empty() const { return !whole && sections.empty() && !holdings && mail.empty(); }

  void Add(const Parts& other) {
    whole = whole || other.whole;
    holdings = holdings || other.holdings;
    for (const std::string& key : other.sections) AddSection(key);
    for (const int64_t id : other.mail) AddMail(id);
  }

  /// Only the ids that the server makes: the game takes in no mail of another, and a write names none.
  void AddMail(int64_t id) {
    if (!platform::MailId(id)) return;
    if (mail.size() < kMostMailInAWrite && std::ranges::find(mail, id) == mail.end()) mail.push_back(id);
  }

  void AddSection(const std::string& key) {
    if (std::ranges::find(sections, key) == sections.end()) sections.push_back(key);
  }

  /// A write of more than one section is a write of the whole game.
  Parts AsOneWrite() const {
    Parts write = *this;
    // A write of no one section, such as one that only acknowledges mail, goes as the whole game.
    if (write.holdings || write.sections.size() > 1 || write.sections.empty()) write.whole = true;
    if (write.whole) write.sections.clear();
    return write;
  }

  Json ToJson() const {
    Json parts = {{"whole", whole}, {"sections", sections}, {"holdings", holdings}};
    if (!mail.empty()) parts["mail"] = mail;
    return parts;
  }

  /// Only the names of synced sections are read: any other name is one that the server does not know, which would
  /// keep the write from ever landing. So what is read holds each section at most once.
  static Parts From(const Json& stored) {
    Parts parts{.whole = json::GetBool(stored, "whole"), .holdings = json::GetBool(stored, "holdings")};
    for (const Json& key : json::GetArray(stored, "sections")) {
      if (key.is_string() && IsSyncedKey(key.get_ref<const std::string&>())) parts.AddSection(key.get<std::string>());
    }
    for (const Json& id : json::GetArray(stored, "mail")) {
      if (const std::optional<int64_t> mailId = platform::MailId(id)) parts.AddMail(*mailId);
    }
    return parts;
  }
};

/// The write on its way, stored before it is sent.
struct Write {
  std::string name;
  int64_t over = 0;
  Parts parts;
};

struct Stored {
  Parts asked;
  std::optional<Write> sending;
};

/// What waits, as stored. A record that the game did not write as it stands, too long, unreadable, or with a write on
/// its way that lacks its name or version, is read as a change of the whole game: a write of the game as it is now
/// puts the copy right whatever the record held, and nothing is lost.
Stored Load() {
  if (!preferences::HasKey(kKeyUploadQueue)) return {};
  const std::string text = preferences::GetString(kKeyUploadQueue);
  const std::optional<Json> parsed = text.size() <= kLongestStoredQueue ? json::Parse(text) : std::nullopt;
  const Stored damaged{.asked = {.whole = true}};
  if (!parsed || !parsed->is_object()) return damaged;
  Stored stored{.asked = Parts::From(json::Member(*parsed, "asked"))};
  const Json& sending = json::Member(*parsed, "sending");
  if (sending.is_null()) return stored;
  const Json& name = json::Member(sending, "name");
  const Json& over = json::Member(sending, "over");
  if (!name.is_string() || name.get_ref<const std::string&>().empty() || !over.is_number_integer()) return damaged;
  Parts parts = Parts::From(sending).AsOneWrite();
  // A write of nothing, such as one whose only section is not synced, goes as the whole game under its own name.
  if (parts.Empty()) parts.whole = true;
  stored.sending = Write{name.get<std::string>(), over.get<int64_t>(), std::move(parts)};
  return stored;
}

void Store(const Stored& stored) {
  if (stored.asked.Empty() && !stored.sending) return preferences::DeleteKey(kKeyUploadQueue);
  Json queue = {{"asked", stored.asked.ToJson()}};
  if (stored.sending) {
    Json sending = stored.sending->parts.ToJson();
    sending["name"] = stored.sending->name;
    sending["over"] = stored.sending->over;
    queue["sending"] = std::move(sending);
  }
  preferences::SetString(kKeyUploadQueue, json::Print(queue));
}

/// What the run knows beside what is stored.
struct Run {
  /// Whether a write is on its way, or its sign-in.
  bool sending = false;
  /// Whether something was asked for since the last frame.
  bool pumpDue = false;
  /// When to try again a server that could not be reached, on the real clock.
  std::optional<double> retryAt;
  double retrySeconds = kFirstRetrySeconds;
  /// Counts of the changes asked for, of those in the write on its way, and of those that have reached the copy.
  uint64_t asked = 0;
  uint64_t inWrite = 0;
  uint64_t landed = 0;
  struct Waiter {
    uint64_t upTo;
    std::function<void(Outcome)> done;
  };
  std::vector<Waiter> waiters;
  int writesSent = 0;
  /// The last write made in this run, and the digests of what the last one sent held: known only for a write made in
  /// this run and sent once, since the copy may hold the first sending of a write sent again.
  std::string madeName;
  std::string sentName;
  Json sentDigests;
  bool sentKnown = false;
};

Run& TheRun() {
  static Run run;
  return run;
}

void Pump();

/// Keeps the digests of what the write `name` holds as it goes.
void NoteSent(const std::string& name, const Json& sections) {
  Run& run = TheRun();
  run.sentKnown = run.madeName == name && run.sentName != name;
  run.sentName = name;
  run.sentDigests = Digests(sections);
}

/// The record of what the copy holds, when it is of the game's player and the version that the game descends from.
Json LandedSections() {
  const Json record = json::AsObject(json::Parse(preferences::GetString(kKeyLandedSections)).value_or(Json()));
  if (json::GetString(record, "player") != API::GameOwner() ||
      json::GetInt64(record, "version") != Game::ServerDataVer()) {
    return Json::object();
  }
  return json::AsObject(json::Member(record, "sections"));
}

/// The write `name` has landed, and made `version` of the copy: the record takes in what it held, or forgets it when
/// that is not known. Before the game takes the version.
void RecordLanded(const std::string& name, int64_t version) {
  Run& run = TheRun();
  Json sections = LandedSections();
  if (run.sentName == name && run.sentKnown) {
    sections.update(run.sentDigests);
  } else if (run.sentName == name) {
    for (const auto& [key, digest] : run.sentDigests.items()) sections.erase(key);
  } else {
    sections = Json::object();
  }
  preferences::SetString(kKeyLandedSections,
                         json::Print({{"player", API::GameOwner()}, {"version", version}, {"sections", sections}}));
}

/// Whether the copy holds every synced section as the game has it now, or will once the write on its way lands.
bool CopyHoldsTheGame(const Stored& stored) {
  Json held = LandedSections();
  const Run& run = TheRun();
  if (stored.sending && stored.sending->name == run.sentName && run.sentKnown) held.update(run.sentDigests);
  const Json now = Digests(SyncedSections());
  for (const auto& [key, digest] : now.items()) {
    if (json::Member(held, key) != digest) return false;
  }
  return true;
}

/// Answers the waiters whose changes have all landed, or every waiter with a failure.
void AnswerWaiters(std::optional<Outcome> failure = std::nullopt) {
  Run& run = TheRun();
  std::vector<Run::Waiter> answered;
  std::erase_if(run.waiters, [&](Run::Waiter& waiter) {
    if (!failure && waiter.upTo > run.landed) return false;
    answered.push_back(std::move(waiter));
    return true;
  });
  for (Run::Waiter& waiter : answered) waiter.done(failure.value_or(Outcome::Uploaded));
}

/// Sends from the next frame: what is asked for within a frame goes together, and nothing is sent from inside the
/// caller's transaction, before what it records is stored.
void PumpSoon() {
  if (!Tarnwell::Game::instance) return Pump();
  TheRun().pumpDue = true;
}

void Ask(const Parts& parts) {
  {
    const preferences::Transaction together;
    Stored stored = Load();
    stored.asked.Add(parts);
    Store(stored);
  }
  ++TheRun().asked;
  PumpSoon();
}

/// Tries again later, waiting longer each time the server cannot be reached.
void RetryLater() {
  Run& run = TheRun();
  AnswerWaiters(Outcome::NotUploaded);
  if (run.retryAt) return;
  // On the real clock: the game's time may stand still meanwhile, as under a dialog that pauses play.
  run.retryAt = engine::time::RealNow() + run.retrySeconds;
  run.retrySeconds = std::min(run.retrySeconds * 2, kLongestRetrySeconds);
}

/// The request that carries the write, with the game as it is now.
Request RequestFor(const Write& write) {
  Request request = [&write] {
    if (!write.parts.whole) {
      const std::string& key = write.parts.sections.front();
      Json value;
      for (const Json& section : SyncedSections()) {
        if (json::GetString(section, "key") == key) value = json::Member(section, "value");
      }
      NoteSent(write.name, Json::array({{{"key", key}, {"value", value}}}));
      return std::move(Request::Event("UploadData", {{"Key", key}, {"Value", value}})
                           .LoggedAs("Error Saving Player Data...>>key:" + key));
    }
    Json sections = SyncedSections();
    NoteSent(write.name, sections);
    if (write.parts.holdings) {
      sections.push_back({{"key", Config::KEY_D_EMAIL_SYS}, {"value", Game::emailSys->dumpJson()}});
      if (Json pending = API::PendingScore(); !pending.is_null()) {
        sections.push_back({{"key", kKeyPendingScore}, {"value", std::move(pending)}});
      }
    }
    return Request::Event("UploadData_v2", {{"data", {{"value", std::move(sections)}}}});
  }();
  request.With("copyId", write.name).With("over", write.over);
  if (!write.parts.mail.empty()) request.With("ackMail", write.parts.mail);
  return request;
}

/// Makes the next write of what has been asked for, and stores it before it is sent.
Write NextWrite(Stored& stored) {
  if (stored.sending) return *stored.sending;
  const preferences::Transaction together;
  stored.sending = Write{online::NewWriteName(), Game::ServerDataVer(), stored.asked.AsOneWrite()};
  stored.asked = {};
  Store(stored);
  TheRun().inWrite = TheRun().asked;
  TheRun().madeName = stored.sending->name;
  return *stored.sending;
}

/// The write `name` is no longer on its way. What it held is asked for again unless it has landed.
void EndWrite(const std::string& name, bool landed) {
  const preferences::Transaction together;
  Stored stored = Load();
  if (!stored.sending || stored.sending->name != name) return;
  if (!landed) stored.asked.Add(stored.sending->parts);
  stored.sending.reset();
  Store(stored);
}

/// Whether `name` is the write on its way, rather than one of a game that the copy has replaced since.
bool IsOnItsWay(const std::string& name) {
  const Stored stored = Load();
  return stored.sending && stored.sending->name == name;
}

void Landed(const std::string& name, const Json& status) {
  if (!IsOnItsWay(name)) return Pump();
  {
    const preferences::Transaction together;
    online::NoteWriteLanded(name);
    online::TakeSaveReply(status);
    if (const auto version = online::CopyVersion(json::Member(status, Config::KEY_D_SERVER_DATA_VER))) {
      RecordLanded(name, *version);
      // The next write names the version that this one made.
      Game::SetServerDataVer(*version);
    } else {
      // A reply that tells no version that the server makes names none for the next write, which names the version
      // before and is refused until the server tells the version of this one, as the copy's own write. What the copy
      // holds is not known meanwhile.
      preferences::DeleteKey(kKeyLandedSections);
    }
    EndWrite(name, true);
  }
  Run& run = TheRun();
  run.landed = run.inWrite;
  run.retrySeconds = kFirstRetrySeconds;
  run.retryAt.reset();
  AnswerWaiters();
  Pump();
}

/// The server cannot read the write `name` as it stands, and never will: it is made anew, as the whole game under a
/// name of its own. A whole game that is refused as well is tried again later, so that nothing holds the queue.
void Remake(const std::string& name, const Reply& reply) {
  platform::log::Warning("An upload was refused as malformed, and is made anew as the whole game: {}",
                         reply.ErrorsText());
  bool wasWhole = false;
  {
    const preferences::Transaction together;
    online::NoteWriteRefused(name);
    Stored stored = Load();
    wasWhole = stored.sending && stored.sending->parts.whole;
    if (stored.sending) stored.asked.Add(stored.sending->parts);
    stored.asked.whole = true;
    stored.sending.reset();
    Store(stored);
  }
  if (wasWhole) return RetryLater();
  Pump();
}

void OnReply(const std::string& name, const std::string& playerId, const Reply& reply) {
  TheRun().sending = false;
  if (!IsOnItsWay(name)) return Pump();
  if (playerId != API::UserId()) return RetryLater();
  if (reply.Succeeded()) return Landed(name, reply.Data());

  const Json& errors = reply.Errors();
  const Json& details = json::Member(errors, "details");
  if (json::GetString(errors, "error") == "COPY_NEWER" && details.is_object()) {
    const std::string holder = json::GetString(details, "copyId");
    // The first sending of this very write landed, and its reply was lost.
    if (holder == name) return Landed(name, details);
    const int64_t refusedOver = Load().sending->over;
    online::NoteWriteRefused(name);
    // A write that the game did not make holds the copy: the server tells so, whatever version it names.
    if (!holder.empty() && !online::HoldsWrite(holder)) online::NoteCopyOvertaken();
    Json status = details;
    status["userId"] = playerId;
    online::OnSyncDataVer(status);
    EndWrite(name, false);
    // Another device's: the player has been asked which game to keep, as on the push of that write.
    if (API::CopyIsNewer()) {
      platform::log::Info("Upload refused: the server's copy is {}, ours {}", API::ServerDataVer(),
                          Game::ServerDataVer());
      return AnswerWaiters(Outcome::CopyNewer);
    }
    // The copy holds a later write of this game's own, whose reply was lost: the game descends from it, and goes on.
    if (Game::ServerDataVer() > refusedOver) return Pump();
    // The refusal told nothing that the next write could name: it waits, as for a server that can't be reached.
    platform::log::Info("Upload refused with no version to name, to be sent again later: {}", reply.ErrorsText());
    return RetryLater();
  }
  if (json::GetString(errors, "error") == "BAD_REQUEST") return Remake(name, reply);
  // Whatever else went wrong, a lost reply, a server that is not itself or a reply that cannot be read, the write is
  // sent again later under its own name, which tells the server whether it has landed meanwhile: it is never dropped.
  platform::log::Info("Upload not answered, to be sent again: {}", reply.ErrorsText());
  RetryLater();
}

void Send() {
  API::HaveAuthenticated([](bool signedIn) {
    Run& run = TheRun();
    if (!signedIn) {
      run.sending = false;
      return RetryLater();
    }
    online::NoteSignedInPlayer(API::UserId());
    Stored stored = Load();
    if (stored.asked.Empty() && !stored.sending) {
      run.sending = false;
      run.landed = run.asked;
      return AnswerWaiters();
    }
    if (!API::PlaysOwnGame() || !Game::Root().IsReady()) {
      platform::log::Info("Upload withheld: the game is {}'s, not the signed-in player's", API::GameOwner());
      run.sending = false;
      return AnswerWaiters(Outcome::NotUploaded);
    }
    // Another device wrote the copy after the one that the game descends from: the writes wait for the player's
    // choice of game, which they are asked for now if nothing has asked them yet.
    if (!stored.sending && API::CopyIsNewer()) {
      platform::log::Info("Upload withheld: the server's copy is {}, ours {}", API::ServerDataVer(),
                          Game::ServerDataVer());
      run.sending = false;
      AnswerWaiters(Outcome::CopyNewer);
      return NotificationCenter::PostEvent(Config::Notify_ServerCopyNewer);
    }
    const Write write = NextWrite(stored);
    ++run.writesSent;
    RequestFor(write).SendUngated(
        [name = write.name, playerId = API::UserId()](const Reply& reply) { OnReply(name, playerId, reply); });
  });
}

void Pump() {
  Run& run = TheRun();
  if (run.sending) return;
  const Stored stored = Load();
  if (stored.asked.Empty() && !stored.sending) {
    run.landed = run.asked;
    return AnswerWaiters();
  }
  run.sending = true;
  Send();
}

}  // namespace

void SectionChanged(const char* key) { Ask({.sections = {key}}); }

void GameChanged() { Ask({.whole = true}); }

void SendGameAway() { Ask({.whole = true, .holdings = true}); }

void KeepHoldings() {
  const preferences::Transaction together;
  Stored stored = Load();
  // A write on its way leaves them out if it is sent again. One that has landed with them is followed by a write of
  // the whole game, which takes them out of the copy, so that no other device takes them as well.
  if (stored.sending) stored.sending->parts.holdings = false;
  stored.asked.holdings = false;
  stored.asked.whole = true;
  Store(stored);
  PumpSoon();
}

void Redo() {
  const preferences::Transaction together;
  Stored stored = Load();
  if (stored.sending) stored.asked.Add(stored.sending->parts);
  stored.sending.reset();
  // The mail and the score of a switch were the player's before, and go to no one else's copy.
  stored.asked.holdings = false;
  Store(stored);
}

void AfterAll(std::function<void(Outcome)> done) {
  Run& run = TheRun();
  run.waiters.push_back({run.asked, std::move(done)});
  PumpSoon();
}

void GameLeft() {
  if (!Tarnwell::Game::instance || !Game::Root().IsReady() || API::GameOwner().empty() || API::Switching()) return;
  // The player is asked at the next start, and nothing of this game may replace the other device's meanwhile.
  if (API::CopyIsNewer()) return;
  if (!CopyHoldsTheGame(Load())) Ask({.whole = true});
  // The frames may end now, or stand still for long.
  TheRun().pumpDue = false;
  Pump();
}

void Granted(const std::function<void()>& grant, std::optional<int64_t> mail) {
  const Json before = Digests(SyncedSections());
  grant();
  Parts changed;
  if (mail) changed.AddMail(*mail);
  const Json after = Digests(SyncedSections());
  for (const auto& [key, digest] : after.items()) {
    if (json::Member(before, key) != digest) changed.AddSection(key);
  }
  if (!changed.Empty()) Ask(changed);
}

Outcome AwaitAll(double seconds) {
  if (!Tarnwell::Game::instance || !Game::Root().IsReady()) return Outcome::NotUploaded;
  // The waiter may outlive this call.
  const auto outcome = std::make_shared<std::optional<Outcome>>();
  AfterAll([outcome](Outcome answer) { *outcome = answer; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    Tick();
    if (*outcome || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    platform::Poll();
  }
  return outcome->value_or(Outcome::NotUploaded);
}

void Tick() {
  Run& run = TheRun();
  // While a retry waits, what is asked for meanwhile waits with it and goes in the retry: a server that refuses or
  // cannot be reached is not sent a write at each change.
  if (run.retryAt) {
    if (engine::time::RealNow() < *run.retryAt) return;
    run.retryAt.reset();
    run.pumpDue = false;
    return Pump();
  }
  if (std::exchange(run.pumpDue, false)) Pump();
}

void Resume() {
  Run& run = TheRun();
  run.retrySeconds = kFirstRetrySeconds;
  run.retryAt.reset();
  Pump();
}

std::vector<int64_t> MailCarried() {
  Stored stored = Load();
  if (stored.sending) stored.asked.Add(stored.sending->parts);
  return stored.asked.mail;
}

void Clear() {
  // The game that holds what that mail gave is given up before its write: the server is to hand the mail out again.
  API::ForgetMailReceipts(MailCarried());
  preferences::DeleteKey(kKeyUploadQueue);
  // What the copy held of the game before says nothing of the one that replaces it.
  preferences::DeleteKey(kKeyLandedSections);
  Run& run = TheRun();
  run.landed = run.inWrite = run.asked;
  // A reply to a write of the game before finds nothing to end.
  AnswerWaiters(Outcome::NotUploaded);
}

int WritesSent() { return TheRun().writesSent; }

}  // namespace upload_queue
