/*
 * Holds the player's balances, profile and one-time reward flags, and moves them to and from the
 * saved game. Credits pass through AddCurrency, which bounds them and feeds the logs and
 * statistics, while Cost checks a price, takes it and reports spends of HC. The constructor and
 * ResetData share one set of starting values, which ReadSection falls back on for most missing
 * keys. The stamp dateLastSave ties this to offline income: each dump moves it, so the absence has
 * to be counted before the first dump after a load.
 */
#include "game/player.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/config.h"
#include "data/global.h"
#include "game/amount.h"
#include "game/game.h"
#include "game/game_clock.h"
#include "game/save_fields.h"
#include "game/statistic.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "services/analytics/vx_analytics.h"
#include "services/operate_log/operate_log_manager.h"

namespace {

// The order must match the values of Upgradable::Level, because a name's position is cast to the
// member and back: "X10" at index 2 is the member with value 2. The names are written into saves,
// so a renamed one makes existing saves read as X1.
constexpr std::array<std::string_view, 6> kBulkChoiceNames = {"X1", "X5", "X10", "X100", "XMax", "XNext"};

/// Where the beginner offer keeps its own note, which is all that older saves have.
constexpr const char* kKeyHaveBoughtBeginnerPack = "KeyHaveBoughtBeginnerPack";

Upgradable::Level ReadBulkChoice(const Json& section, std::string_view key) {
  return MemberNamed<Upgradable::Level>(platform::json::GetString(section, key), kBulkChoiceNames)
      .value_or(Upgradable::Level::X1);
}

// at() throws for a value beyond the six names, so a new member needs its name in the list first.
std::string_view BulkChoiceName(Upgradable::Level choice) { return kBulkChoiceNames.at(static_cast<size_t>(choice)); }

}  // namespace

Player::Player() : SyncedSection(Config::KEY_D_PLAYER) { ResetData(); }

double Player::Balance(Currency type) const {
  switch (type) {
    case Currency::HC:
      return _hc;
    case Currency::SC:
      return _sc;
    case Currency::Science:
      return _science;
  }
  // Reached only by a value that is none of the three currencies, which then affords nothing above
  // 0.
  return 0;
}

// A price equal to the balance can be paid. A NaN amount compares false, so it is refused.
bool Player::Afford(Currency type, double amount) const { return amount <= Balance(type); }

bool Player::Cost(Currency type, double amount, LogSource source, int sourceId) {
  // A negative amount would pass Afford and then raise the balance through the subtraction, so it
  // is turned away first. An amount of 0 goes through as a successful spend.
  if (amount < 0 || !Afford(type, amount)) return false;
  switch (type) {
    case Currency::HC:
      _hc -= amount;
      // The balance drops before the report, because the report starts a sync of this section.
      ReportHCSpend(amount, source, sourceId);
      return true;
    case Currency::SC:
      _sc -= amount;
      return true;
    case Currency::Science:
      _science -= amount;
      return true;
  }
  return false;
}

// A spend changes two sections, the balance here and consumeHC in the statistic, so both are
// synced, after both have changed.
void Player::ReportHCSpend(double amount, LogSource source, int sourceId) {
  Game::statistic->consumeHC += amount;
  OperateLogManager::Instance().LogConsumeHC(amount, source, sourceId);
  VXAnalytics::EventItemUse("HC", amount);
  SyncDataToServer();
  Game::statistic->SyncDataToServer();
}

void Player::AddCurrency(Currency type, double amount, LogSource source, int sourceId) {
  // Bounding comes before the test, so an amount that it brings to 0 leaves no trace in the logs
  // or statistics.
  amount = Bounded(amount);
  if (amount == 0) return;
  switch (type) {
    case Currency::HC:
      // The sum is bounded again, since two amounts within the range can add up to one beyond it.
      _hc = Bounded(_hc + amount);
      OperateLogManager::Instance().LogGetHC(amount, source, sourceId);
      break;
    case Currency::SC:
      _sc = Bounded(_sc + amount);
      // The first call takes the new balance and the second the gain: 20 added to 100 passes 120,
      // then 20.
      Game::statistic->OnCoinsChanged(_sc);
      Game::statistic->CollectCoins(amount);
      break;
    case Currency::Science:
      _science = Bounded(_science + amount);
      break;
  }
}

void Player::AddPurchased(Currency type, double amount, LogSource source, int sourceId) {
  AddCurrency(type, amount, source, sourceId);
  SyncDataToServer();
}

void Player::UpdateIsRightOfflineIncome() {
  // The device's clock, for the notice that it stands behind the save: the game's clock never does.
  _isRightLastSaveTime = platform::clock::UtcNow() > DateTime::FromBinary(dateLastSave);
}

void Player::AdvanceDateLastSave() {
  // The check compares the device's clock with the old stamp, so it has to run before the stamp
  // moves.
  UpdateIsRightOfflineIncome();
  // Short of the leaps that no absence has paid yet, so that the next one pays them, even after a save between.
  dateLastSave = game_clock::UtcNowLessLeaps().ToBinary();
}

// The national flag, isTester and the result of the last clock check keep their values.
void Player::ResetData() {
  _name.clear();
  _sc = Global::PLAYER_INIT_SC;
  _hc = Global::PLAYER_INIT_HC;
  _science = 0;
  curUpgradeLevel = Upgradable::Level::X1;
  curSkillUpgradeLevel = Upgradable::Level::X1;
  dateLastSave = game_clock::UtcNow().ToBinary();
  isNewGame = true;
  tutStep = 1;
  tutTipsStep = 1;
  haveBoughtBeginnerPack = false;
  m_FollowFacebook = false;
  m_FollowTwitter = false;
  m_HaveGetAccountAward = false;
  m_IsVIP = false;
}

void Player::loadJson(const Json& json) {
  // Anything but an object, null included, counts as no player and leaves the other saved fields
  // as they stand.
  isNewGame = !json.is_object();
  if (json.is_object()) ReadSection(json);
  // Runs after the section is read, because it needs the loaded stamp.
  UpdateIsRightOfflineIncome();
}

void Player::ReadSection(const Json& json) {
  using namespace platform::json;
  _nationalFlag = GetString(json, "nationalFlag", _nationalFlag);
  _name = GetString(json, "name", _name);
  // The keys "rmb" and "coin" hold _hc and _sc and must stay the same in dumpJson. Without them
  // the balances go to the starting amounts, not to their present values.
  _hc = Bounded(GetDouble(json, "rmb", Global::PLAYER_INIT_HC));
  _sc = Bounded(GetDouble(json, "coin", Global::PLAYER_INIT_SC));
  _science = Bounded(GetDouble(json, "science"));
  curUpgradeLevel = ReadBulkChoice(json, "curUpgradeLevel");
  curSkillUpgradeLevel = ReadBulkChoice(json, "curSkillUpgradeLevel");
  dateLastSave = GetInt64(json, "dateLastSave", dateLastSave);
  tutStep = GetInt(json, "tutStep", tutStep);
  tutTipsStep = GetInt(json, "tutTipsStep", tutTipsStep);
  // The note in the preferences counts only when the save has no such key; a false in the save
  // wins over it.
  haveBoughtBeginnerPack =
      GetBool(json, "haveBeginnerPack", platform::preferences::GetBool(kKeyHaveBoughtBeginnerPack));
  m_FollowFacebook = GetBool(json, "haveFollowFacebook", m_FollowFacebook);
  m_FollowTwitter = GetBool(json, "haveFollowTwitter", m_FollowTwitter);
  m_HaveGetAccountAward = GetBool(json, "haveGetAccountAward", m_HaveGetAccountAward);
  m_IsVIP = GetBool(json, "isVIP");
}

Json Player::dumpJson() {
  // Dumping is not read-only: it moves the stamp, so that the written save and the running game
  // count the next absence from the same moment.
  AdvanceDateLastSave();
  return {
      {"nationalFlag", _nationalFlag},
      {"name", _name},
      {"rmb", platform::NumberText(_hc)},
      {"coin", platform::NumberText(_sc)},
      {"science", platform::NumberText(_science)},
      {"curUpgradeLevel", BulkChoiceName(curUpgradeLevel)},
      {"curSkillUpgradeLevel", BulkChoiceName(curSkillUpgradeLevel)},
      {"dateLastSave", dateLastSave},
      {"tutStep", tutStep},
      {"tutTipsStep", tutTipsStep},
      {"haveBeginnerPack", haveBoughtBeginnerPack},
      {"highQualityFrameRate", Config::HighQualityFrameRate},
      {"haveFollowFacebook", m_FollowFacebook},
      {"haveFollowTwitter", m_FollowTwitter},
      {"haveGetAccountAward", m_HaveGetAccountAward},
      {"isVIP", m_IsVIP},
  };
}
