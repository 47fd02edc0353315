#pragma once

#include <functional>

#include "clan/clan_info.h"
#include "engine/drawing/sprite.h"
#include "framework/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One clan in a list.
class ClanListCell : public Tarnwell::SceneBehaviour {
 public:
  void BindData(const ClanInfo& ci);
  virtual void UpdateUI();
  void OnBtnClickCell();

  std::function<void(const ClanInfo&)> OnActionCellClicked;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textMembers;
  ClanInfo clanInfo;
};

/// One clan in the ranking. It marks the own clan, and a full one.
class ClanLeaderboardCell final : public ClanListCell {
 public:
  void UpdateUI() override;

  engine::Ref<engine::Image> imgBG;
  engine::Ref<engine::Text> textRank;
  engine::Sprite sprNormalCellBG;
  engine::Sprite sprSelfCellBG;
  /// The colours of the member count.
  engine::Color fullInk;
  engine::Color roomLeftInk;
};
