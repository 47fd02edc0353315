/*
 * Plays out the life of a clan over real connections: rights, joining, ownership, chat, tasks and
 * the upgrade cycle. The fixture founds a clan in its constructor, and the functions that build
 * requests read `id` at the moment of the call, so a test that replaces `id` or `owner` redirects
 * whatever it builds afterwards. Devices send the requests with Do, where a refusal fails the
 * test, or with Try, where the word of the refusal is compared. Time moves only when a test
 * advances the clock, so pauses and cycles can be checked to the second.
 */
#include "platform/clock.h"
#include "server/backend_fixture.h"

namespace test {
namespace {

constexpr int kElder = 1;
constexpr int kOwner = 10;

/// A private clan of five places, with an owner, an elder and a member.
class Clans : public BackendTest {
 protected:
  Clans() { Found(); }

  // The server judges a player's progress by the uploaded save, so the upload has to come before
  // any attempt to join or found a clan. The default of 35 is exactly the limit of a new clan; 34
  // is refused.
  std::unique_ptr<Device> Traveller(const std::string& name, int planet = 35) {
    auto device = Player(name);
    device->Do(Upload({{"statistic", {{"maxHistoryPlanetId", std::to_string(planet)}}}}));
    return device;
  }

  // Replaces the owner, the elder, the member and `id`. The suffix keeps the names apart, since a
  // name is also the device that signs in and a repeated one would bring back a player who already
  // has a clan. `id` must be set before the recruits, whose requests carry it.
  void Found(const std::string& suffix = "") {
    owner = Traveller("owner" + suffix);
    id = owner->Do("ClanCreateRequest", Settings())["clanInfo"]["teamId"];
    elder = Recruit("elder" + suffix, kElder);
    member = Recruit("member" + suffix);
  }

  // The role is given by the current `owner`, so this works only while that player still owns the
  // clan in `id`.
  std::unique_ptr<Device> Recruit(const std::string& name, int role = 0) {
    auto device = Traveller(name);
    device->Do(Join());
    owner->Do(SetRole(*device, role));
    return device;
  }

  Json Settings(const Json& changes = Json::object()) const {
    Json settings = {{"TeamId", id}, {"Name", "Voyagers"}, {"Desc", ""},
                     {"Icon", 1},    {"IsPrivate", 1},     {"Password", "s3cret"}};
    settings.update(changes);
    return settings;
  }

  Json Join(const std::string& password = "s3cret") const {
    return Event("ClanJoinRequest", {{"OwnerId", ""}, {"ClanId", id}, {"Password", password}});
  }
  // Sends the complete settings with one field replaced. The server sees a single change only as
  // long as the clan still has the settings it was founded with.
  Json Edit(const char* field, const Json& value) const {
    return Event("ClanUpdateRequest", Settings({{field, value}}));
  }
  Json SetRole(const Device& whom, int role) const {
    return Event("ClanChangeMemberRole", {{"ClanId", id}, {"PlayerId", whom.Id()}, {"Role", role}});
  }
  Json Kick(const Device& whom) const { return Event("ClanKickOutRequest", {{"ClanId", id}, {"PlayerId", whom.Id()}}); }
  Json HandOver(const Device& whom) const {
    return Event("ClanTransferOwner", {{"ClanId", id}, {"NewOwnerId", whom.Id()}});
  }
  Json Expand(int step) const { return Event("ClanExpandMaxMembers", {{"TeamId", id}, {"CapacityId", step}}); }
  Json Dissolve() const { return Event("ClanDropRequest", {{"ClanId", id}}); }
  Json Leave() const { return {{"kind", "team.leave"}, {"teamId", id}}; }
  Json Say(const std::string& line) const { return {{"kind", "team.chat"}, {"teamId", id}, {"message", line}}; }
  Json StartTask(int paidTimes = 0, int price = 0) const {
    return Event("ClanStartTask", {{"ClanId", id}, {"PaidTimes", paidTimes}, {"ConsumeHC", price}});
  }
  Json CompleteTask(int taps) const { return Event("ClanCompleteTask", {{"ClanId", id}, {"ClickTimes", taps}}); }

  // Asks through the connection of `owner`, who must still belong to the clan but need not own it
  // any more.
  Json Info() { return owner->Do(Json{{"kind", "team.mine"}})["clanInfo"]; }
  Json MembershipOf(Device& device) {
    return device.Do("GetPlayerShortInfo", {{"PlayerId", device.Id()}})["playerInfo"]["clan"];
  }
  // Needs at least one event to have arrived, because it takes the last element.
  std::string LastEvent(Device& device) { return device.Received("ChatSystemInfo").back()["message"]; }

  std::string id;
  std::unique_ptr<Device> owner, elder, member;
};

TEST_F(Clans, EachRoleMayDoWhatTheRightsTableSaysAndNoMore) {
  // Declared outside the loop because the actions capture them by reference and read them only
  // when a request is built, after a new clan has refilled them.
  std::unique_ptr<Device> plainTarget, elderTarget;
  // The order carries the meaning: a role may act when it is not below `lowest`, and Nobody lies
  // above all three roles. These are not the numbers sent to the server, where the owner is 10.
  enum Lowest { Member, Elder, Owner, Nobody };
  const std::tuple<const char*, Lowest, std::function<Json()>> actions[] = {
      {"chat", Member, [&] { return Say("hello"); }},
      {"start a task", Member, [&] { return StartTask(); }},
      {"change the notice", Elder, [&] { return Edit("Desc", "New"); }},
      {"promote", Elder, [&] { return SetRole(*plainTarget, kElder); }},
      {"kick a member", Elder, [&] { return Kick(*plainTarget); }},
      {"rename", Owner, [&] { return Edit("Name", "Renamed"); }},
      {"change the badge", Owner, [&] { return Edit("Icon", 2); }},
      {"open the clan", Owner, [&] { return Edit("IsPrivate", 0); }},
      {"change the password", Owner, [&] { return Edit("Password", "other"); }},
      {"demote", Owner, [&] { return SetRole(*elderTarget, 0); }},
      {"kick an elder", Owner, [&] { return Kick(*elderTarget); }},
      {"expand", Owner, [&] { return Expand(2); }},
      {"hand over", Owner, [&] { return HandOver(*plainTarget); }},
      {"kick the owner", Nobody, [&] { return Kick(*owner); }},
      {"demote the owner", Nobody, [&] { return SetRole(*owner, 0); }},
      {"make a second owner", Nobody, [&] { return SetRole(*plainTarget, kOwner); }},
      {"dissolve with members", Nobody, [&] { return Dissolve(); }},
  };
  // The first owner keeps his clan and becomes the outsider. `owner` is empty until Found fills it
  // again, so `used` has to start as true.
  const auto rival = std::move(owner);
  int round = 0;
  bool used = true;
  for (const auto& [action, lowest, request] : actions) {
    for (const Lowest role : {Member, Elder, Owner}) {
      // An accepted request has used up the clan or its targets, so the next attempt gets a new
      // set; a refused one leaves them as they were. For "rename", the member and the elder are
      // refused in the same clan, the owner succeeds there, and the next action starts with
      // another.
      if (used) {
        const std::string suffix = std::to_string(++round);
        Found(suffix);
        plainTarget = Recruit("plain target" + suffix);
        elderTarget = Recruit("elder target" + suffix, kElder);
      }
      // The rival goes first, while the clan is still untouched by the actor's own attempt.
      EXPECT_EQ(rival->Try(request()), "NOT_IN_CLAN") << "The owner of another clan may " << action;
      Device& actor = role == Owner ? *owner : role == Elder ? *elder : *member;
      used = actor.Try(request()).empty();
      EXPECT_EQ(used, role >= lowest) << action << " as role " << role;
    }
  }
}

TEST_F(Clans, AStrangerLearnsNeitherThePasswordNorTheChat) {
  auto stranger = Traveller("stranger");
  // This player knew the password and was a member, so being kicked must also end what he is
  // shown. The chat line is spoken after the kick; before it, he would rightly have received it.
  auto kicked = Recruit("kicked");
  owner->Do(Kick(*kicked));
  EXPECT_EQ(kicked->Received("ClanKickedOut").size(), 1u);
  member->Do(Say("whisper"));
  // Proves that the line and, below, the password do reach members, so that their absence from the
  // outsiders' replies means something.
  EXPECT_EQ(elder->Received("chat").at(0)["who"], "member");
  EXPECT_EQ(Info()["password"], "s3cret");

  const Json find = {{"kind", "team.get"}, {"teamId", id}};
  EXPECT_EQ(stranger->Ask(find)["teams"][0]["members"].size(), 3u);
  for (Device* outsider : {stranger.get(), kicked.get()}) {
    std::string seen;
    for (const Json& request :
         {find, Json{{"kind", "team.mine"}}, Event("ClanListRequest", {{"Skip", 0}, {"Limit", 10}}),
          Event("ClanLeaderboard"), Event("ClanLeaderboard_V2"), Event("ClanRecentChatMessages"),
          Event("GetPlayerShortInfo", {{"PlayerId", owner->Id()}})}) {
      const Json reply = outsider->Ask(request);
      EXPECT_EQ(ErrorOf(reply), "");
      seen += reply.dump();
    }
    seen += Json(outsider->pushes).dump();
    // The clan's name must appear, which shows that the replies really describe this clan and that
    // the search for secrets has something to search.
    EXPECT_THAT(seen, testing::HasSubstr("Voyagers"));
    EXPECT_THAT(seen, testing::Not(testing::ContainsRegex("s3cret|whisper")));
  }
}

TEST_F(Clans, FoundingAndJoiningFollowTheRulesOfTheScreens) {
  auto novice = Traveller("novice", 34);
  EXPECT_EQ(novice->Try(Join()), "PLANET_LIMIT");
  EXPECT_EQ(novice->Try("ClanCreateRequest", Settings()), "PLANET_LIMIT");
  EXPECT_EQ(member->Try(Join()), "ALREADY_IN_CLAN");
  EXPECT_EQ(member->Try("ClanCreateRequest", Settings()), "ALREADY_IN_CLAN");

  auto founder = Traveller("founder");
  // With its rocket the second name has 23 bytes in UTF-8, while the nine Chinese characters
  // accepted below have 27, so it is not refused for its size in bytes. Icon 3 is missing from the
  // badge table, which ends at 2.
  const std::pair<const char*, Json> bad[] = {{"Name", "abc"},
                                              {"Name", std::string(19, 'a') + "🚀"},
                                              {"Desc", std::string(81, 'a')},
                                              {"Password", "abc"},
                                              {"Password", "123456789"},
                                              {"Icon", 3}};
  for (const auto& [field, value] : bad)
    EXPECT_NE(founder->Try("ClanCreateRequest", Settings({{field, value}})), "") << value;

  for (int i = 0; i < 5; ++i) EXPECT_EQ(founder->Try(Join("guess")), "CLAN_PASSWORD");
  // The sixth attempt has the right password and is still refused, so a throttled answer does not
  // tell whether a guess was correct.
  EXPECT_EQ(founder->Try(Join()), "THROTTLED");

  // The password "x" would be too short for a private clan, but an open one is founded with it.
  // The throttle on joining does not stop the founder from founding.
  Json open = founder->Do("ClanCreateRequest",
                          Settings({{"Name", "星际旅行者联盟总部"}, {"IsPrivate", 0}, {"Password", "x"}}))["clanInfo"];
  // From here on Join leads to the new clan.
  id = open["teamId"];
  EXPECT_EQ(id.size(), 5u);
  EXPECT_EQ(open["members"][0]["clan"]["role"], kOwner);
  EXPECT_EQ(Traveller("guest")->Do(Join(""))["clanInfo"]["curMembers"], 2);
}

TEST_F(Clans, NewAccountsOneAfterAnotherHaveFiveGuessesAMinuteAtAClanWhoeverMakesThem) {
  // Has the same password as the clan under test, so the only difference in the later comparison
  // is which clan was being guessed at.
  auto neighbour = Traveller("neighbour");
  const std::string neighbours = neighbour->Do("ClanCreateRequest", Settings())["clanInfo"]["teamId"];

  // Each account stays well below the five guesses that its own name may make.
  std::unique_ptr<Device> guesser;
  std::vector<int> judged;
  for (int second = 0; second < 180; second += 3) {
    // The loop steps by 3 seconds, so every account makes two guesses: the first at 0 and 3, the
    // next at 6 and 9, and so on for 30 accounts.
    if (second % 6 == 0) guesser = Traveller("guesser" + std::to_string(second));
    const std::string answer = guesser->Try(Join(std::to_string(1000 + second)));
    if (answer == "CLAN_PASSWORD") {
      judged.push_back(second);
    } else {
      EXPECT_EQ(answer, "THROTTLED") << second;
    }
    platform::clock::Advance(3);
  }
  ASSERT_FALSE(judged.empty());
  // Looks at each run of six judged guesses. If those at 0, 3, 6, 9 and 12 were judged, the sixth
  // may not be judged before 60.
  for (size_t i = 5; i < judged.size(); ++i) {
    EXPECT_GE(judged[i] - judged[i - 5], 60) << "Six guesses were judged within a minute, the last at " << judged[i];
  }

  auto rightful = Traveller("rightful");
  // The right password from a new account is refused as well, since the limit belongs to the clan.
  // The neighbouring clan still lets a player in, and a minute without attempts opens this one
  // again.
  EXPECT_EQ(rightful->Try(Join()), "THROTTLED");
  EXPECT_EQ(Traveller("next door")->Try("ClanJoinRequest", {{"ClanId", neighbours}, {"Password", "s3cret"}}), "");
  platform::clock::Advance(60);
  EXPECT_EQ(rightful->Try(Join()), "");
}

TEST_F(Clans, OfTwoPlayersRacingForTheLastPlaceOneGetsIn) {
  // Takes the fourth of the five places and leaves one for the two racers.
  auto fourth = Recruit("fourth");
  auto a = Traveller("a"), b = Traveller("b");
  std::vector<std::string> outcomes;
  // Both requests are sent before any polling, so neither racer has an answer when the other asks.
  // Either may win, hence the comparison without order.
  for (Device* racer : {a.get(), b.get()}) {
    racer->client.Send(Join(), [&](const Json& reply) { outcomes.push_back(ErrorOf(reply)); });
  }
  PollUntilIdle();
  EXPECT_THAT(outcomes, testing::UnorderedElementsAre("", "CLAN_FULL"));
  EXPECT_EQ(Info()["curMembers"], 5);

  // Step 1 is the capacity of 5 that the clan already has. Step 2 raises it to 6 and is the last
  // in the table, so asking for it again finds nothing larger.
  EXPECT_EQ(owner->Try(Expand(1)), "OUT_OF_DATE");
  owner->Do(Expand(2));
  EXPECT_EQ(owner->Try(Expand(2)), "LARGEST_CAPACITY");
  // A single push for three attempts: the refused ones announce nothing.
  EXPECT_EQ(member->Received("ClanSyncInfo").size(), 1u);
  EXPECT_EQ(Traveller("late")->Try(Join()), "");
}

TEST_F(Clans, TheOwnerLeavesOnlyByHandingOverOrByDissolvingAClanOfOne) {
  EXPECT_EQ(owner->Try(Leave()), "OWNER_MUST_STAY");
  owner->Do(HandOver(*member));
  // The former owner is still a member at this point, which Info needs; after he leaves it could
  // not be asked through him.
  EXPECT_EQ(Info()["ownerName"], "member");
  owner->Do(Leave());
  elder->Do(Leave());
  EXPECT_EQ(LastEvent(*member), "<GROUP>;LEAVE;elder;1");
  // Allowed because the owner and the elder have both left and this player, now the owner, is
  // alone.
  member->Do(Dissolve());
  EXPECT_EQ(member->Ask({{"kind", "team.mine"}})["teams"], Json::array());
  EXPECT_EQ(owner->Try(Join()), "NO_SUCH_CLAN");
}

TEST_F(Clans, NobodyCanForgeAGuildEventByALineOrByAName) {
  EXPECT_EQ(member->Try(Say("<GROUP>;KICKOUT;owner;0")), "BAD_TEXT");
  // A leading space does not hide the mark of a guild event.
  EXPECT_EQ(member->Try(Say(" <GROUP>;KICKOUT;owner;0")), "BAD_TEXT");
  Traveller("x;y")->Do(Join());
  // The semicolon separates the fields of an event, so the one in the name is replaced by its
  // full-width form. Otherwise "y" would be read as a field of its own.
  EXPECT_EQ(LastEvent(*owner), "<GROUP>;JOIN;x；y;0");
  EXPECT_TRUE(owner->Received("chat").empty());
}

TEST_F(Clans, TheHistoryIsTheLastHundredLinesUnderTheIdsThatWerePushed) {
  for (int i = 1; i <= 105; ++i) member->Do(Say("line " + std::to_string(i)));
  Json lines = owner->Do("ClanRecentChatMessages")["messages"];
  ASSERT_EQ(lines.size(), 100u);
  // Of 105 lines the first five have been dropped.
  EXPECT_EQ(lines[0]["message"], "line 6");
  // The clock stands still during the test, yet the dates must differ, so that the lines keep a
  // definite order.
  EXPECT_LT(lines[98]["sendDate"], lines[99]["sendDate"]);
  EXPECT_EQ(lines[99]["id"], owner->Received("chat").back()["messageId"]);
}

TEST_F(Clans, AScoreCountsOnceAfterAStartAndTasksBeyondTheFreeOneCostMoreEachTime) {
  // Each step relies on the ones before it. A second completion finds no started task, so a score
  // cannot count twice. The free task is followed by one at 200 and one at 300, and a start that
  // names the wrong price or the wrong number of paid tasks is refused as out of date.
  const std::pair<Json, const char*> steps[] = {{CompleteTask(10), "NO_TASK_STARTED"},
                                                {StartTask(), ""},
                                                {CompleteTask(-1), "BAD_REQUEST"},
                                                {CompleteTask(99999), ""},
                                                {CompleteTask(10), "NO_TASK_STARTED"},
                                                {StartTask(), "NO_FREE_TASK"},
                                                {StartTask(0, 1), "OUT_OF_DATE"},
                                                {StartTask(0, 200), ""},
                                                {CompleteTask(7), ""},
                                                {StartTask(0, 200), "OUT_OF_DATE"},
                                                {StartTask(1, 300), ""}};
  for (const auto& [request, refusal] : steps) EXPECT_EQ(member->Try(request), refusal) << request;
  // The claim of 99999 counts as 1500 and the second task adds 7.
  EXPECT_EQ(Info()["exp"], 1507);
  EXPECT_EQ(MembershipOf(*member)["contributionThisUpgrade"], 1507);
  EXPECT_EQ(LastEvent(*owner), "<GROUP>;JOBDONE;member;7");

  // Leaving and joining again does not bring back the free task; only the passing of four hours
  // does.
  member->Do(Leave());
  member->Do(Join());
  EXPECT_EQ(member->Try(StartTask()), "NO_FREE_TASK");
  platform::clock::Advance(4 * kHour + 1);
  EXPECT_EQ(member->Try(StartTask()), "");
}

TEST_F(Clans, AnUpgradeRaisesTheLevelOnlyWithEnoughEnergyAndRestsBeforeTheNext) {
  // Uses the free task, so the same player can play again only after the pause of four hours.
  const auto play = [&](Device& device, int taps) {
    device.Do(StartTask());
    device.Do(CompleteTask(taps));
  };
  play(*member, 1500);
  // Together 1999, one short of the 2000 that the first level needs.
  play(*elder, 499);
  platform::clock::Advance(72 * kHour + 1);
  EXPECT_EQ(LastEvent(*owner), "<GROUP>;LEVELUP;0;1");
  // The 72 hours of play are over and the rest of 12 hours has begun, in which no task can be
  // started. The contributions stay visible until the next cycle sets them to zero.
  EXPECT_EQ(member->Try(StartTask()), "NO_UPGRADE");
  EXPECT_EQ(MembershipOf(*member)["contributionThisUpgrade"], 1500);

  platform::clock::Advance(12 * kHour);
  EXPECT_EQ(Info()["exp"], 0);
  EXPECT_EQ(MembershipOf(*member)["contributionThisUpgrade"], 0);
  play(*member, 1500);
  // This time exactly 2000, which is enough.
  play(*elder, 500);

  // Ten cycles go by unseen: the level is gained once, and the cycle keeps its rhythm.
  const int64_t begin = Info()["timeStampNextUpgradeBegin"];
  platform::clock::Advance(10 * 84 * kHour);
  Json info = Info();
  EXPECT_EQ(info["level"], 2);
  // A cycle is 72 hours of play and 12 of rest, 84 in all. Ten of them are 3,024,000,000
  // milliseconds, more than a 32-bit int holds, so the product is computed in 64 bits.
  EXPECT_EQ(info["timeStampNextUpgradeBegin"], begin + int64_t{10 * 84} * 3'600'000);
  // The total covers both cycles of 1500, unlike the contribution to the current upgrade, which
  // starts again from zero.
  EXPECT_EQ(MembershipOf(*member)["contributionTotal"], 3000);
  EXPECT_EQ(Traveller("late", 39)->Try(Join()), "PLANET_LIMIT");

  play(*member, 1000);
  platform::clock::Advance(100 * kDay);
  EXPECT_EQ(LastEvent(*owner), "<GROUP>;LEVELUP;1;3");
  // 100 days are 28 cycles and 48 hours, which would fall into a time of play. The refusal comes
  // from level 3 being the last in the table, not from the rest.
  EXPECT_EQ(member->Try(StartTask()), "NO_UPGRADE");

  auto rival = Traveller("rival");
  rival->Do("ClanCreateRequest", Settings());
  Json board = rival->Do("ClanLeaderboard_V2");
  // The rival's clan has the same name, so the entry is recognised by its id.
  EXPECT_EQ(board["entries"][0]["teamId"], id);
  EXPECT_EQ(board["selfEntry"]["rank"], 2);
}

}  // namespace
}  // namespace test
