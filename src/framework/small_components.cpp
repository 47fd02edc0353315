/*
 * Holds small components that each find a part on their own node when they are set up and then
 * drive or measure it. The number roller advances frame by frame between Run and FinishRun, and
 * the name field filters its text at every change. The others do their work once, during setup.
 */
#include "framework/small_components.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/text.h"
#include "engine/drawing/typesetter.h"
#include "engine/time.h"
#include "engine/widgets/input_field.h"
#include "framework/device.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace Tarnwell {

void NumberRolling::OnInit() { _text = node().Get<engine::Text>(); }

void NumberRolling::Run() {
  platform::log::Info("Run from {} to {} in {}", startNumber, endNumber, duration);
  _currentNumber = startNumber;
  _lastTime = engine::time::Now();
  _running = true;
}

bool NumberRolling::HasPassedTheEnd() const {
  // Equal ends would make every step zero, so the end would never be passed.
  if (startNumber == endNumber) return true;
  return startNumber < endNumber ? _currentNumber > endNumber : _currentNumber < endNumber;
}

void NumberRolling::Update() {
  if (!_running) return;
  if (HasPassedTheEnd()) return FinishRun();
  // The step follows the time since the last frame: from 0 to 100 in 2 seconds, a frame of 0.05
  // seconds adds 2.5.
  _currentNumber += (engine::time::Now() - _lastTime) / duration * (endNumber - startNumber);
  _lastTime = engine::time::Now();
  _text->SetText(platform::Format(format, _currentNumber));
}

void NumberRolling::FinishRun() {
  // The steps seldom land on the end exactly, so the label gets endNumber itself.
  _text->SetText(platform::Format(format, endNumber));
  // Cleared before the callback, so that a Run started from OnFinished is not cancelled.
  _running = false;
  if (OnFinished) OnFinished();
}

void CameraSizeAdjuster::OnInit() {
  _camera = node().Get<engine::Camera>();
  // Half the visible height in units: width 750 at 100 pixels per unit on a 1125 by 2436 screen
  // gives 375 * 2436 / 1125 / 100 = 8.12.
  _size =
      float(orgWidth) * 0.5f * float(engine::screen::Height()) / float(engine::screen::Width()) / float(pixelsPerUnit);
  _camera->SetOrthographicSize(_size);
}

}  // namespace Tarnwell

void InputFieldName::OnCreate() {
  _inputField = node().Get<engine::InputField>();
  _inputField->onValueChanged.Add(*this, [this](const std::string& text) { OnValueChanged(text); });
}

void InputFieldName::OnValueChanged(std::string text) {
  // Composed, so that a mark that the fonts lack on its own is drawn as part of its letter.
  std::u32string characters = platform::DecodeUtf8(platform::Composed(text));
  std::erase_if(characters, [](char32_t character) {
    // The range test comes before the cast, which could otherwise turn U+0121 into 0x21, the
    // listed exclamation mark.
    const bool disabled = character < 0x80 && DisableChars.find(static_cast<char>(character)) != DisableChars.npos;
    return disabled || platform::IsControlOrFormat(character) || !engine::typesetter::CanDraw(character);
  });
  text = platform::EncodeUtf8(characters);
  if (text != _inputField->Value()) _inputField->SetValue(text);
}

void VersionText::OnCreate() {
  text = node().Get<engine::Text>();
  text->SetText(platform::Format("App v{0}", Tarnwell::Device::AppVersion()));
}

void iPhoneXAdapter::OnCreate() {
  rt = node();
  // The lower edge lies below the position by the pivot's share of the height: y 100, height 40
  // and pivot 0.5 give 80, and 120 for the upper edge.
  _oriOffsetMinY = rt->Position().y - rt->SizeDelta().y * rt->Pivot().y;
  _oriOffsetMaxY = _oriOffsetMinY + rt->SizeDelta().y;
}
