#pragma once

#include "engine/prefab.h"
#include "framework/dialog.h"
#include "platform/date_time.h"

class GOSkill;

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Ends a skill's cooldown for Gems, or cuts it for a video or, for a VIP, for free. It closes when the skill is ready.
class DlgClearSkillCD final : public Tarnwell::Dialog {
 public:
  /// In UTC. It is not saved.
  static inline DateTime DateLastVIPClearSkill = DateTime::MinValue();

  void BindData(GOSkill& skill);
  /// Shows the wait and the offers, now and from then on every second.
  void RefreshDisplayUI();
  void OnBtnBuy();
  void OnBtnWatchAD();
  void OnBtnVIP();

  engine::Ref<GOSkill> goSkill;
  engine::Ref<engine::Image> imgIcon;
  /// Fills as the cooldown passes.
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDesc;
  engine::Ref<engine::Text> textPrice;
  engine::Ref<engine::Text> textADReduceTime;
  engine::Ref<engine::Button> btnAD;
  engine::Ref<engine::Button> btnVIP;
  engine::Ref<engine::Text> textBtnVIP;
  engine::Prefab prefabNotEnoughDM;

 private:
  void ShowFreeCut();
};
