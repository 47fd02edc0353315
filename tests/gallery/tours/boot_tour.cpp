/*
 * Photographs the path from the privacy dialog through the story to the home scene, and then the
 * scenes passed on the way.
 */
#include "framework/ui.h"
#include "gallery/tour.h"

GALLERY_TOUR(boot) {
  tour.Until("DlgPrivacy");
  tour.Shot("privacy");

  // A sound backend never causes these two.
  for (const std::string dialog : {"ConnectFailed", "AlertNewVersionFound"}) {
    const auto shown = Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/" + dialog));
    tour.Shot(dialog);
    shown->Close();
  }

  tour.Tap("DlgPrivacy/btnAccept");
  tour.UntilScene("GuideStoryScene");
  tour.LoadScene("HomeScene");
  tour.Shot("home");
  for (const char* transit : {"LoadingPlayScene", "ReloadingScene", "SplashScene"}) {
    tour.LoadScene(transit);
    tour.Shot(transit, 0);
  }
  // Only waited for, not loaded, so SplashScene has to stay last in the list above.
  tour.UntilScene("LoadingScene");
  tour.Shot("loading", 0.05);
}
