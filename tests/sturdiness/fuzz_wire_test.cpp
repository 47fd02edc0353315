// Damaged requests to the backend, and damaged replies to the game.

#include <atomic>
#include <functional>
#include <memory>

#include "clan/canvas/clan_controller.h"
#include "driver/clan_mates.h"
#include "online/account_system.h"
#include "online/api.h"
#include "server/transport.h"
#include "sturdiness/damaging_relay.h"
#include "sturdiness/monkey.h"
#include "sturdiness/mutator.h"
#include "sturdiness/soundness.h"
#include "sturdiness/switchable_backend.h"

namespace json = platform::json;

namespace {

/// One good request of nearly each kind, from a member of `clan` about the player `other`.
std::vector<Json> GoodRequests(const std::string& clan, const std::string& other) {
  using test::Event;
  // Serves both the founding of a clan and the change of its settings.
  const Json settings = {{"TeamId", clan}, {"Name", "Drifters"}, {"Desc", "Hello"},
                         {"Icon", 1},      {"IsPrivate", 0},     {"Password", ""}};
  // Three requests share this, so the other player's id stands under both `PlayerId` and
  // `NewOwnerId`.
  const Json member = {{"ClanId", clan}, {"PlayerId", other}, {"NewOwnerId", other}, {"Role", 1}};
  const Json statistic = Driver::Fixture("late")["statistic"];
  // The order means nothing, as the test picks at random. The invite code is the last six
  // characters of the other player's id, so an id shorter than six would make `substr` throw.
  return {{{"kind", "user.change"}, {"displayName", "Nova"}, {"scriptData", {{"nationalFlag", "se"}}}},
          {{"kind", "user.details"}},
          {{"kind", "auth.social"}, {"accessToken", "token"}},
          {{"kind", "leaderboard"}, {"code", "LeaderboardTotal"}, {"count", 10}},
          {{"kind", "push.register"}, {"pushId", "1"}, {"deviceOS", "linux"}},
          {{"kind", "mail.ack"}, {"mailId", "1"}},
          {{"kind", "team.mine"}},
          {{"kind", "team.get"}, {"teamId", clan}},
          {{"kind", "team.leave"}, {"teamId", clan}},
          {{"kind", "team.chat"}, {"teamId", clan}, {"message", "Hello"}},
          test::Upload({{"statistic", statistic}, {"player", {{"rmb", "5"}}}}),
          Event("UploadData", {{"Key", "statistic"}, {"Value", statistic}}),
          Event("DownloadData"),
          Event("SyncInitAppVersion", {{"AppVersion", "1.0.0"}}),
          Event("GetPlayerShortInfo", {{"PlayerId", other}}),
          Event("Prestige", {{"Human", 100}}),
          Event("ThisWeekLeaderboard"),
          Event("Social_AcceptInvite", {{"InviteCode", other.substr(other.size() - 6)}}),
          Event("Social_InviteReward", {{"PlayerId", other}, {"InviterIsSelf", 0}}),
          Event("UploadLog", {{"Log", {{"action", "Test"}}}}),
          Event("UploadDeviceInfo", {{"Info", {{"os", "linux"}}}}),
          Event("ClanCreateRequest", settings),
          Event("ClanUpdateRequest", settings),
          Event("ClanJoinRequest", {{"ClanId", clan}, {"Password", ""}}),
          Event("ClanExpandMaxMembers", {{"TeamId", clan}, {"CapacityId", 2}}),
          Event("ClanChangeMemberRole", member),
          Event("ClanKickOutRequest", member),
          Event("ClanTransferOwner", member),
          Event("ClanListRequest", {{"Skip", 0}, {"Limit", 10}}),
          Event("ClanLeaderboard_V2"),
          Event("ClanRecentChatMessages"),
          Event("ClanStartTask", {{"ClanId", clan}, {"PaidTimes", 0}, {"ConsumeHC", 0}, {"NeedCheck", 1}}),
          Event("ClanCompleteTask", {{"ClanId", clan}, {"ClickTimes", 50}})};
}

TEST(Fuzz, ADamagedRequestIsAnsweredOrEndsOnlyItsOwnConnection) {
  SwitchableBackend backend;
  platform::SetServerUrl(backend.Url());
  // Has a connection of its own, and so shows at the end whether damage sent over the other one
  // reached beyond it.
  ClanMate bystander("Vega");
  std::unique_ptr<test::RawSocket> socket;
  // Replaces the socket and signs in again, since a new connection doesn't carry over the old
  // sign-in. The device name stays the same each time, so the requests go on coming from the same
  // device.
  const auto connect = [&] {
    socket = std::make_unique<test::RawSocket>(backend.Url());
    socket->Upgrade();
    ASSERT_TRUE(socket->Ask(test::DeviceSignIn("fuzzer")).value().contains("userId"));
  };
  connect();
  socket->Ask(test::Upload({{"statistic", Driver::Fixture("late")["statistic"]}}));
  const Json founded =
      socket
          ->Ask(test::Event("ClanCreateRequest",
                            {{"Name", "Drifters"}, {"Desc", ""}, {"Icon", 1}, {"IsPrivate", 0}, {"Password", ""}}))
          .value();
  // `at` throws if the founding was refused, which ends the test here rather than fuzzing with an
  // empty clan id.
  const std::string clan = founded.at("scriptData").at("clanInfo").at("teamId");
  bystander.Join(clan);
  const std::vector<Json> requests = GoodRequests(clan, bystander.Id());

  Mutator mutator;
  for (Rounds inputs(400); inputs.Next();) {
    Json request = mutator.dice.Pick(requests);
    // Set before the damage, so that the id can be damaged as well when the whole request is the
    // payload.
    request["id"] = 1;
    // Four times in five only the attributes are damaged, which leaves the outer fields intact and
    // lets the request get as far as the code that reads its attributes. Otherwise, or where there
    // are no attributes, everything is open to damage, the kind included. The reference makes the
    // change land in `request` itself.
    Json& payload = request.contains("attributes") && !mutator.dice.OneIn(5) ? request["attributes"] : request;
    payload = mutator.Values(payload);
    // One frame in ten has its bytes damaged too, and may not be JSON at all.
    const std::string frame = mutator.dice.OneIn(10) ? mutator.Bytes(json::Print(request)) : json::Print(request);
    SCOPED_TRACE(frame.substr(0, 1000));
    socket->SendFrame(frame);
    if (const auto reply = socket->ReadReply()) {
      // Exactly one of the two must be there: a reply with both, or with neither, fails.
      EXPECT_NE(reply->contains("errors"), reply->contains("scriptData"));
    } else {
      // No reply is allowed, as the server may drop a connection that sends nonsense. The next
      // input needs a signed-in socket again.
      connect();
    }
  }
  EXPECT_NO_THROW(bystander.Do("SyncTime", {}));
}

TEST(Fuzz, DamagedRepliesBreakNothingInTheGame) {
  constexpr int kActionsPerVisit = 15;
  SwitchableBackend backend;
  DamagingRelay relay(backend.Url());
  Driver d({.server = relay.Url()});
  d.EnterGame(Driver::Fixture("late"));
  // The founder talks to the backend directly, so her replies stay whole while those of the game
  // pass through the relay.
  platform::SetServerUrl(backend.Url());
  ClanMate founder("Vega");
  const std::string clan = founder.Found("Pathfinders");
  founder.Say("Welcome");
  // Switched on only now, because entering the game and founding the clan need good replies.
  relay.damaging = true;

  // The answers are ignored on purpose: what counts is that the game gets through reading them,
  // whatever they hold.
  const std::function<void()> visits[] = {
      [&] { API::ClanJoinRequest(founder.Id(), clan, "", [](bool, const Json&, const std::string&) {}); },
      [&] { API::ClanSendChatMessage(clan, "Hello", {}); },
      [&] { API::GetPlayerShortInfo(founder.Id(), [](bool, const PlayerShortInfo*) {}); },
      [] { API::Authenticate({}); },
      [] { API::SyncTime({}); },
      [] { AccountSystem::UploadAllData(); },
      [] { AccountSystem::DownloadDataAndReload(); }};
  Monkey monkey(d, 1);
  Dice dice;
  for (Rounds rounds(20); rounds.Next();) {
    SCOPED_TRACE(fmt::format("round {}", rounds.Number()));
    dice.Pick(visits)();
    d.RunFrames(3);
    // There may be no controller in the current scene, hence the null check. Opening the clan
    // canvas again before each bout keeps the monkey near the screens that show what the server
    // sent.
    if (auto* clans = ClanController::instance(); clans && !clans->ClanShowing()) clans->ShowClanCanvas();
    for (int action = 0; action < kActionsPerVisit; ++action) monkey.Act();
    ASSERT_TRUE(BalancesAreSound());
  }
}

}  // namespace
