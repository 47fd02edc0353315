#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/prefab.h"
#include "framework/dialog.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// Takes a picture of the screen, tidied up for the occasion, and opens its preview.
class ButtonScreenshot final : public engine::Component {
 public:
  /// What the shared text tells of.
  enum class ScreenshotType { PlanetInfo = 0, Leaderboard = 1 };

  void OnBtnClick();
  void LateUpdate() override;

  ScreenshotType type = ScreenshotType::PlanetInfo;
  engine::Prefab prefabPreview;
  /// Left out of the picture. This component must not be on or below any of them.
  std::vector<engine::Ref<engine::Node>> listGoHidens;
  /// Seen only in the picture.
  std::vector<engine::Ref<engine::Node>> listGoShow;

 private:
  std::string ShareText() const;
  void DressForCapture(bool capturing);
  engine::Routine Capture();

  bool _readyScreenshot = false;
};

/// Shows the captured picture, to be shared or saved.
class CanvasScreenshot final : public Tarnwell::Dialog {
 public:
  struct Parameter {
    std::string shareText;
    std::string shareUrl;
  };

  void OnBtnShare();
  void OnBtnDownload() { SaveToLocal(); }
  void OnBtnClose() { Close(); }
  void OnBtnShare1();
  void OnBtnShare2();
  void OnBtnShare3();
  void Close() override;

  static inline Parameter parameter;
  static inline engine::Sprite texture;

  engine::Ref<engine::Image> imgScreenshot;

 protected:
  void OnBegin() override;

 private:
  void SaveToLocal();
  /// Writes the picture to the capture file, unless a write is under way, and then calls `then` while the dialog is
  /// still open: with the PNG, or with null when it could not be written.
  void WriteCapture(std::function<void(const std::string* png)> then);

  bool _writing = false;
};

/// Makes the button on its node share a fixed picture.
class ShareImageButton final : public engine::Component {
 public:
  void OnCreate() override;
  void OnBtnClick();

  engine::Ref<engine::Button> button;
  engine::Sprite texture;

 private:
  bool _writing = false;
};
