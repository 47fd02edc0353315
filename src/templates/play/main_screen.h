#pragma once

#include "templates/kit/box.h"

class SystemNavigation;
class UIShipProgress;

namespace templates {

/// What the play scene's controller steers.
struct MainScreen {
  /// Covers the canvas. Its animator slides everything in and out, with the states of `UIAniState`.
  kit::Box root;
  SystemNavigation& sysNav;
  UIShipProgress& shipProgress;
  engine::Node& goTextNoMorePlanet;
};

/// Builds the main screen on `canvas`, and beside that a canvas for rewards, which fly over the dialogs.
MainScreen AddMainScreen(const kit::Box& canvas);

/// One tab's part of the sheet.
struct SheetPage {
  /// A bare node below the title, about 710 by 470, for the tab's list.
  kit::Box list;
  /// A bare node between the title and the close button, 440 by 64.
  kit::Box header;
};

/// Where the features put their lists and their round buttons.
struct MainScreenPlaces {
  SheetPage skills;
  SheetPage engines;
  SheetPage research;
  SheetPage buildings;
  SheetPage aliens;
  SheetPage shop;
  /// For what comes and goes. It runs on into a second column when it is full.
  kit::Box leftButtons;
  /// For up to three buttons that stay, above the route.
  kit::Box rightButtons;
};

void FillPlaces(const MainScreenPlaces& places);

}  // namespace templates
