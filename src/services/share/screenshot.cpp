/*
 * Captures the screen, previews it, and shares or saves the result; a separate button shares a
 * fixed picture. A press on ButtonScreenshot rearranges the nodes, LateUpdate starts the routine,
 * and the routine captures at the end of the frame and opens CanvasScreenshot. The text, link and
 * picture reach the preview through its static members, which must be set before it opens.
 * Pictures are compressed and written in the background, and the outcome is dealt with on the main
 * thread.
 */
#include "services/share/screenshot.h"

#include <functional>
#include <memory>
#include <utility>

#include "data/travel_tables.h"
#include "engine/drawing/bitmap.h"
#include "engine/drawing/frame.h"
#include "engine/drawing/image.h"
#include "engine/widgets/button.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/ship/ship.h"
#include "game/statistic.h"
#include "online/leaderboards/dlg_leaderboard.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "services/share/share_manager.h"

using Tarnwell::L10N;
using Tarnwell::UI;

namespace {

// One fixed name, so each capture overwrites the one before.
std::filesystem::path CaptureFile() { return platform::DataFolder() / "screenshort.png"; }

/// What a written picture's PNG is handed to: null when the file could not be written.
using AfterWriting = std::function<void(const std::string* png)>;

/// Compresses the picture and writes it to the file without holding up the frames, then calls `then` on the main
/// thread.
void WritePicture(const engine::Sprite& picture, std::filesystem::path file, AfterWriting then) {
  // The bitmap is taken here, before the background work starts, so the work does not depend on
  // what becomes of the sprite. The function it returns is the part that runs on the main thread.
  platform::RunInBackground([bitmap = picture.ToBitmap(), file = std::move(file), then = std::move(then)] {
    const auto png = std::make_shared<const std::string>(bitmap.EncodePng());
    const bool written = platform::WriteFile(file, *png);
    return [png, written, file, then] {
      if (written) platform::log::Info(">>> Save Image To:{0}", file.string());
      // The pointer is good only during this call, so a callback that needs the PNG for longer
      // must copy it.
      then(written ? png.get() : nullptr);
    };
  });
}

void AlertNotSaved(engine::Node* parent = nullptr) { UI::ShowAlert(L10N::T("TEXT_PHOTO_SAVE_FAILED"), parent); }

std::string StoreLink() { return L10N::T("TEXT_SHARE_LINK_GOOGLEPLAY"); }

}  // namespace

void ButtonScreenshot::OnBtnClick() {
  // Composed at the press, so the text fits what the player was looking at then.
  CanvasScreenshot::parameter = {ShareText(), StoreLink()};
  DressForCapture(true);
  // Only a request: the capture has to wait until the rearranged nodes have been drawn.
  _readyScreenshot = true;
}

std::string ButtonScreenshot::ShareText() const {
  if (type == ScreenshotType::Leaderboard) {
    const DlgLeaderboard* board = DlgLeaderboard::Instance();
    // Without an open leaderboard, score and rank both read "--".
    return platform::Format(L10N::T("TEXT_SHARE_LEADERBOARD"), board ? board->CurLBScore() : "--",
                            board ? board->CurLBRank() : "--");
  }
  const SDPlanet* planet = Game::planetDataManager.GetPlanetByTarget(Game::ship->currentTarget);
  return platform::Format(L10N::T("TEXT_SHARE_PLANET"), planet ? planet->Name() : "");
}

void ButtonScreenshot::DressForCapture(bool capturing) {
  // Sets fixed states and does not remember earlier ones: after a capture every node of
  // listGoHidens is active and every one of listGoShow inactive, whatever they were before.
  for (const auto& hidden : listGoHidens) hidden->SetActive(!capturing);
  for (const auto& shown : listGoShow) shown->SetActive(capturing);
}

void ButtonScreenshot::LateUpdate() {
  // Clears the request as it reads it, so a press starts one capture and not one in every later
  // frame.
  if (std::exchange(_readyScreenshot, false)) StartRoutine(Capture());
}

engine::Routine ButtonScreenshot::Capture() {
  // Earlier in the frame, the picture could still show the nodes as they were before the press.
  co_await engine::EndOfFrame();
  CanvasScreenshot::texture = engine::Sprite::FromBitmap(engine::CaptureScreen());
  // Opened after the capture, so that the preview is not in its own picture, and after `texture`
  // is set, since OnBegin reads it.
  UI::ShowDialog(prefabPreview);
  DressForCapture(false);
}

void CanvasScreenshot::OnBegin() {
  if (texture) imgScreenshot->sprite = texture;
  Dialog::OnBegin();
}

void CanvasScreenshot::OnBtnShare() {
  // Sharing hands over the file, so it has to wait for the write. WriteCapture drops the callback
  // once the dialog is gone or closing, so `self` can be used here without a check.
  WriteCapture([self = engine::Ref(this)](const std::string* png) {
    if (!png) return AlertNotSaved(&self->node());
    Game::shareManager->Share(parameter.shareText, CaptureFile(), parameter.shareUrl);
    Game::statistic->ShareOnce();
  });
}

void CanvasScreenshot::SaveToLocal() {
  // Fixed at the press, to the second, so the name does not depend on how long the write takes.
  const std::string name = platform::clock::Now().ToString("yyyyMMddHHmmss") + ".png";
  WriteCapture([self = engine::Ref(this), name](const std::string* png) {
    // The gallery gets the PNG from memory, not the capture file. A failed write and a refused
    // save look the same to the player.
    if (!png || !platform::device::SaveToGallery(name, *png)) return AlertNotSaved(&self->node());
    UI::ShowTips(L10N::T("TEXT_PHOTO_SAVED"), {}, &self->node());
  });
}

void CanvasScreenshot::WriteCapture(std::function<void(const std::string* png)> then) {
  // Sharing and saving have this flag in common, so pressing either while the other is writing
  // does nothing.
  if (std::exchange(_writing, true)) return;
  WritePicture(texture, CaptureFile(), [self = engine::Ref(this), then = std::move(then)](const std::string* png) {
    // Closed meanwhile: the player has moved on.
    if (!self || self->IsClosing()) return;
    // Cleared before `then`, and after a failure as well, so the player can try again.
    self->_writing = false;
    then(png);
  });
}

void CanvasScreenshot::OnBtnShare1() { platform::log::Info(">>> OnBtnShare1..."); }

void CanvasScreenshot::OnBtnShare2() { platform::log::Info(">>> OnBtnShare2..."); }

void CanvasScreenshot::OnBtnShare3() { platform::log::Info(">>> OnBtnShare3..."); }

void CanvasScreenshot::Close() {
  // The member is static and would keep the picture after the dialog has gone. A write under way
  // has already taken its bitmap.
  texture = {};
  Dialog::Close();
}

void ShareImageButton::OnCreate() {
  button = node().Get<engine::Button>();
  button->onClick.Add(*this, [this] { OnBtnClick(); });
}

void ShareImageButton::OnBtnClick() {
  platform::log::Info("----------------分享--------------");
  if (std::exchange(_writing, true)) return;
  // Has a file of its own, so it does not overwrite a screenshot that is being shared.
  WritePicture(texture, platform::DataFolder() / "ShareImage.png", [self = engine::Ref(this)](const std::string* png) {
    if (!self) return;
    // Cleared before the result is looked at, so a failed write does not block the button.
    self->_writing = false;
    if (!png) return AlertNotSaved();
    Game::shareManager->ShareOnBoard(L10N::T("TEXT_SHARE_TEXT"), platform::DataFolder() / "ShareImage.png",
                                     StoreLink());
    Game::statistic->ShareOnce();
  });
}
