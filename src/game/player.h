#pragma once

#include <cstdint>
#include <string>

#include "data/currency.h"
#include "game/synced_section.h"
#include "game/upgradable.h"
#include "services/log_source.h"

/// The player's wallet, and the small profile that goes with the saved game.
class Player final : public SyncedSection {
 public:
  using Currency = ::Currency;

  static constexpr const char* KeyPlayerName = "KeyPlayerName";

  Player();

  double HC() const { return _hc; }
  double SC() const { return _sc; }
  double Science() const { return _science; }
  double Balance(Currency type) const;

  bool Afford(Currency type, double amount) const;
  /// Spends `amount`. False, with nothing changed, when the balance does not cover it. A spend of Gems is logged and
  /// goes to the backend at once.
  bool Cost(Currency type, double amount, LogSource source, int sourceId = kNoSourceId);
  /// Ignores an amount that is not above 0. It posts no event: displays read the balances.
  void AddCurrency(Currency type, double amount, LogSource source, int sourceId = kNoSourceId);
  /// Credits what a purchase gives when it lands, a moment after its price was taken, and asks for the write that takes
  /// it to the copy, which holds the price already.
  void AddPurchased(Currency type, double amount, LogSource source, int sourceId = kNoSourceId);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& NationalFlag() const { return _nationalFlag; }
  void SetNationalFlag(std::string code) { _nationalFlag = std::move(code); }
  bool IsVIP() const { return m_IsVIP; }
  void SetIsVIP(bool vip) { m_IsVIP = vip; }

  // Rewards that can be taken once.
  bool HaveFollowFacebook() const { return m_FollowFacebook; }
  bool HaveFollowTwitter() const { return m_FollowTwitter; }
  bool HaveGetAccountAward() const { return m_HaveGetAccountAward; }
  void FollowFacebook() { m_FollowFacebook = true; }
  void FollowTwitter() { m_FollowTwitter = true; }
  void CollectBindAccountAward() { m_HaveGetAccountAward = true; }

  /// False while, as of the last check, the device's clock stands behind the last save.
  bool IsRightLastSaveTime() const { return _isRightLastSaveTime; }
  void UpdateIsRightOfflineIncome();
  /// Moves `dateLastSave` up to now, so that the next absence counts from here. It never moves back.
  void AdvanceDateLastSave();

  void ReturnEarth() { _sc = 0; }
  void ResetData();
  void loadJson(const Json& json) override;
  Json dumpJson() override;

  /// Set by the backend; not saved.
  bool isTester = false;
  Upgradable::Level curUpgradeLevel = Upgradable::Level::X1;
  Upgradable::Level curSkillUpgradeLevel = Upgradable::Level::X1;
  /// A UTC moment in `DateTime`'s binary form.
  int64_t dateLastSave = 0;
  /// True from a load without a player until the ship's launch.
  bool isNewGame = true;
  int tutStep = 1;
  int tutTipsStep = 1;
  bool haveBoughtBeginnerPack = false;

 private:
  void ReadSection(const Json& json);
  void ReportHCSpend(double amount, LogSource source, int sourceId);

  std::string _nationalFlag;
  std::string _name;
  double _hc = 0;
  double _sc = 0;
  double _science = 0;
  bool _isRightLastSaveTime = false;
  bool m_FollowFacebook = false;
  bool m_FollowTwitter = false;
  bool m_HaveGetAccountAward = false;
  bool m_IsVIP = false;
};
