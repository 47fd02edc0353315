/*
 * Creates dialogs from templates, places them over a parent and records them on a stack whose last
 * entry is on top. The specific Show methods choose a template and go through ShowDialog, then set
 * the text where there is one. The back key and the removal by pointer work on the same stack,
 * which lives in the shared Game::UI object.
 */
#include "framework/ui.h"

#include <algorithm>
#include <stdexcept>

#include "engine/drawing/canvas.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/world.h"
#include "framework/game.h"
#include "framework/l10n.h"
#include "platform/device.h"

namespace Tarnwell {
namespace {

engine::Ref<Dialog> WithText(engine::Ref<Dialog> dialog, std::string_view text) {
  dialog->textContent->SetText(text);
  return dialog;
}

}  // namespace

engine::Ref<Dialog> UI::ShowDialog(const engine::Prefab& prefab, engine::Node* parent) {
  // An answer may arrive after the screen that asked for it has been hidden or closed.
  if (!parent || !parent->IsActiveInTree()) parent = DefaultCanvas();
  if (!parent) throw std::logic_error("A dialog needs a parent: give the scene a node named \"Canvas\"");

  // An empty prefab selects the default dialog.
  engine::Node& node = (prefab ? prefab : Game::UI->prefabDialog).Instantiate(parent);
  node.SetActive(true);
  // A template that brings its own canvas moves to the scene root, while another is stretched over
  // its parent.
  if (node.Get<engine::Canvas>()) {
    node.SetParent(engine::World::SceneRoot());
  } else {
    node.Stretch().SetScale(1);
  }

  auto& stack = Game::UI->showingDlgs;
  // Dialogs that are gone leave null references behind, which are dropped here before the new one
  // goes on top.
  std::erase_if(stack, [](const auto& dialog) { return !dialog; });
  return stack.emplace_back(node.Get<Dialog>());
}

engine::Ref<Dialog> UI::ShowIndicator(engine::Node* parent) { return ShowDialog(Game::UI->prefabIndicator, parent); }

engine::Ref<Dialog> UI::ShowTips(std::string_view text, const engine::Prefab& prefab, engine::Node* parent) {
  // The fallback is chosen here, because ShowDialog would replace an empty prefab with the default
  // dialog instead of the tip.
  return WithText(ShowDialog(prefab ? prefab : Game::UI->prefabTips, parent), text);
}

engine::Ref<Dialog> UI::ShowAlert(std::string_view text, engine::Node* parent) {
  return WithText(ShowDialog(Game::UI->prefabAlert, parent), text);
}

engine::Ref<Dialog> UI::ShowConfirm(std::string_view text, engine::Node* parent) {
  return WithText(ShowDialog(Game::UI->prefabConfirm, parent), text);
}

void UI::OpenLink(std::string_view url) {
  // The callback owns a copy of the address, as it may run after the caller's view has expired.
  platform::device::OpenLink(url, [url = std::string(url)] {
    platform::device::SetClipboard(url);
    // The tip of an earlier link says the same, and one tip is all that is needed.
    if (Dialog* earlier = Game::UI->shownLinkTips.Get()) {
      TryRemoveShowingDialog(earlier);
      earlier->node().Destroy();
    }
    Game::UI->shownLinkTips = ShowTips(L10N::T("TEXT_LINK_NOT_OPENED"), Game::UI->prefabLinkTips);
  });
}

engine::Node* UI::DefaultCanvas() { return engine::World::FindNamed("Canvas"); }

bool UI::TryCloseTopSideDialog() {
  while (Game::UI && !Game::UI->showingDlgs.empty()) {
    // A null entry is popped and the search goes on: with a live A below a vanished B, the first
    // turn drops B and the second closes A. A live top that refuses the back key stays and shields
    // those below it.
    Dialog* top = Game::UI->showingDlgs.back().Get();
    if (top && !top->canUseBackClose) return false;
    Game::UI->showingDlgs.pop_back();
    if (top) {
      top->Close();
      return true;
    }
  }
  return false;
}

bool UI::TryRemoveShowingDialog(const Dialog* dlg) {
  if (!Game::UI) return false;
  auto& stack = Game::UI->showingDlgs;
  // Compares by address, so dlg is not dereferenced.
  const auto found = std::ranges::find(stack, dlg, &engine::Ref<Dialog>::Get);
  if (found == stack.end()) return false;
  stack.erase(found);
  return true;
}

void DialogOpener::Open() { UI::ShowDialog(prefabDialog); }

}  // namespace Tarnwell

void OpenPrefabDlgButton::OnBegin() {
  _button = node().Get<engine::Button>();
  _button->onClick.Add(*this, [this] { OnBtnClick(); });
}

void OpenPrefabDlgButton::OnBtnClick() { Tarnwell::UI::ShowDialog(prefabDlg); }
