#pragma once

#include <memory>

#include "scene/flow/base_scene.h"

namespace engine {
class Image;
class Text;
struct SceneLoad;
}  // namespace engine

/// A scene that shows a progress bar while the next one loads.
class TransitScene : public BaseScene {
 public:
  void Update() override;

  engine::Ref<engine::Text> textLoading;
  engine::Ref<engine::Image> imgProgress;

 protected:
  std::shared_ptr<const engine::SceneLoad> asyncOperation;
};

/// Leads from the story into the game.
class LoadingPlayScene final : public TransitScene {
 public:
  void Update() override;

 protected:
  void OnBegin() override;
};

/// Starts the game again after its save was replaced or wiped.
class ReloadingScene final : public TransitScene {
 protected:
  void OnBegin() override;
};

/// A title screen with a play button.
class HomeScene final : public BaseScene {
 public:
  void OnPlayButton();
  void OnShowBannerButton() {}
  void OnHideBannerButton() {}
};

/// Holds a splash picture for two seconds before the boot.
class Loading_Lumo final : public engine::Component {
 public:
  void OnStart() override { StartRoutine(BootAfterSplash()); }

 private:
  engine::Routine BootAfterSplash();
};
