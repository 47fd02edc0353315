/*
 * Keeps the model of the player's own clan in step with the backend. Requests go out through the
 * API, and a reply that carries a clan passes through loadJson, which also derives the player's
 * own entry and the speed multiplier from it. Two wrappers cover the common endings: EnterClanThen
 * loads a newly entered clan and resets the chat, while RefetchThen fetches the clan again after a
 * change. The model is updated before the caller's callback runs, so callbacks can read the new
 * state.
 */
#include "clan/clan_system.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/config.h"
#include "data/guild_tables.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "game/statistic.h"
#include "online/upload_queue.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/log.h"

namespace {

// Timestamps are UTC in milliseconds since the Unix epoch. The comparison is strict: a moment
// equal to now has not passed yet, while a timestamp of 0 has.
bool HasPassed(int64_t timestamp) { return platform::clock::UtcNow().ToUnixMilliseconds() > timestamp; }

/// The server checks the planet limits against its copy of the statistics, which may be several planets behind: `then`
/// asks once the copy has them, or once they could not be sent.
void AfterReportingProgress(std::function<void()> then) {
  // The sync has to come before the wait, or `then` could run without the newest figures having
  // been sent.
  Game::statistic->SyncDataToServer();
  upload_queue::AfterAll([then = std::move(then)](upload_queue::Outcome /*outcome*/) { then(); });
}

void LogClan(Json clan) {
  // The parameter is a copy, so the password is removed from the log line and not from the
  // caller's reply. A player without a clan gives null, which has no key to erase.
  if (clan.is_object()) clan.erase("password");
  platform::log::Info("Own clan: {}", platform::json::Print(clan));
}

}  // namespace

ClanSystem::ClanSystem() {
  NotificationCenter::AddEventListener(Config::Notify_ClanNewChatMessage, this,
                                       [this](const std::any& obj) { OnNotifyNewClanChatMessage(obj); });
}

ClanSystem::~ClanSystem() { NotificationCenter::RemoveEventListener(Config::Notify_ClanNewChatMessage, this); }

void ClanSystem::loadJson(const Json& json) {
  if (json.is_null()) return ForgetClan();
  selfClan.loadJson(json);
  // This needs the members loaded just above. The result is null if the player is not among them,
  // and SelfRole then answers Member.
  _selfShortInfo = FindMember(API::UserId());
  const SDGuildLevel* level = Game::GuildLevelManager.GetObjectByID(static_cast<int>(selfClan.level));
  // A level missing from the table gives the neutral factor 1, as does having no clan.
  _multiplier = HaveJoinedClan() && level ? level->SpeedMultiplier : 1;
}

Json ClanSystem::dumpJson() { return selfClan.dumpJson(); }

void ClanSystem::ResetData() {
  selfClan.ResetData();
  ForgetMembership();
  ResetChatList();
}

// The chat list stays; EnterClanThen resets it when the next clan is entered.
void ClanSystem::ForgetClan() {
  selfClan = {};
  ForgetMembership();
}

void ClanSystem::ForgetMembership() {
  // A fresh, empty entry and not null, so SelfShortInfo can be read without a clan. Code that
  // still holds the old entry keeps it unchanged.
  _selfShortInfo = std::make_shared<PlayerShortInfo>();
  _multiplier = 1;
}

std::shared_ptr<PlayerShortInfo> ClanSystem::FindMember(const std::string& playerId) const {
  // The projection reads the id through each shared_ptr, so the list must not contain null
  // entries. The result shares the entry with the list: a write through it changes selfClan.
  const auto member = std::ranges::find(selfClan.members, playerId, &PlayerShortInfo::id);
  return member == selfClan.members.end() ? nullptr : *member;
}

EClanRole ClanSystem::SelfRole() const { return _selfShortInfo ? _selfShortInfo->clan.Role() : EClanRole::Member; }

bool ClanSystem::HaveRight(SDGuildRight::Right right) const {
  if (IsOwner()) return Game::GuildRightManager.HaveRightForOwner(right);
  if (IsElder()) return Game::GuildRightManager.HaveRightForElder(right);
  return Game::GuildRightManager.HaveRightForMember(right);
}

bool ClanSystem::IsOpenning4ClanTask() const {
  return HaveJoinedClan() && HasPassed(selfClan.TimeStampNextUpgradeBegin);
}

bool ClanSystem::CanFreeChannel() const {
  return IsOpenning4ClanTask() && _selfShortInfo && HasPassed(_selfShortInfo->clan.TimeStampNextFreeTask);
}

const SDGuildCapacity* ClanSystem::NextCapacity() const {
  return Game::guildCapacityDataManager.NextCapacityByCurCapacity(static_cast<int>(selfClan.maxMembers));
}

bool ClanSystem::HaveBoughtBadge(const SDGuildBadge& badge) const {
  // Free badges count as owned without being listed in iconOwn.
  return badge.price == 0 || std::ranges::count(selfClan.iconOwn, badge.id) > 0;
}

API::DoneWithClan ClanSystem::EnterClanThen(API::DoneWithError done) {
  return [this, done = std::move(done)](bool success, const Json& clan, const std::string& error) {
    if (success) {
      loadJson(clan);
      // The list may still hold the messages of a former clan.
      ResetChatList();
    }
    done(success, error);
  };
}

API::DoneWithError ClanSystem::RefetchThen(API::DoneWithError done) {
  return [this, done = std::move(done)](bool success, const std::string& error) {
    if (!success) return done(false, error);
    // The operation itself has succeeded by now, so `done` gets true even when the fetch fails;
    // the fetch error is passed along and the model keeps its earlier state.
    GetSelfClan([done](bool /*fetched*/, const std::string& fetchError) { done(true, fetchError); });
  };
}

void ClanSystem::GetSelfClan(API::DoneWithError done) {
  API::ClanGetSelf([this, done = std::move(done)](bool success, const Json& clan, const std::string& error) {
    if (success) {
      loadJson(clan);
      LogClan(clan);
    }
    done(success, error);
  });
}

void ClanSystem::CreateClan(const std::string& name, const std::string& desc, int iconId, bool isPrivate,
                            const std::string& password, API::DoneWithError done) {
  // The request waits for the uploads, by which time the caller's strings may be gone; [=] copies
  // them, although the parameters are references. `done` is moved out of the closure, which may
  // therefore run only once.
  AfterReportingProgress([=, this, done = std::move(done)]() mutable {
    API::ClanCreateRequest(name, desc, iconId, isPrivate, password, EnterClanThen(std::move(done)));
  });
}

void ClanSystem::EditClan(const std::string& name, const std::string& desc, int iconId, bool isPrivate,
                          const std::string& password, API::DoneWithError done) {
  API::ClanUpdateRequest(selfClan.teamId, name, desc, iconId, isPrivate, password,
                         [this, done = std::move(done)](bool success, const Json& clan, const std::string& error) {
                           // It is still the same clan, so the chat is left alone, unlike in
                           // EnterClanThen.
                           if (success) loadJson(clan);
                           done(success, error);
                         });
}

void ClanSystem::JoinClan(const std::string& clanId, const std::string& password, API::DoneWithError done) {
  AfterReportingProgress([=, this, done = std::move(done)]() mutable {
    API::ClanJoinRequest("", clanId, password, EnterClanThen(std::move(done)));
  });
}

void ClanSystem::LeaveClan(API::Done done) {
  API::ClanLeaveRequest(selfClan.teamId, [this, done = std::move(done)](bool success) {
    if (success) ForgetClan();
    if (done) done(success);
  });
}

void ClanSystem::DropClan(API::Done done) {
  // The default argument lets this serve both as the direct refusal below and as the DoneWithError
  // that RefetchThen expects.
  const auto answer = [done = std::move(done)](bool success, const std::string& /*error*/ = {}) {
    if (done) done(success);
  };
  if (!IsOwner()) return answer(false);
  // The model is not cleared here: the refetch does it, when loadJson receives null for a player
  // without a clan.
  API::ClanDropRequest(selfClan.teamId, [then = RefetchThen(answer)](bool success, const Json&) { then(success, ""); });
}

void ClanSystem::KickOutMember(const PlayerShortInfo& psi, API::DoneWithError done) {
  API::ClanKickOutRequest(psi.clan.teamId, psi.id,
                          [this, id = psi.id, done = std::move(done)](bool success, const std::string& error) {
                            if (success) {
                              // The id was copied because `psi` may be gone when the reply
                              // arrives. If the member has already left the list, FindMember gives
                              // null and no entry matches.
                              std::erase(selfClan.members, FindMember(id));
                              platform::log::Info("Removed {} from the clan", id);
                            }
                            done(success, error);
                          });
}

void ClanSystem::ChangeMemberRole(const PlayerShortInfo& psi, EClanRole newRole, API::DoneWithError done) {
  const int role = static_cast<int>(newRole);
  API::ClanChangeMemberRole(psi.clan.teamId, psi.id, role,
                            [this, id = psi.id, role, done = std::move(done)](bool success, const std::string& error) {
                              // The member is looked up when the reply arrives, as a fetch in
                              // between may have replaced the whole list.
                              if (const auto member = FindMember(id); success && member) member->clan.role = role;
                              done(success, error);
                            });
}

void ClanSystem::TransferOwner(const PlayerShortInfo& newOwner, API::DoneWithError done) {
  // The player's own role changes as well, and loading the clan again updates both entries and
  // _selfShortInfo.
  API::ClanTransferOwner(selfClan.teamId, newOwner.id, RefetchThen(std::move(done)));
}

void ClanSystem::ExpandMaxMembers(API::DoneWithError done) {
  const SDGuildCapacity* next = NextCapacity();
  if (!next || selfClan.maxMembers >= Game::guildCapacityDataManager.MaxCapacity()->count) {
    // At the limit the callback runs at once, without a request, and the error is a text key.
    return done(false, "TEXT_GUILD_EXPAND_IS_MAX");
  }
  API::ClanExpandMaxMembers(selfClan.teamId, next->id, std::move(done));
}

void ClanSystem::UploadTaskScore(int clickTims, API::DoneWithError done) {
  API::ClanCompleteTask(selfClan.teamId, clickTims, RefetchThen(std::move(done)));
}
