#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/behaviour.h"

namespace engine {
class Text;
}

namespace Tarnwell {

/// Plays the open and the close state of its node's animator, and says when they have ended.
class OpenCloseAnimator : public SceneBehaviour {
 public:
  void Open();
  void Close();

  /// The event at the end of both clips, with the name of the clip's state.
  void OnAnimationFinished(std::string_view state);

  std::string animationOpen = "PopOpen";
  std::string animationClose = "PopClose";
  bool openAnimationFinished = false;
  bool closeAnimationFinished = false;
  std::function<void()> actionOpened;
  std::function<void()> actionClosed;
};

/// The base of every dialog. Its template has the children "Mask" and "Content", and anywhere below "Content" may have
/// "TextTitle", "TextContent", "ButtonConfirm", "ButtonCancel" and "ButtonClose", which are bound by name.
class Dialog : public SceneBehaviour {
 public:
  virtual void Open();

  /// Leaves the stack of showing dialogs at once, and is destroyed when its close animation has ended.
  virtual void Close();

  virtual void OnButtonClose();
  virtual void OnButtonConfirm();
  virtual void OnButtonCancel();

  /// Whether Close has been called. From then on its controls take no more touches.
  bool IsClosing() const { return _closeCalled || _aniClosing; }

  bool touchOutsideClose = true;
  bool canUseBackClose = true;
  /// Whether it takes every touch outside its panel, and every touch at all in its first frame and while it closes.
  /// A dialog that lets them through leaves what is beneath it working, and never closes at a touch outside.
  bool blocksTouches = true;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textContent;
  std::function<void()> actionConfirm;
  std::function<void()> actionCancel;

 protected:
  void OnInit() override;
  void OnBegin() override;

  /// Lets a tap on the mask close the dialog once it has opened.
  void CloseOnTouchOutside();

  engine::Ref<engine::Node> goContent;
  engine::Ref<engine::Node> goMask;
  engine::Ref<OpenCloseAnimator> animatorContent;
  engine::Ref<OpenCloseAnimator> animatorMask;

 private:
  void BindButton(std::string_view name, void (Dialog::*handler)());
  void FinishClosing();

  bool _openCalled = false;
  bool _closeCalled = false;
  bool _aniClosing = false;
};

/// A short message that closes by itself.
class Tips : public Dialog {
 public:
  void Open() override;

  float autoCloseTime = 1;
};

/// Keeps the panel ("Content") of the tip on its node clear of the dialog at the top of the stack, such as the one
/// whose link could not be opened: below or above that dialog where there is room, or else clear of its controls and
/// words, or else of its controls alone. The panel stays where its template put it while that is clear.
class ClearOfTheDialogBeneath final : public SceneBehaviour {
 public:
  void LateUpdate() override;

  /// The least gap between the panel and what it keeps clear of, and the screen's edges.
  float clearance = 0;

 private:
  /// Where its template put the bottom of the panel, above the bottom of the screen.
  std::optional<float> _preferredBottom;
};

/// The busy indicator. It stays above the dialogs that are shown after it.
class Indicator : public Dialog {
 public:
  void LateUpdate() override;
};

}  // namespace Tarnwell
