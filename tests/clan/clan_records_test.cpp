/*
 * Checks the clan's records by themselves, without starting the game: JSON or chat text goes in,
 * and the fields, the order of members, the clock offset and the task prices that come out are
 * compared with fixed values.
 */
#include "clan/chat/chat_message.h"
#include "clan/clan_info.h"
#include "online/player_short_info.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "support/test_support.h"

namespace {

using namespace Duneshire::Guild;

TEST(ClanRecord, MembersAreOrderedByContributionAndASavedClanReadsBackTheSame) {
  ClanInfo clan;
  clan.loadJson(Json::parse(R"({
    "teamId": "ABCDE", "rank": 7, "iconOwn": [3], "exp": 12.5, "deltaTime": 42, "owner": {"displayName": "Ada"},
    "members": [{"id": "a", "clan": {"contributionTotal": 5}, "maxPlanetId": "41", "totalHuman": 3e25},
                {"id": "b", "clan": {"contributionTotal": 9}}, {"id": "c", "clan": {"contributionTotal": 5}}, 7]})"));
  ClanInfo restored;
  restored.loadJson(Json::parse(clan.dumpJson().dump()));
  EXPECT_EQ(restored.dumpJson(), clan.dumpJson());

  std::string order;
  for (const auto& member : restored.members) order += member->id + ",";
  // b leads with 9; a and c tie at 5 and keep their order. The stray 7 becomes a member with an
  // empty id, at the end.
  EXPECT_EQ(order, "b,a,c,,");
  EXPECT_EQ(restored.members[1]->totalHuman, 3e25);
  EXPECT_EQ(restored.members[1]->maxPlanetId, 41);
  EXPECT_EQ(restored.OwnerName(), "Ada");
  EXPECT_EQ(restored.deltaTime, 42);

  restored.loadJson({{"teamName", "Renamed"}});
  EXPECT_EQ(restored.rank, 7);
  EXPECT_TRUE(restored.members.empty() && restored.iconOwn.empty());
}

TEST(ClanRecord, TheClockOffsetComesFromTheServersTime) {
  platform::clock::UseVirtual(DateTime(2030, 1, 7));
  const int64_t now = platform::clock::UtcNow().ToUnixMilliseconds();
  // The offset is the device's time less the server's, in whole seconds cut towards zero: -2.9
  // gives -2. An unreadable time gives 0, not the stored 42.
  for (const auto& [serverTime, offset] : {std::pair<Json, int>{now - 90'000, 90}, {now + 2'900, -2}, {"soon", 0}}) {
    ClanInfo clan;
    clan.loadJson({{"serverTime", serverTime}, {"deltaTime", 42}});
    EXPECT_EQ(clan.deltaTime, offset) << serverTime;
  }
}

TEST(ClanRecord, PaidTasksGrowDearerAndAHalfRoundsToEven) {
  PlayerClanInfo member;
  // Each paid task multiplies 200 by 1.5: four give 1012.5, which becomes 1012, and five give
  // 1518.75, so 1519. Huge counts stop at the largest int.
  for (auto [paid, cost] : {std::pair{0, 200}, {3, 675}, {4, 1012}, {5, 1519}, {5000, INT32_MAX}}) {
    member.CountPaidTaskThisUpgrade = paid;
    EXPECT_EQ(member.TaskCost(), cost);
  }
}

TEST(ChatText, OnlyTheExactFormIsAGuildEvent) {
  const struct {
    const char* text;
    // Empty for an ordinary message; NONE for the right form with an unknown event name.
    std::optional<ChatGroupType> event;
    int role = 0;
  } cases[] = {{"<GROUP>;PROMOTE;Ada;1", ChatGroupType::PROMOTE, 1},
               {"<GROUP>;promote;Ada;1", ChatGroupType::NONE, 1},
               {"<GROUP>;JOBDONE;Ada;many", ChatGroupType::JOBDONE},
               {"<GROUP>;JOIN;Ada", {}},
               {"<GROUP>;JOIN;A;da;0", {}},
               {"so;JOIN;Ada;0", {}}};
  for (const auto& [text, event, role] : cases) {
    SCOPED_TRACE(text);
    ChatMessage written;
    written.SetText(text);
    const ChatMessage read(written.dumpJson());
    EXPECT_EQ(read.Text(), text);
    EXPECT_EQ(read.Type, event ? MessageType::GroupMessage : MessageType::MemberMessage);
    EXPECT_EQ(read.groupMsg->type, event.value_or(ChatGroupType::NONE));
    EXPECT_EQ(read.groupMsg->role, role);
  }
}

}  // namespace
