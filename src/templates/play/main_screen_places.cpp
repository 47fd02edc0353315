/*
 * Hands the places of the main screen to the features that fill them. Along the way FillPlaces
 * gathers the buttons that the features return and stores them in the one UIActivity it got from
 * the activity buttons.
 */
#include "templates/aliens/alien_templates.h"
#include "templates/clan/clan_canvas.h"
#include "templates/marketing/marketing.h"
#include "templates/play/main_screen.h"
#include "templates/rewards/reward_buttons.h"
#include "templates/shop/shop.h"
#include "templates/social/social_buttons.h"
#include "templates/upgrades/upgrade_lists.h"
#include "ui/hud/ui_activity.h"

namespace templates {

void FillPlaces(const MainScreenPlaces& places) {
  AddUpgradeLists(places);

  AddAlienList(places.aliens);

  shop::AddTab(places.shop.list, places.shop.header);

  places.leftButtons.RoundButton("Settings", "gear", kit::color::kMuted).Opens("Dialogs/DlgSetting");
  // Has to come before the invite, offer and promoted-app buttons, since each of those is stored
  // in a field of this object.
  UIActivity& activity = AddActivityButtons(places.leftButtons);
  AddAchievementButton(places.rightButtons);

  activity.goInviteFriend = AddInviteButton(places.leftButtons);
  AddLeaderboardButton(places.rightButtons);

  AddClanButton(places.rightButtons);

  const shop::OfferButtons offers = shop::AddOffers(places.leftButtons);
  activity.goBeginnerPack = offers.beginnerPack;
  activity.goPowerupPack = offers.powerupPack;
  activity.goVIPPack = offers.vipPack;

  activity.goHotApp = marketing::AddPromotedApps(places.leftButtons);
}

}  // namespace templates
