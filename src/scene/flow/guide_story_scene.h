#pragma once

#include "scene/flow/base_scene.h"

/// The opening story of a new game. It ends by itself or by the skip button.
class GuideStoryScene final : public BaseScene {
 public:
  void OnBtnSkip();
  void OnNotifyAniGuideStoryFinish();

 protected:
  void OnInit() override;
};

/// Announces the end of the story's animation.
class UIGuidStory final : public engine::Component {
 public:
  static constexpr char Notify_AniGuideStoryFinish[] = "Notify_AniGuideStoryFinish";

  void OnEventAniFinish() { NotificationCenter::PostEvent(Notify_AniGuideStoryFinish, this); }
};
