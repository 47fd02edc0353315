/*
 * Leads the player from a choice of stars to a rating or to feedback. Closings of an automatic
 * prompt are counted in the preferences, and once they reach the limit the rating manager is told
 * to treat the version as rated.
 */
#include "ui/settings/dlg_orvalis_rate_us.h"

#include "data/global.h"
#include "engine/drawing/image.h"
#include "engine/widgets/button.h"
#include "framework/game.h"
#include "platform/preferences.h"
#include "services/feedback/support_mail.h"
#include "services/rating/rate_manager.h"

namespace {

constexpr int kStarsOfAContentPlayer = 4;
constexpr char kMailBody[] = "%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a%0d%0a---------------------------%0d%0aplayerId%20{0}";

}  // namespace

void DlgOrvalisRateUs::OnBegin() {
  Dialog::OnBegin();
  _closeTimes = platform::preferences::GetInt(KeyCloseRateUsTimes);
}

void DlgOrvalisRateUs::OnBtnStar(int stars) {
  int place = 0;
  // With `stars` at 4, 4 > 0 up to 4 > 3 light four images, and 4 > 4 leaves the fifth dark.
  for (const auto& star : {imgStar1, imgStar2, imgStar3, imgStar4, imgStar5}) star->SetEnabled(stars > place++);
  btnRate->node().SetActive(stars >= kStarsOfAContentPlayer);
  btnFeedback->node().SetActive(stars < kStarsOfAContentPlayer);
}

void DlgOrvalisRateUs::OnBtnRate() {
  Tarnwell::Game::rateManager->GoRate();
  Close();
}

void DlgOrvalisRateUs::OnBtnFeedback() {
  support_mail::Open("Feedback", support_mail::Body(kMailBody));
  Tarnwell::Game::rateManager->RateCurVersion();
  Close();
}

void DlgOrvalisRateUs::OnButtonClose() {
  if (source == Source::Auto) {
    // Saved at each such closing, so the count carries over to later sessions. With a limit of 3,
    // the third closing would reach `RateCurVersion`.
    platform::preferences::SetInt(KeyCloseRateUsTimes, ++_closeTimes);
    if (_closeTimes >= Global::NO_POPUP_RATE_AFTER_CLOSE_N) Tarnwell::Game::rateManager->RateCurVersion();
  }
  Close();
}
