/*
 * Places the sharing, rating and promotion features on screens that other templates build. Service
 * components go on a root node and receive their dialogs as prefabs looked up by path; buttons and
 * holders go on boxes that the caller passes in. The paths have to match those that
 * ListMarketingDialogs registers, since nothing else links the two sides.
 */
#include "templates/marketing/marketing.h"

#include "services/feedback/feedback.h"
#include "services/promotion/hot_app.h"
#include "services/promotion/promotion_screens.h"
#include "services/rating/rate_controller.h"
#include "services/rating/rate_manager.h"
#include "services/share/share_manager.h"
#include "templates/kit/kit.h"

namespace templates::marketing {

using namespace kit;
using engine::PrefabAt;

void AddServices(Node& root) {
  auto& promotion = root.Add<Tarnwell::PromoteManager>();
  promotion.prefabDlgPopout = PrefabAt("Dialogs/DlgPopoutApp");
  promotion.prefabDlgMoreGames = PrefabAt("Dialogs/DlgMoreGames");
  root.Add<Tarnwell::RateManager>().prefabDlgRateUs = PrefabAt("Dialogs/DlgRateUs");
  root.Add<Tarnwell::FeedbackManager>().prefabDialog = PrefabAt("Dialogs/FeedbackDialog");
  auto& sharing = root.Add<ShareManager>();
  sharing.shareImage = engine::Sprite::Load(kSharePicture);
  sharing.prefabSheet = PrefabAt("Dialogs/ShareSheet");
}

// Both dialogs go to one controller on the play scene rather than to the services on the root, so
// these prompts live and end with that scene.
void AddRatePrompts(Node& playScene) {
  auto& controller = playScene.Add<RateController>();
  controller.prefabDlgLikeGame = PrefabAt("Dialogs/DlgLikeGame");
  controller.prefabDlgRate = PrefabAt("Dialogs/DlgRateGame");
}

void MakeScreenshotButton(const Widget<engine::Button>& button, ButtonScreenshot::ScreenshotType type,
                          const Box& screen, const Box& controls) {
  // Built hidden, because it belongs in the picture and not on the screen in play.
  const Box signature = screen.Group("Signature").DockBottom(110, 16).Hidden();
  signature.Picture("Logo", "title/logo", 0).Stretch();

  // The component sits on the screen, not on the button, and the click is routed to it. The two
  // lists tell it what to hide and what to show for the shot.
  auto& camera = screen.Add<ButtonScreenshot>();
  camera.type = type;
  camera.prefabPreview = PrefabAt("Dialogs/CanvasScreenshot");
  camera.listGoHidens = {controls};
  camera.listGoShow = {signature};
  button.OnClick(camera, &ButtonScreenshot::OnBtnClick);
}

// The rating entry opens its dialog by path, whereas the other two carry a component on the button
// itself that does the work.
void AddSettingsEntries(const Box& menu) {
  menu.MenuButton("Rate", "star", "TEXT_RATE_US").Opens("Dialogs/DlgOrvalisRateUs");
  menu.MenuButton("Share", "share", "TEXT_SHARE").Add<ShareImageButton>().texture = engine::Sprite::Load(kSharePicture);
  menu.MenuButton("MoreGames", "apps", "TEXT_MORE_GAMES").Add<Tarnwell::MoreGameButton>();
}

Box AddPromotedApps(const Box& column) {
  const auto popout = column.RoundButton("Promote", "apps", color::kGems);
  // The component is added to the same button whose click it handles, so both go when the button
  // does.
  popout.OnClick(popout.Add<Tarnwell::PromoteButton>(), &Tarnwell::PromoteButton::OnClick);

  const Box place = column.Group("goHotApp").Size(88, 88);
  const Box content = place.Group("goContent").Stretch().On(surface::kLitCard);
  MakeTactile(place.Add<engine::Button>(), *content);
  // The holder sits on the outer group and is given the inner one as content, so the content can
  // be switched off without switching off the holder's own node.
  auto& holder = place.Add<Morvane::Services::HotApp::HotAppHolder>();
  holder.goContent = content;
  // An inset of 8 on each side leaves 72 of the 88 for the icon, with the lit card showing as a
  // frame.
  holder.imgIcon = content.Picture("imgIcon", "", 0).Stretch(Insets::All(8));
  return place;
}

}  // namespace templates::marketing
