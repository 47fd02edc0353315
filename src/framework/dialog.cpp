#include "framework/dialog.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/animator.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/input/control.h"
#include "engine/widgets/button.h"
#include "framework/game.h"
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
  if (!blocksTouches) {
    if (goMask && goMask->graphic()) goMask->graphic()->raycastTarget = false;
    return;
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
  if (blocksTouches) AddCover(node());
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

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b, float gap) {
  return a.min.x < b.max.x + gap && b.min.x < a.max.x + gap && a.min.y < b.max.y + gap && b.min.y < a.max.y + gap;
}

/// The rectangles of the shown controls below `node`, and of its shown words if `words`.
void CollectParts(const engine::Node& node, bool words, std::vector<engine::Rect>& parts) {
  if (!node.IsActiveInTree()) return;
  const auto* text = node.Get<engine::Text>();
  if (node.Get<engine::Control>() || (words && text && !text->text().empty())) parts.push_back(node.WorldRect());
  for (const engine::Node* child : node.Children()) CollectParts(*child, words, parts);
}

/// The dialog at the top of the stack, leaving out tips.
Dialog* TopDialogBeneathTips() {
  if (!Game::UI) return nullptr;
  const auto& stack = Game::UI->showingDlgs;
  for (auto dialog = stack.rbegin(); dialog != stack.rend(); ++dialog) {
    Dialog* shown = dialog->Get();
    if (shown && !dynamic_cast<Tips*>(shown) && !shown->IsClosing() && shown->node().IsActiveInTree()) return shown;
  }
  return nullptr;
}

}  // namespace

void ClearOfTheDialogBeneath::LateUpdate() {
  Dialog* beneath = TopDialogBeneathTips();
  engine::Node* content = beneath ? MorvaneExtension::FindChild(beneath->node(), "Content") : nullptr;
  engine::Node* goContent = MorvaneExtension::FindChild(node(), "Content");
  if (!goContent || !content || !content->IsActiveInTree()) return;

  // The panel's place as its template set it is where it goes if that is clear; it is pinned by its bottom edge.
  if (!_preferredBottom) _preferredBottom = goContent->Position().y;
  const engine::Rect screen = node().WorldRect();
  const engine::Vec2 size = goContent->Size();
  const float centreX = goContent->WorldPosition().x;
  const auto panelAt = [&](float bottom) {
    return engine::Rect{{centreX - size.x / 2, screen.min.y + bottom},
                        {centreX + size.x / 2, screen.min.y + bottom + size.y}};
  };

  const auto clearOf = [&](const std::vector<engine::Rect>& obstacles) -> std::optional<float> {
    // Where the panel may go: its own place, each edge of the screen, or against either side of an obstacle.
    std::vector<float> bottoms = {*_preferredBottom, clearance, screen.Size().y - clearance - size.y};
    for (const engine::Rect& obstacle : obstacles) {
      bottoms.push_back(obstacle.max.y + clearance - screen.min.y);
      bottoms.push_back(obstacle.min.y - clearance - size.y - screen.min.y);
    }
    std::optional<float> best;
    for (const float bottom : bottoms) {
      if (bottom < clearance - 0.5f || bottom + size.y > screen.Size().y - clearance + 0.5f) continue;
      const engine::Rect panel = panelAt(bottom);
      if (std::ranges::any_of(obstacles,
                              [&](const engine::Rect& each) { return Overlap(panel, each, clearance - 0.5f); }))
        continue;
      if (!best || std::abs(bottom - *_preferredBottom) < std::abs(*best - *_preferredBottom)) best = bottom;
    }
    return best;
  };

  std::vector<engine::Rect> controls, controlsAndWords;
  CollectParts(*content, false, controls);
  CollectParts(*content, true, controlsAndWords);
  std::optional<float> bottom = clearOf({content->WorldRect()});
  if (!bottom) bottom = clearOf(controlsAndWords);
  if (!bottom) bottom = clearOf(controls);
  goContent->SetPosition({goContent->Position().x, bottom.value_or(*_preferredBottom)});
}

void Indicator::LateUpdate() { node().SetAsLastSibling(); }

}  // namespace Tarnwell
