/*
 * Links the promotion buttons and dialogs to the lists in Game::promoteManager. The buttons look
 * at their list once, in OnInit, and switch their node off if it is empty, so the lists have to be
 * loaded by then. A press goes to the manager, which opens a dialog that shows the apps and leads
 * to their store pages.
 */
#include "services/promotion/promotion_screens.h"

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/game.h"

namespace Tarnwell {
namespace {

void ShowIcon(PromoteManager::AppInfo& app, SceneBehaviour& host, engine::Ref<engine::Image> image) {
  // Runs at once if the app already has its icon, otherwise after the download.
  app.GetIconSprite(host, [image](const engine::Sprite& icon) {
    image->sprite = icon;
    // Without a sprite it would be a plain square.
    image->SetEnabled(bool(icon));
  });
}

}  // namespace

void PromoteButton::OnInit() {
  if (!Game::promoteManager->HasPopoutApps()) node().SetActive(false);
}

void PromoteButton::OnClick() { Game::promoteManager->PopoutNextApp(); }

void MoreGameButton::OnInit() {
  if (Game::promoteManager->MoreGameApps().empty()) node().SetActive(false);
}

void MoreGameButton::OnBegin() {
  node().Get<engine::Button>()->onClick.Add(*this, [this] { OnClick(); });
}

void MoreGameButton::OnClick() { Game::promoteManager->ShowMoreGames(); }

void DlgPopoutApp::SetApp(const std::shared_ptr<PromoteManager::AppInfo>& info) {
  textTitle->SetText(info->name);
  textContent->SetText(info->desc);
  ShowIcon(*info, *this, appIcon);
  // Shares ownership of the app, so the link still opens after a reload has dropped it from the
  // lists.
  actionConfirm = [info] { info->OpenLinkURL(); };
}

void MoreGameCell::BindAppInfo(std::shared_ptr<PromoteManager::AppInfo> info) {
  _appInfo = std::move(info);
  ShowIcon(*_appInfo, *this, imgIcon);
  textName->SetText(_appInfo->name);
  textDesc->SetText(_appInfo->desc);
}

void MoreGameCell::OnBtnClick() {
  // A cell has no app until BindAppInfo has run.
  if (_appInfo) _appInfo->OpenLinkURL();
}

void DlgMoreGames::OnBegin() {
  Dialog::OnBegin();
  // The cells are made once, on opening. Each shares its app, so a later reload does not disturb
  // them.
  for (const auto& app : Game::promoteManager->MoreGameApps()) {
    prefabCell.Instantiate<MoreGameCell>(*transContent).BindAppInfo(app);
  }
}

}  // namespace Tarnwell
