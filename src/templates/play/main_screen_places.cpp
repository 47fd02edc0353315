#include "templates/aliens/alien_templates.h"
#include "templates/clan/clan_canvas.h"
#include "templates/play/main_screen.h"
#include "templates/shop/shop.h"
#include "templates/upgrades/upgrade_lists.h"

namespace templates {

void FillPlaces(const MainScreenPlaces& places) {
  // The upgrade lists, with their bulk-buy choices in the header.
  AddUpgradeLists(places);

  AddAlienList(places.aliens);

  // The shop.
  shop::AddTab(places.shop.list, places.shop.header);

  // Left: settings, then the daily reward, task, mail and clock notice. Right: achievements.

  // Left: invite. Right: leaderboard.

  AddClanButton(places.rightButtons);

  // Left: the offers.
  shop::AddOffers(places.leftButtons);

  // Left: the promoted app.
}

}  // namespace templates
