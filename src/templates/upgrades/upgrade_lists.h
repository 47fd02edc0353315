#pragma once

#include "templates/play/main_screen.h"

namespace templates {

/// Fills the sheet's pages for skills, engines, research and buildings.
void AddUpgradeLists(const MainScreenPlaces& places);

/// The speed and the Coins that an engine adds, side by side.
template <class View>
void AddEngineOutput(const kit::Box& parent, View& view, float fontSize) {
  const kit::Box row = parent.Row("Output", kit::kSmallGap);
  view.textSpeed = row.Label("textSpeed", {fontSize, false, kit::color::kSpeed}).Left().Flex();
  view.textSC = row.Amount("textSC", "icons/coin", {fontSize, false, kit::color::kMuted});
}

}  // namespace templates
