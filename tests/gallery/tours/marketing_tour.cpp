/*
 * Leads through sharing a planet photo, the rating question and the promoted apps. Dialogs lie on
 * top of one another here, so the steps back are counted to uncover exactly the one that is tapped
 * next.
 */
#include "driver/promoted_apps.h"
#include "driver/staged_games.h"
#include "gallery/tour.h"

GALLERY_TOUR(sharing) {
  tour.EnterGame(GameArrivingAt(7));
  tour.Until("UIPlanetInfo/btnExplore");
  tour.Tap("UIPlanetInfo/btnExplore");
  TapThroughLoot(tour);
  tour.Tap("UIPlanetInfo/btnScreenshot");
  tour.Tap("UIPlanetInfo/goPanelScreenshot/OnBtnClick");
  tour.Shot("preview");
  tour.Tap("CanvasScreenshot/OnBtnShare");
  tour.Until("ShareSheet");
  tour.Shot("sheet");
  // First the share sheet goes, then CanvasScreenshot, so that the panel beneath can be tapped.
  tour.Back();
  tour.Back();
  tour.Gone("CanvasScreenshot");
  tour.Tap("UIPlanetInfo/goPanelScreenshot/OnBtnClose");
  tour.Tap("UIPlanetInfo/btnLeave");
  tour.Until("Dialog/DlgLikeGame");
  tour.Shot("like");
  tour.Tap("Dialog/DlgLikeGame/ButtonConfirm");
  tour.Shot("rate");

  tour.LoadScene("ShareDemoScene");
  tour.Shot("demo");
  tour.Tap("ShareDemoScene/btnShare");
  tour.Until("ShareSheet");
  tour.LoadScene("DemoScene");
  tour.Tap("DemoScene/OnButtonFeedback");
  tour.Shot("feedback");
}

GALLERY_TOUR(promotion) {
  // Declared before the game is entered and alive until the tour returns, so it is in place from
  // the first picture to the last.
  const PromotedApps apps;
  Json game = Driver::Fixture("middle");
  game["player"]["tutStep"] = 10;
  tour.EnterGame(game);
  tour.Shot("buttons");
  tour.Tap("UIActivity/Promote");
  tour.Shot("popout");
  tour.Back();
  tour.Gone("DlgPopoutApp");
  tour.Tap("UIActivity/Settings");
  tour.Tap("DlgSetting/MoreGames");
  tour.Shot("more_games");
  tour.Back();
  tour.Gone("DlgMoreGames");
  tour.Tap("DlgSetting/Rate");
  tour.Tap("DlgOrvalisRateUs/OnBtnStar4");
  tour.Shot("stars");
}
