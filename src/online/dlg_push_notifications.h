#pragma once

#include "engine/drawing/sprite.h"
#include "engine/ref.h"
#include "framework/dialog.h"

namespace engine {
class Button;
}

/// Lets the player switch each reminder on or off, or all of them at once.
class DlgPushNotifications final : public Tarnwell::Dialog {
 public:
  /// Each has an image on or below its node, which shows `sprOn` or `sprOff`.
  engine::Ref<engine::Button> btnMain;
  engine::Ref<engine::Button> btnSkill;
  engine::Ref<engine::Button> btnPlanet;
  engine::Ref<engine::Button> btnLeaderboard;
  engine::Ref<engine::Button> btnClanChat;
  engine::Ref<engine::Button> btnFreeTask;
  engine::Sprite sprOn;
  engine::Sprite sprOff;

 protected:
  void OnBegin() override;

 private:
  void BindSwitch(engine::Button& button, void (*flip)());
  void RefreshUI();
};
