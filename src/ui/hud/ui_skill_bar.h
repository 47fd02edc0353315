#pragma once

#include <any>
#include <vector>

#include "engine/prefab.h"
#include "framework/behaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GOSkill;

/// One timed skill: it shows whether the skill is ready, casting or cooling, and casts it on a tap.
class UISkillButton final : public Tarnwell::SceneBehaviour {
 public:
  GOSkill* skill() const { return _skill.Get(); }
  void SetSkill(GOSkill& shown);

  void SetupBaseInfo();
  void RefreshStatus();
  void OnBtnClick();
  void OnNotifySkillLevelChanged(const std::any& obj);

  void Update() override { RefreshStatus(); }

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgCD;
  engine::Ref<engine::Image> imgDuration;
  engine::Ref<engine::Text> textTime;
  /// Shown while the skill cools.
  engine::Ref<engine::Node> goMask;
  /// Shown while the skill is ready.
  engine::Ref<engine::Node> goLevelBG;
  engine::Ref<engine::Text> textLevel;
  engine::Prefab prefabClearCD;

 protected:
  void OnInit() override;
  void OnBegin() override { SetupBaseInfo(); }

 private:
  void ShowLevel();
  void Cast();

  engine::Ref<GOSkill> _skill;
};

/// The row of the main skills that the player has bought, and the mark of the gold finger.
class UISkillBar final : public Tarnwell::SceneBehaviour {
 public:
  void Update() override;

  /// They start hidden, and those beyond the number of skills stay so.
  std::vector<engine::Ref<UISkillButton>> skillBtns;
  engine::Ref<engine::Node> goSkillGoldFinger;

 protected:
  void OnBegin() override;

 private:
  std::vector<engine::Ref<GOSkill>> goSkills;
};
