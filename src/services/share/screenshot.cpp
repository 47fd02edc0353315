#include "services/share/screenshot.h"

#include <utility>

#include "data/travel_tables.h"
#include "engine/drawing/frame.h"
#include "engine/drawing/image.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "online/leaderboards/dlg_leaderboard.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "services/share/share_manager.h"

using Tarnwell::L10N;
using Tarnwell::UI;

namespace {

std::filesystem::path CaptureFile() { return platform::DataFolder() / "screenshort.png"; }

bool WriteCapture(const std::string& png) {
  if (!platform::WriteFile(CaptureFile(), png)) return false;
  platform::log::Info(">>> Save Image To:{0}", CaptureFile().string());
  return true;
}

void AlertNotSaved(engine::Node* parent = nullptr) { UI::ShowAlert(L10N::T("TEXT_PHOTO_SAVE_FAILED"), parent); }

std::string StoreLink() { return L10N::T("TEXT_SHARE_LINK_GOOGLEPLAY"); }

}  // namespace

void ButtonScreenshot::OnBtnClick() {
  CanvasScreenshot::parameter = {ShareText(), StoreLink()};
  DressForCapture(true);
  _readyScreenshot = true;
}

std::string ButtonScreenshot::ShareText() const {
  if (type == ScreenshotType::Leaderboard) {
    const DlgLeaderboard* board = DlgLeaderboard::Instance();
    return platform::Format(L10N::T("TEXT_SHARE_LEADERBOARD"), board ? board->CurLBScore() : "--",
                            board ? board->CurLBRank() : "--");
  }
  const SDPlanet* planet = Game::planetDataManager.GetPlanetByTarget(Game::ship->currentTarget);
  return platform::Format(L10N::T("TEXT_SHARE_PLANET"), planet ? planet->Name() : "");
}

void ButtonScreenshot::DressForCapture(bool capturing) {
  for (const auto& hidden : listGoHidens) hidden->SetActive(!capturing);
  for (const auto& shown : listGoShow) shown->SetActive(capturing);
}

void ButtonScreenshot::LateUpdate() {
  if (std::exchange(_readyScreenshot, false)) StartRoutine(Capture());
}

engine::Routine ButtonScreenshot::Capture() {
  co_await engine::EndOfFrame();
  CanvasScreenshot::texture = engine::Sprite::FromBitmap(engine::CaptureScreen());
  UI::ShowDialog(prefabPreview);
  DressForCapture(false);
}

void CanvasScreenshot::OnBegin() {
  if (texture) imgScreenshot->sprite = texture;
  Dialog::OnBegin();
}

void CanvasScreenshot::OnBtnShare() {
  if (ShareImage()) Game::statistic->ShareOnce();
}

bool CanvasScreenshot::ShareImage() {
  if (!WriteCapture(texture.EncodePng())) {
    AlertNotSaved(&node());
    return false;
  }
  Game::shareManager->Share(parameter.shareText, CaptureFile(), parameter.shareUrl);
  return true;
}

void CanvasScreenshot::SaveToLocal() {
  const std::string png = texture.EncodePng();
  const std::string name = platform::clock::Now().ToString("yyyyMMddHHmmss") + ".png";
  if (!WriteCapture(png) || !platform::device::SaveToGallery(name, png)) return AlertNotSaved(&node());
  UI::ShowTips(L10N::T("TEXT_PHOTO_SAVED"), {}, &node());
}

void CanvasScreenshot::OnBtnShare1() { platform::log::Info(">>> OnBtnShare1..."); }

void CanvasScreenshot::OnBtnShare2() { platform::log::Info(">>> OnBtnShare2..."); }

void CanvasScreenshot::OnBtnShare3() { platform::log::Info(">>> OnBtnShare3..."); }

void CanvasScreenshot::Close() {
  texture = {};
  Dialog::Close();
}

void ShareImageButton::OnCreate() {
  button = node().Get<engine::Button>();
  button->onClick.Add(*this, [this] { OnBtnClick(); });
}

void ShareImageButton::OnBtnClick() {
  platform::log::Info("----------------分享--------------");
  const std::filesystem::path file = platform::DataFolder() / "ShareImage.png";
  if (!platform::WriteFile(file, texture.EncodePng())) return AlertNotSaved();
  Game::shareManager->ShareOnBoard(L10N::T("TEXT_SHARE_TEXT"), file, StoreLink());
  Game::statistic->ShareOnce();
}
