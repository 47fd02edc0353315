/*
 * Exercises the clan system without its screens. The Clans tests launch the game against a server,
 * run an operation, wait for its callback and compare the error and the clan that the system then
 * holds; other players act over connections of their own. The ChatStore tests need no server: they
 * post chat messages as notifications to a ClanSystem of their own, and pass what it saves to
 * another one through the preferences.
 */
#include "clan/clan_system.h"

#include "data/config.h"
#include "data/global.h"
#include "framework/notification_center.h"
#include "game/game.h"
#include "game/statistic.h"
#include "online/online_fixture.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace {

using Duneshire::Guild::ChatGroupType;
using Duneshire::Guild::ChatMessage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kPassword = "s3same";
constexpr int kFarPlanet = 100;

class Clans : public OnlineTest {
 protected:
  static ClanSystem& clans() { return *Game::clanSys; }

  /// Runs one of the clan system's operations to its end, and gives its error.
  template <class Operation, class... Args>
  static std::string ErrorOf(Operation operation, const Args&... args) {
    // Calls the member function with the given arguments and the callback last, and waits for the
    // callback. Success and an empty error text have to go together, so callers need to compare
    // only the text.
    const auto [success, error] = Await<bool, std::string>([&](auto done) { (clans().*operation)(args..., done); });
    EXPECT_EQ(success, error.empty());
    return error;
  }

  static bool Succeeds(void (ClanSystem::*operation)(API::Done)) {
    return OnlineTest::Succeeds([&](auto done) { (clans().*operation)(done); });
  }

  void LaunchAsVeteran() {
    Launch();
    Game::statistic->maxHistoryPlanetId = kFarPlanet;
  }

  void Found() {
    LaunchAsVeteran();
    ASSERT_EQ(ErrorOf(&ClanSystem::CreateClan, "Voyagers", "Welcome", 1, true, kPassword), "");
  }

  std::unique_ptr<OtherPlayer> NewVeteran(const std::string& name) {
    auto player = NewPlayer(name);
    // Reports the same progress for the other player as LaunchAsVeteran() sets for the own one, so
    // that this player can found and join clans too.
    player->Event("UploadData", {{"Key", "statistic"}, {"Value", {{"maxHistoryPlanetId", kFarPlanet}}}});
    return player;
  }

  /// Has another player join the own clan, and gives their entry.
  std::shared_ptr<PlayerShortInfo> Recruit(const std::string& name) {
    NewVeteran(name)->Event("ClanJoinRequest", {{"ClanId", clans().selfClan.teamId}, {"Password", kPassword}});
    // The clan is fetched again because the other player joined over their own connection. Members
    // are ordered by contribution, so a newcomer without any stands last.
    EXPECT_EQ(ErrorOf(&ClanSystem::GetSelfClan), "");
    return clans().selfClan.members.back();
  }

  static std::vector<ChatGroupType> Events() {
    std::vector<ChatGroupType> events;
    // Ordinary messages have no group part and are passed over.
    for (const ChatMessage& message : clans().chatMsgList) {
      if (message.groupMsg) events.push_back(message.groupMsg->type);
    }
    return events;
  }
};

TEST_F(Clans, TheOwnerRunsTheClanAndHandsItOver) {
  std::string log;
  const platform::log::Receiver receiver([&](auto, std::string_view line) { log += line; });
  Found();
  platform::log::SetPlainLinesEnabled(true);  // The root object has switched them off.
  EXPECT_TRUE(clans().IsOwner() && clans().CanExpandCapacity());
  EXPECT_EQ(ErrorOf(&ClanSystem::EditClan, "Wanderers", "Hello", 1, true, kPassword), "");
  EXPECT_EQ(clans().selfClan.teamName, "Wanderers");

  // The name contains the semicolon that separates the parts of a guild event, and its events must
  // still be recognised below. The shared pointer keeps this entry usable after later fetches of
  // the clan.
  const auto heir = Recruit("Heir; the first");
  EXPECT_EQ(ErrorOf(&ClanSystem::ChangeMemberRole, *heir, EClanRole::Elder), "");
  EXPECT_EQ(heir->clan.Role(), EClanRole::Elder);
  EXPECT_EQ(ErrorOf(&ClanSystem::KickOutMember, *Recruit("Guest")), "");
  EXPECT_EQ(clans().selfClan.members.size(), 2u);
  // Refused while the heir is still a member; a clan of one can be dissolved, as the next test
  // shows.
  EXPECT_FALSE(Succeeds(&ClanSystem::DropClan));

  EXPECT_EQ(ErrorOf(&ClanSystem::TransferOwner, *heir), "");
  EXPECT_FALSE(clans().CanEditClan());
  EXPECT_EQ(clans().selfClan.OwnerName(), heir->displayName);
  // The former owner has lost the right to remove members.
  EXPECT_THAT(ErrorOf(&ClanSystem::KickOutMember, *heir), IsRefusalText());
  using enum ChatGroupType;
  // In order: the edit, the heir's joining and promotion, the guest's joining and removal, and the
  // handover, which is told as a promotion as well. The refused requests leave no event.
  EXPECT_THAT(Events(), ElementsAre(UPDATEINFO, JOIN, PROMOTE, JOIN, KICKOUT, PROMOTE));

  EXPECT_EQ(clans().selfClan.password, kPassword);
  // Proves that the receiver has seen the clan's requests, without which the missing password
  // would mean nothing.
  EXPECT_THAT(log, HasSubstr("Wanderers"));
  EXPECT_THAT(log, Not(HasSubstr(kPassword)));

  EXPECT_TRUE(Succeeds(&ClanSystem::LeaveClan));
  EXPECT_FALSE(clans().HaveJoinedClan());
  EXPECT_EQ(clans().Multiplier(), 1);
}

TEST_F(Clans, TheClanGrowsToTheLargestCapacityAndIsDissolved) {
  Found();
  // Ends when there is no larger capacity. The clan is fetched after each step, so that the size
  // compared is the server's.
  while (const SDGuildCapacity* next = clans().NextCapacity()) {
    ASSERT_EQ(ErrorOf(&ClanSystem::ExpandMaxMembers), "");
    ErrorOf(&ClanSystem::GetSelfClan);
    ASSERT_EQ(clans().selfClan.maxMembers, next->count);
  }
  EXPECT_EQ(ErrorOf(&ClanSystem::ExpandMaxMembers), "TEXT_GUILD_EXPAND_IS_MAX");
  EXPECT_TRUE(Succeeds(&ClanSystem::DropClan));
  EXPECT_FALSE(clans().HaveJoinedClan() || clans().IsOwner());
}

TEST_F(Clans, APlayerFindsAClanJoinsItChatsAndIsRemoved) {
  LaunchAsVeteran();
  const auto owner = NewVeteran("Owner");
  const Json settings = {{"Name", "Voyagers"}, {"Desc", ""}, {"Icon", 1}, {"IsPrivate", 1}, {"Password", kPassword}};
  const std::string id = owner->Event("ClanCreateRequest", settings)["clanInfo"]["teamId"];
  const auto ownerSays = [&](const char* line) {
    owner->Ask({{"kind", "team.chat"}, {"teamId", id}, {"message", line}});
  };
  const auto find = [](const std::string& clanId) {
    return Await<bool, Json>([&](auto done) { API::ClanGetInfoByClanId(clanId, done); });
  };
  ownerSays("Before you came");

  EXPECT_EQ(std::get<1>(Await<bool, Json>([](auto done) { API::ClanListRequest(0, 10, done); }))[0]["teamId"], id);
  EXPECT_EQ(std::get<1>(Await<bool, Json, Json>(API::GetClanLeaderboard))[0]["rank"], 1);
  EXPECT_EQ(std::get<1>(find(id))["members"][0]["displayName"], "Owner");
  // An unknown id is not an error: the request succeeds with an empty answer.
  EXPECT_EQ(find("00000"), std::tuple(true, Json()));

  EXPECT_THAT(ErrorOf(&ClanSystem::JoinClan, id, "wrong"), IsRefusalText());
  EXPECT_FALSE(clans().HaveJoinedClan());
  ASSERT_EQ(ErrorOf(&ClanSystem::JoinClan, id, kPassword), "");
  EXPECT_EQ(clans().chatMsgList.front().Text(), "Before you came");
  // Marks what has been there so far as read, so that the next push is what makes the chat new
  // again.
  clans().ReadNewMessages();
  EXPECT_FALSE(clans().HaveNewChatMsg());

  // A raw string: the backslash and what follows have to arrive as typed, not turned into a
  // quotation mark.
  ownerSays(R"(Hi \u0022)");
  test::PollUntil([] { return clans().HaveNewChatMsg(); });
  EXPECT_EQ(clans().chatMsgList.back().Text(), R"(Hi \u0022)");
  EXPECT_EQ(clans().chatMsgList.back().Sender->Name, "Owner");
  EXPECT_FALSE(clans().chatMsgList.back().IsMine);
  EXPECT_TRUE(OnlineTest::Succeeds([](auto done) { clans().SendChatMsg("Hello", done); }));
  EXPECT_FALSE(OnlineTest::Succeeds([](auto done) { clans().SendChatMsg("<GROUP>;LEVELUP;1;9", done); }));
  EXPECT_TRUE(clans().chatMsgList.back().IsMine);
  // The line from before, the joining, the owner's "Hi" and the own "Hello". The forged event was
  // refused and is not among them.
  EXPECT_EQ(clans().chatMsgList.size(), 4u);

  bool told = false;
  NotificationCenter::AddEventListener(Config::Notify_ClanKickedOutByOwner, this, [&] { told = true; });
  owner->Event("ClanKickOutRequest", {{"ClanId", id}, {"PlayerId", API::UserId()}});
  test::PollUntil([&] { return told; });
  ErrorOf(&ClanSystem::GetSelfClan);
  EXPECT_FALSE(clans().HaveJoinedClan() || clans().HaveNewChatMsg());
}

TEST_F(Clans, TasksRaiseTheLevelAndItsSpeedBonusIsThereOffline) {
  // Taken from the level table, so that the test holds no bonus of its own.
  const auto bonusOfLevel = [](int level) { return Game::GuildLevelManager.GetObjectByID(level)->SpeedMultiplier; };
  OnDevice("a", [&] {
    Found();
    platform::clock::AdvanceWallClock(1);
    // Plays tasks until the clan has the energy that level 1 asks for. The first is free and the
    // later ones are paid for at the price the member's count gives, since the server is told both
    // the count and the price.
    while (clans().selfClan.EnergyCollected < Game::GuildLevelManager.GetObjectByID(1)->ExpRequired) {
      const PlayerClanInfo own = clans().SelfShortInfo()->clan;
      const int price = clans().CanFreeChannel() ? 0 : own.TaskCost();
      ASSERT_TRUE(OnlineTest::Succeeds(
          [&](auto done) { API::ClanStartTask(own.teamId, own.CountPaidTaskThisUpgrade, price, done); }));
      ASSERT_EQ(ErrorOf(&ClanSystem::UploadTaskScore, 200), "");
    }
    EXPECT_GT(clans().SelfShortInfo()->clan.CountPaidTaskThisUpgrade, 0);
    // The last task has been scored already, so a second score for it is refused.
    EXPECT_THAT(ErrorOf(&ClanSystem::UploadTaskScore, 200), IsRefusalText());

    // The new level is expected only once the clock has moved on by just over three days and the
    // clan has been fetched again.
    platform::clock::AdvanceWallClock(73 * 3600);
    ErrorOf(&ClanSystem::GetSelfClan);
    EXPECT_EQ(clans().Multiplier(), bonusOfLevel(2));
    EXPECT_FALSE(clans().IsOpenning4ClanTask());
    Game::SaveData();
  });
  // The same device starts again without a server, so the bonus and the chat can only come from
  // what was saved.
  OnDevice("a", [&] {
    LaunchOffline();
    EXPECT_EQ(clans().Multiplier(), bonusOfLevel(2));
    const auto [shown] = Await<ClanSystem::ChatMessages>([](auto done) { clans().GetChatMessageList(done); });
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().groupMsg->type, ChatGroupType::LEVELUP);
  });
}

void Push(const std::string& id, int64_t time, const std::string& text = "hi") {
  ChatMessage message;
  message.msgId = id;
  message.Time = time;
  message.SetText(text);
  NotificationCenter::PostEvent(Config::Notify_ClanNewChatMessage, message);
}

std::string Ids(const ClanSystem& store) {
  std::string ids;
  for (const ChatMessage& message : store.chatMsgList) ids += message.msgId;
  return ids;
}

TEST(ChatStore, PushesAreOrderedByTimeAndRepeatsOldLinesAndUnknownEventsAreDropped) {
  ClanSystem store;
  std::string announced;
  NotificationCenter::AddEventListener(Config::Notify_ClanUIAddNewChatMessage, &announced,
                                       [&](const ChatMessage& message) { announced += message.msgId; });
  // Once "a" has been read, "x" at 99 is older than the last line seen and is dropped, while "b"
  // at the same 100 is kept and goes behind it. The second "d" repeats an id, and "y" names an
  // unknown event. The store ends up in order of time, the announcements in order of arrival.
  Push("a", 100);
  store.ReadNewMessages();
  Push("d", 300);
  Push("c", 200);
  Push("b", 100);
  Push("x", 99);
  Push("d", 400);
  Push("y", 400, "<GROUP>;DANCE;Ada;0");
  EXPECT_EQ(Ids(store), "abcd");
  EXPECT_EQ(announced, "adcb");
}

TEST(ChatStore, KeepsTheNewestFiftyAndWhatWasSeenAndSkipsUnreadableEntries) {
  ClanSystem store;
  for (int i = 1; i <= 60; ++i) {
    Push(std::to_string(i), i);
    // The mark of what was seen stays at 55 although five more lines follow, and it has to survive
    // saving. Of 60 lines the newest 50 remain, 11 to 60.
    if (i == 55) store.ReadNewMessages();
  }
  store.SaveChatMessage();
  ClanSystem nextRun;
  nextRun.LoadLocalChatMessage();
  ASSERT_EQ(nextRun.chatMsgList.size(), 50u);
  EXPECT_EQ(nextRun.chatMsgList.front().Time, 11);
  EXPECT_EQ(nextRun.lastSeenMsg.Time, 55);

  // Only "a" and "b" can be read: the others lack an id, have an unknown type or event or a time
  // that is no number, or are no object at all. A time written as text with an exponent still
  // counts. Loading also replaces the fifty lines held before.
  platform::preferences::SetString(Config::KEY_P_CHAT_MESSAGES, R"({"curMsg": [
    {"msgId": "a"}, {"text": "no id"}, {"msgId": "x", "type": "Shout"}, {"msgId": "y", "time": "noon"},
    {"msgId": "z", "groupMsg": {"type": "DANCE"}}, 5, {"msgId": "b", "time": "1.5E+3"}]})");
  nextRun.LoadLocalChatMessage();
  EXPECT_EQ(Ids(nextRun), "ab");
}

}  // namespace
