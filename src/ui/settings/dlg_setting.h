#pragma once

#include "engine/drawing/sprite.h"
#include "framework/dialog.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// The switches for music and sound, the app's and the player's identity, and the way to every other setting.
class DlgSetting final : public Tarnwell::Dialog {
 public:
  void OnBtnMusic();
  void OnBtnSound();
  void OnBtnCopyPlayerId();

  engine::Ref<engine::Image> imgBtnMusic;
  engine::Sprite sprMusicOn;
  engine::Sprite sprMusicOff;
  engine::Ref<engine::Image> imgBtnSound;
  engine::Sprite sprSoundOn;
  engine::Sprite sprSoundOff;
  engine::Ref<engine::Text> textAppInfo;
  engine::Ref<engine::Button> btnCopyPlayerId;
  /// Shown only to testers.
  engine::Ref<engine::Node> goDebugPanel;

 protected:
  void OnBegin() override;

 private:
  void ShowSwitches();
};

/// Screen, units and frame rate. Each takes effect at once and is kept.
class DlgSettingAdvanced final : public Tarnwell::Dialog {
 public:
  /// Each switch has the image that shows its state on or below its node.
  engine::Ref<engine::Button> btnScreen;
  engine::Ref<engine::Button> btnScientific;
  engine::Ref<engine::Button> btnPerformance;
  engine::Ref<engine::Button> btnClearData;
  engine::Sprite sprOn;
  engine::Sprite sprOff;
  engine::Ref<engine::Node> goScientific;

 protected:
  void OnBegin() override;

 private:
  void BindSwitch(engine::Button& button, bool& setting, const char* key, void (*apply)());
};

/// Asks before everything is wiped.
class ClearDataConfirm final : public Tarnwell::Dialog {
 public:
  void OnButtonConfirm() override;
};

/// Who made the game, with links to its pages.
class DlgCredits final : public Tarnwell::Dialog {
 public:
  engine::Ref<engine::Node> goBtnPanel;
  engine::Ref<engine::Button> btnReddit;
  engine::Ref<engine::Button> btnFacebook;
  engine::Ref<engine::Button> btnTwitter;
  engine::Ref<engine::Button> btnInstagram;
  engine::Ref<engine::Button> btnDiscord;
  engine::Ref<engine::Button> btnPrivacy;
  engine::Ref<engine::Button> btnVolunteer;

 protected:
  void OnBegin() override;
};
