#pragma once

#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "online/player_short_info.h"

class ClanInfo;
class SDGuildLevel;
class UISpaceStation;

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The Station page: the clan's level, its upgrade cycle, the player's share in it, and the way into a task.
/// The backend runs the cycle; this page only reads the records, and counts down between them.
class GuildStationController final : public Tarnwell::SceneBehaviour {
 public:
  void OnEnable() override;

  void OnFreeChannelButton();
  void OnPaidChannelButton();
  void OnBtnInfo();

  engine::Ref<engine::Text> TextLv;
  engine::Ref<engine::Text> TextMultiple;
  engine::Ref<engine::Node> GoProgress;
  engine::Ref<engine::Image> ImageProgressBar;
  engine::Ref<engine::Text> TextProgressCenter;
  engine::Ref<engine::Text> TextProgressEnd;
  engine::Ref<engine::Text> TextProgressDesc;
  engine::Ref<engine::Node> GoCDInfo;
  engine::Ref<engine::Text> TextCDCurrent;
  engine::Ref<engine::Text> TextCDNext;
  engine::Ref<UISpaceStation> SpaceStation;
  engine::Ref<engine::Text> TextMyContribution;
  engine::Ref<engine::Node> GoChannelOpen;
  engine::Ref<engine::Node> GoChannelCD;
  engine::Ref<engine::Text> TextCost;
  engine::Ref<engine::Text> TextChannelCD;
  engine::Ref<engine::Node> goDlgParent;
  engine::Prefab templateTips;
  engine::Prefab templateHCNotEnough;

 protected:
  void OnInit() override;

 private:
  /// Milliseconds since 1970 on the server's clock.
  static double ServerTime();

  void UpdateData();
  void UpdateUI();
  void ShowProgress(double now);
  void ShowContribution(bool resting);
  bool HCEnough(int cost);
  /// A price of 0 asks for the free task. Once the server agrees, a paid task is charged unless the free one has come
  /// due meanwhile; one that the player can no longer pay offers Gems instead, and does not start.
  void RequestTask(int paidTimes, int price);

  const ClanInfo* GuildInfo = nullptr;
  PlayerClanInfo PlayerInfo;
  const SDGuildLevel* GuildLevelInfo = nullptr;
};
