/*
 * Photographs the leaderboard, first empty and then filled by rivals over two weeks, and after
 * that the invitation and follow rewards. TapAndShoot leaves open whatever it opens and GoBack
 * takes one step back, so the two have to be balanced by hand.
 */
#include <deque>
#include <string>

#include "driver/clan_mates.h"
#include "gallery/tour.h"
#include "online/api.h"

namespace {

const std::string kWidestName(64, 'W');

void TapAndShoot(Tour& tour, std::string_view button, std::string_view name) {
  tour.Tap(button);
  tour.Shot(name);
}

void GoBack(Tour& tour) {
  tour.Back();
  tour.Run(0.5);
}

}  // namespace

GALLERY_TOUR(leaderboard) {
  EnterAsNova(tour, ClanReadyGame(100));
  TapAndShoot(tour, "Canvas/Leaderboard", "empty");
  GoBack(tour);

  const std::pair<std::string, std::string> captains[] = {{"Astrid", "se"}, {"星野ひかり", "jp"}, {"Comet Kid", "us"},
                                                          {"小行星", "cn"}, {kWidestName, "de"},  {"Joaquim", "br"},
                                                          {"Priya", "in"},  {"Moonbeam", "gb"},   {"Chloé", "fr"}};
  std::deque<ClanMate> rivals;
  double humans = 4.2e9;
  // Each rival brings a third of what the one before did, from 1.4e9 down to about 213,000 for the
  // ninth.
  for (const auto& [name, flag] : captains) rivals.emplace_back(name, flag).BringHome(humans /= 3);
  rivals[0].Found("Night Owls");
  // A week asleep with the game open, which greets the player with what it earned.
  tour.Sleep(7 * 24 * 3600);
  tour.Until("UIOfflineIncome/OnBtnCancel");
  tour.Tap("UIOfflineIncome/OnBtnCancel");
  tour.Gone("UIOfflineIncome");
  humans = 900;
  // The amounts now rise, from 2,250 to about 3.4 million, so this week's order is the reverse of
  // last week's.
  for (ClanMate& rival : rivals) rival.BringHome(humans *= 2.5);
  // Lies between the 219,727 of the sixth rival and the 549,316 of the seventh in this week's
  // round.
  API::SetHistoyHuman(4e5);

  TapAndShoot(tour, "Canvas/Leaderboard", "this_week");
  TapAndShoot(tour, "DlgLeaderboard/tglLast", "last_week");
  TapAndShoot(tour, "DlgLeaderboard/tglTotal", "all_time");
  TapAndShoot(tour, "LeaderboardCell[0]", "card");
  GoBack(tour);
  TapAndShoot(tour, "DlgLeaderboard/Awards", "awards");
  GoBack(tour);
  TapAndShoot(tour, "DlgLeaderboard/OnBtnInfo", "help");
}

GALLERY_TOUR(invites) {
  EnterAsNova(tour, ClanReadyGame(100));
  tour.Shot("buttons");
  TapAndShoot(tour, "UIActivity/goInviteFriend", "invite");
  TapAndShoot(tour, "DlgSocialInviteFriend/btnCopyCode", "copied");
  GoBack(tour);
  TapAndShoot(tour, "DlgSocialInviteFriend/btnEnterCode", "enter_code");
  // The temporary mate lives until the whole statement ends, long enough for its code to be typed.
  tour.Type("DlgSocialEnterInviteCode/inputCode", ClanMate(kWidestName).InviteCode());
  TapAndShoot(tour, "DlgSocialEnterInviteCode/OnBtnOK", "reward");
  GoBack(tour);
  tour.Shot("invited");
  GoBack(tour);

  tour.Tap("UIMenuBar/menuTglShop");
  tour.Run(0.5);
  TapAndShoot(tour, "UIShopList/btnEarnHC", "earn_gems");
  tour.Tap("DlgSocialFreeHC/btnFacebookFollow");
  tour.Until("DlgSocialFollowReward");
  tour.Shot("follow_reward");
  TapAndShoot(tour, "DlgSocialFollowReward/btnCollect", "followed");
  GoBack(tour);
  tour.Shot("shop_row", 3);
}
