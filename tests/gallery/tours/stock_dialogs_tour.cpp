/*
 * Opens the stock dialogs of DemoScene one after another, clearing each before the next.
 */
#include "gallery/tour.h"

GALLERY_TOUR(stock_dialogs) {
  tour.LoadScene("DemoScene");
  tour.Shot("demo");

  tour.Tap("DemoScene/OnButtonAlert");
  tour.Shot("alert");
  tour.Tap("Dialog/ButtonConfirm");
  tour.Gone("Dialog");

  tour.Tap("DemoScene/OnButtonConfirm");
  tour.Shot("confirm");
  tour.Tap("Dialog/ButtonCancel");
  tour.Run(3);

  tour.Tap("DemoScene/OnButtonTips");
  tour.Shot("tips");
  // Nothing is tapped here: the tip goes away by itself, as does the indicator below.
  tour.Gone("Tips");

  tour.Tap("DemoScene/OnButtonIndicator");
  tour.Shot("indicator");
  tour.Gone("Indicator");

  tour.Tap("DemoScene/ButtonLanguage");
  tour.Shot("language");
}
