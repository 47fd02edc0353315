#include "framework/dialog.h"

#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/scene_utilities.h"
#include "framework/ui.h"

namespace Tarnwell {
namespace {

// A part may sit in a row or a card of the panel, not only directly in it.
template <class T>
T* FindPart(const engine::Node& parent, std::string_view name) {
  if (T* part = MorvaneExtension::GetComponentOnChild<T>(parent, name)) return part;
  for (const engine::Node* child : parent.Children()) {
    if (T* part = FindPart<T>(*child, name)) return part;
  }
  return nullptr;
}

/// An unseen node over the whole of `dialog` that takes every touch.
engine::Node& AddCover(engine::Node& dialog) {
  engine::Node& cover = dialog.AddChild("Cover").Stretch();
  cover.Add<engine::Image>(engine::Color{0, 0, 0, 0}).raycastTarget = true;
  return cover;
}

class GoneAtFirstFrame final : public SceneBehaviour {
  void OnBegin() override { DestroyGameObject(); }
};

}  // namespace

void OpenCloseAnimator::Open() {
  animator()->Reset();
  animator()->Play(animationOpen);
}

void OpenCloseAnimator::Close() {
  animator()->Reset();
  animator()->Play(animationClose);
}

void OpenCloseAnimator::OnAnimationFinished(std::string_view state) {
  if (state == animationOpen) {
    openAnimationFinished = true;
    if (actionOpened) actionOpened();
  } else if (state == animationClose) {
    closeAnimationFinished = true;
    if (actionClosed) actionClosed();
  }
}

void Dialog::OnInit() {
  goContent = MorvaneExtension::FindChild(node(), "Content");
  goMask = MorvaneExtension::FindChild(node(), "Mask");
  animatorContent = MorvaneExtension::GetComponentOnChild<OpenCloseAnimator>(node(), "Content");
  animatorMask = MorvaneExtension::GetComponentOnChild<OpenCloseAnimator>(node(), "Mask");

  if (goContent) {
    textTitle = FindPart<engine::Text>(*goContent, "TextTitle");
    textContent = FindPart<engine::Text>(*goContent, "TextContent");
    BindButton("ButtonConfirm", &Dialog::OnButtonConfirm);
    BindButton("ButtonCancel", &Dialog::OnButtonCancel);
    BindButton("ButtonClose", &Dialog::OnButtonClose);
  }
  if (touchOutsideClose) CloseOnTouchOutside();

  // The frame of the tap that opened it may hold another, which must not reach a dialog that has not begun.
  AddCover(node()).Add<GoneAtFirstFrame>();
}

void Dialog::BindButton(std::string_view name, void (Dialog::*handler)()) {
  auto* button = FindPart<engine::Button>(*goContent, name);
  if (!button) return;
  button->onClick.Add(*this, [this, handler] {
    if (!IsClosing()) (this->*handler)();
  });
}

void Dialog::CloseOnTouchOutside() {
  if (!goMask) return;
  goMask->Add<engine::Button>().onClick.Add(*this, [this] {
    if (_openCalled && !IsClosing()) Close();
  });
}

void Dialog::OnBegin() { Open(); }

void Dialog::Open() {
  if (IsClosing()) return;
  // A dialog that opens again, to present its next item, keeps its backdrop.
  if (animatorMask && !_openCalled) animatorMask->Open();
  if (animatorContent) {
    animatorContent->actionOpened = [this] { _openCalled = true; };
    animatorContent->Open();
  } else {
    _openCalled = true;
  }
}

void Dialog::Close() {
  if (IsClosing()) return;
  UI::TryRemoveShowingDialog(this);
  // A hidden dialog's animation would never end.
  if (!_openCalled || !animatorContent || !animatorContent->IsRunning()) return FinishClosing();

  _aniClosing = true;
  animatorContent->actionClosed = [this] { FinishClosing(); };
  animatorContent->Close();
  if (animatorMask) animatorMask->Close();

  // Without this cover, a quick second tap would collect or buy once more while the dialog fades.
  AddCover(node());
}

void Dialog::FinishClosing() {
  _closeCalled = true;
  DestroyGameObject();
}

void Dialog::OnButtonClose() { Close(); }

void Dialog::OnButtonConfirm() {
  if (actionConfirm) actionConfirm();
  Close();
}

void Dialog::OnButtonCancel() {
  if (actionCancel) actionCancel();
  Close();
}

void Tips::Open() {
  Dialog::Open();
  Invoke(autoCloseTime, [this] { Close(); });
}

void Indicator::LateUpdate() { node().SetAsLastSibling(); }

}  // namespace Tarnwell
