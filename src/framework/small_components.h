#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/behaviour.h"

namespace engine {
class Camera;
class InputField;
class Text;
}  // namespace engine

namespace Tarnwell {

/// Makes the label on its node count from one number to another.
class NumberRolling : public SceneBehaviour {
 public:
  void Run();
  void FinishRun();
  void Update() override;

  float duration = 1;
  double startNumber = 0;
  double endNumber = 0;
  std::string format = "{0}";
  std::function<void()> OnFinished;

 protected:
  void OnInit() override;

  double _currentNumber = 0;
  engine::Ref<engine::Text> _text;

 private:
  bool HasPassedTheEnd() const;

  bool _running = false;
  double _lastTime = 0;
};

/// Sizes the camera on its node so that the design width exactly fills the screen.
class CameraSizeAdjuster final : public SceneBehaviour {
 public:
  int orgWidth = 750;
  int orgHeight = 1334;
  int pixelsPerUnit = 100;

 protected:
  void OnInit() override;

 private:
  engine::Ref<engine::Camera> _camera;
  float _size = 0;
};

}  // namespace Tarnwell

/// Keeps punctuation, blanks, controls, format characters and what no font of the game can draw out of the input field
/// on its node.
class InputFieldName final : public engine::Component {
 public:
  static constexpr std::string_view DisableChars = "`!@#$%^&*-+=|\\;:\"',.?/ ";

  void OnCreate() override;
  void OnValueChanged(std::string text);

 private:
  engine::Ref<engine::InputField> _inputField;
};

/// Shows the app's version in the label on its node.
class VersionText final : public engine::Component {
 public:
  void OnCreate() override;

 private:
  engine::Ref<engine::Text> text;
};

/// Records how far its rectangle lies from the top and the bottom of its parent, where a notch would matter.
class iPhoneXAdapter final : public engine::Component {
 public:
  void OnCreate() override;

 private:
  engine::Ref<engine::Node> rt;
  float _oriOffsetMaxY = 0;
  float _oriOffsetMinY = 0;
};
