#pragma once

#include <functional>

#include "engine/drawing/sprite.h"
#include "framework/behaviour.h"
#include "online/player_short_info.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// One member in a list.
class ClanMemberCell final : public Tarnwell::SceneBehaviour {
 public:
  /// `index` is the member's place in the clan's list, from 0.
  void BindData(const PlayerShortInfo& member, size_t index);
  /// Marks the cell if it is that player's.
  void SelectPlayerInfo(const PlayerShortInfo& player);
  void OnBtnClickCell();

  PlayerShortInfo playerShortInfo;
  std::function<void(const PlayerShortInfo&)> OnActionClickCell;
  engine::Ref<engine::Image> imgBG;
  engine::Ref<engine::Text> textRank;
  engine::Ref<engine::Image> imgFlag;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Image> imgRole;
  engine::Ref<engine::Text> textCurDevote;
  engine::Ref<engine::Text> textTotalDevote;
  /// It starts hidden.
  engine::Ref<engine::Image> imgSelected;
  engine::Sprite sprRoleLeader;
  engine::Sprite sprRoleElder;
  engine::Sprite sprNormalCellBG;
  engine::Sprite sprSelfCellBG;
};
