/*
 * Holds the latest invite record and works out which reward can be claimed next. Each request
 * passes its reply to loadJson before running the caller's callback, so the callback already sees
 * what the reply brought. loadJson derives the flag behind CanGetReward from NextCanGetRewardInfo,
 * so the two agree after each record that is not null.
 */
#include "online/social_system.h"

#include <algorithm>
#include <utility>

#include "data/global.h"
#include "game/game.h"
#include "game/statistic.h"
#include "online/api.h"
#include "online/record_fields.h"
#include "platform/json.h"

using online::Read;

namespace {

// loadJson does not read isInviter, so it is set here from the player's place in the record.
SocialPlayerInfo ReadPlayer(const Json& json, bool isInviter) {
  SocialPlayerInfo player;
  player.loadJson(json);
  player.isInviter = isInviter;
  return player;
}

}  // namespace

void SocialPlayerInfo::loadJson(const Json& json) {
  Read(json, "playerId", playerId);
  Read(json, "displayName", displayName);
  Read(json, "getReward", getReward);
}

Json SocialPlayerInfo::dumpJson() {
  return {{"playerId", playerId}, {"displayName", displayName}, {"getReward", getReward}};
}

void SocialSystem::loadJson(const Json& json) {
  // A null record leaves everything as it was, the reward flag included, so the callbacks can pass
  // theirs on before looking at the error.
  if (json.is_null()) return;
  Read(json, "inviteCode", inviteCode);
  whoInviteMe = ReadPlayer(platform::json::Member(json, "whoInviteMe"), true);
  // Without this, each reply would append its players to those of the one before.
  haveInvited.clear();
  for (const Json& invited : platform::json::GetArray(json, "haveInvited")) {
    haveInvited.push_back(ReadPlayer(invited, false));
  }
  // Must come last, as it searches the two fields filled above. It replaces whatever
  // SetHaveInviteFriendReward had set.
  m_CanGetReward = NextCanGetRewardInfo().has_value();
}

Json SocialSystem::dumpJson() {
  Json invited = Json::array();
  for (SocialPlayerInfo& player : haveInvited) invited.push_back(player.dumpJson());
  return {{"inviteCode", inviteCode}, {"whoInviteMe", whoInviteMe.dumpJson()}, {"haveInvited", invited}};
}

void SocialSystem::GetInviteInfo(std::function<void(bool)> done) {
  API::SocialGetInviteInfo([this, done = std::move(done)](const Json& record, const std::string& error) {
    loadJson(record);
    done(error.empty());
  });
}

void SocialSystem::AcceptInviteByCode(const std::string& code, std::function<void(const std::string&)> done) {
  API::SocialAcceptInvite(code, [this, done = std::move(done)](const Json& record, const std::string& error) {
    loadJson(record);
    done(error);
  });
}

void SocialSystem::GetInviteReward(const SocialPlayerInfo& pInfo, std::function<void(bool)> done) {
  // Two players may have invited each other, so the id alone does not say which reward is meant.
  API::SocialGetInviteReward(pInfo.playerId, !pInfo.isInviter,
                             [this, done = std::move(done)](const Json& record, const std::string& error) {
                               loadJson(record);
                               done(error.empty());
                             });
}

// Returns a copy, which outlasts the next reload of haveInvited. With the inviter's reward claimed
// and getReward of true, false, false in the list, it gives the second player.
std::optional<SocialPlayerInfo> SocialSystem::NextCanGetRewardInfo() const {
  if (HaveInviter() && !whoInviteMe.getReward) return whoInviteMe;
  const auto unclaimed = std::ranges::find(haveInvited, false, &SocialPlayerInfo::getReward);
  if (unclaimed == haveInvited.end()) return std::nullopt;
  return *unclaimed;
}

int SocialSystem::AmountHaveInvited() const {
  return static_cast<int>(std::ranges::count(haveInvited, true, &SocialPlayerInfo::getReward));
}

bool SocialSystem::ShowActiveButton() const {
  return Game::statistic->maxHistoryPlanetId >= Global::SOCIAL_SHOW_MAIN_BUTTON;
}
