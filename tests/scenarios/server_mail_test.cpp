// What the server sends of mail and of the player's id, out of the range that it makes, through a relay that rewrites
// its frames on their way to the device: the game takes in only what it can keep, so that no gift is lost or paid
// twice, the saved game is read at the next start, and the answer to "Choose your game" is made.

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "driver/driver.h"
#include "platform/json.h"
#include "scenarios/devices.h"
#include "sturdiness/damaging_relay.h"

namespace {

namespace json = platform::json;

constexpr int kGift = 20;

/// The mail that waits on the server for a player.
int64_t MailOnServer(const std::string& playerId) {
  return ServerHolds("SELECT count(*) FROM mail WHERE player = ?", playerId, int64_t{0});
}

/// Reads that many mails, one after the other in the dialog that shows them.
void ReadEach(Device& device, int mails) {
  device.Await("until UIActivity/goEmail");
  device.Tap("UIActivity/goEmail");
  for (int mail = 0; mail < mails; ++mail) {
    ASSERT_TRUE(device.IsShown("DlgEmail/OnBtnRead")) << mail << " read of " << mails;
    device.Tap("DlgEmail/OnBtnRead");
  }
  device.Do("run 1");
}

/// What the relay makes of the id of the `index`th mail that it passes, whose id on the server is `id`.
using IdOf = std::function<Json(int64_t id, int index)>;

/// What the relay makes of a mail that it passes.
using MailOf = std::function<void(Json& email)>;

struct Sent {
  const char* name;
  int mails;
  /// What the relay makes of each mail's id, or of its texts.
  IdOf id;
  MailOf mail;
  /// The player id that each sign-in names instead, when there is one; the player's other device has then written a
  /// copy newer than the game on this one, so that the player is asked which to keep.
  std::string playerId;
  /// Whether the device is started once for each mail, and given one mail at each start: the relay keeps back the
  /// others, since it sends no more than 4 MiB at once.
  bool onePerStart = false;
};

void PrintTo(const Sent& sent, std::ostream* out) { *out << sent.name; }

/// A relay that gives the device the mail and the player id as the row says, and that the server hears as itself: a
/// receipt that names a mail as the device was given it reaches the server with the mail's own id.
class WhatTheServerSends : public testing::TestWithParam<Sent> {
 protected:
  void SetUp() override {
    relay.rewritePush = [this](const Json& push) { return MailAsSent(push); };
    relay.rewriteRequest = [this](const Json& request) { return ReceiptsAsTheServerMadeThem(request); };
    relay.rewrite = [this](const Json& request, Json reply) {
      if (!json::GetString(request, "kind").starts_with("auth.")) return reply;
      {
        const std::lock_guard lock(mutex_);
        givenInBatch_ = false;
      }
      if (!GetParam().playerId.empty() && reply.contains("userId")) reply["userId"] = GetParam().playerId;
      return reply;
    };
  }

  Json MailAsSent(Json push) {
    const std::lock_guard lock(mutex_);
    if (json::GetString(push, "extCode") != "Email") return push;
    Json& data = push["data"];
    const int64_t id = json::GetInt64(data, "mailId");
    if (GetParam().onePerStart && (givenInBatch_ || !given_.insert(id).second)) {
      push["extCode"] = "KeptBackByTheRelay";
      return push;
    }
    givenInBatch_ = true;
    if (GetParam().id) {
      const Json given = GetParam().id(id, passed_);
      ownIds_[json::Print(given)] = id;
      data["mailId"] = given;
      data["email"]["id"] = given;
    }
    if (GetParam().mail) GetParam().mail(data["email"]);
    ++passed_;
    return push;
  }

  Json ReceiptsAsTheServerMadeThem(Json request) {
    const std::lock_guard lock(mutex_);
    const auto own = [this](Json& id) {
      if (const auto found = ownIds_.find(json::Print(id)); found != ownIds_.end()) id = found->second;
    };
    if (json::GetString(request, "kind") == "mail.ack") own(request["mailId"]);
    if (request.contains("ackMail") && request["ackMail"].is_array()) {
      for (Json& id : request["ackMail"]) own(id);
    }
    return request;
  }

  int Passed() {
    const std::lock_guard lock(mutex_);
    return passed_;
  }

  /// Ada's game on the first device, and on a second that writes a newer copy of it when the row asks for one. Gives
  /// her id.
  std::string GiveAdaHerGame() {
    Device first("first", backend, Driver::Fixture("early"));
    if (GetParam().playerId.empty()) {
      const std::string adaId = first.PlayerId();
      first.Quit();
      return adaId;
    }
    first.Bind();
    const std::string adaId = first.PlayerId();
    first.Quit();
    Device second("second", backend, Driver::Fixture("early"));
    second.LogIn();
    second.TapSky(2);
    second.Quit();
    return adaId;
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  DamagingRelay relay{backend.Url()};

 private:
  std::mutex mutex_;
  std::map<std::string, int64_t> ownIds_;
  int passed_ = 0;
  /// When the device is given one mail at each start: the mail given so far, and whether one was given after the last
  /// sign-in.
  std::set<int64_t> given_;
  bool givenInBatch_ = false;
};

TEST_P(WhatTheServerSends, LosesNothing) {
  const Sent& sent = GetParam();
  const std::string adaId = GiveAdaHerGame();
  const int gems = CopyGems(adaId);
  for (int mail = 0; mail < sent.mails; ++mail) MailGems(adaId, "Gift " + std::to_string(mail), kGift);

  for (int start = 0; start < (sent.onePerStart ? sent.mails : 1); ++start) {
    Device first("first", relay.Url());
    const int given = sent.onePerStart ? start + 1 : sent.mails;
    ASSERT_TRUE(first.PlayUntil([&] { return Passed() >= given; }))
        << "the mail never came at start " << start << ": " << Passed();
    first.Do("idle 1");  // The mail that the relay has passed reaches the game.
    first.Do("run 11");  // Saved, and what the save holds acknowledged.
    const int64_t held = static_cast<int64_t>(first.MailTitles().size());
    EXPECT_EQ(held + MailOnServer(adaId), sent.mails) << held << " in the box, the rest acknowledged";
    const std::string owner = first.PlayerId();
    EXPECT_TRUE(owner == adaId) << "the game went to a player of " << owner.size() << " characters";
    first.Kill();
  }

  Device first("first", backend);
  if (!sent.playerId.empty()) {
    ASSERT_NO_THROW(first.Await("until DlgDataVersionSelect")) << "the device is not asked";
    first.Reload("DlgDataVersionSelect/OnBtnUseServer");
    EXPECT_FALSE(first.IsShown("DlgDataVersionSelect"));
    EXPECT_TRUE(first.Do("pref Key_GameChoice")["value"].is_null()) << "the answer is not made";
    EXPECT_EQ(first.Game().second, CopyTaps(adaId)) << "the copy's game did not come";
  }
  EXPECT_EQ(first.Gems(), gems) << "the saved game was not read";
  ASSERT_EQ(first.AwaitMail().size(), size_t(sent.mails));
  ReadEach(first, sent.mails);
  EXPECT_EQ(first.Gems(), gems + sent.mails * kGift) << "a gift was lost, or paid twice";
  EXPECT_TRUE(first.PlayUntil([&] { return MailOnServer(adaId) == 0; })) << "mail is left on the server";
  first.Quit();
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, WhatTheServerSends,
    testing::Values(Sent{"APlayerIdOf4224Characters", 2, nullptr, nullptr, std::string(4224, 'a')},
                    Sent{"TwoMailsOfIdsBeyondTheLargestWholeNumber", 2,
                         [](int64_t, int index) { return Json(uint64_t{1} << 63 | uint64_t(index)); }, nullptr},
                    Sent{"ThreeMailsOfTextsOf3MB", 3, nullptr,
                         [](Json& email) { email["desc"] = std::string(3'000'000, 'x'); }, "", true},
                    Sent{"MailIdsNegative", 2, [](int64_t id, int) { return Json(-id); }, nullptr},
                    Sent{"MailIdsAsText", 2, [](int64_t id, int) { return Json(std::to_string(id)); }, nullptr},
                    Sent{"MailIdsBeyond2To53", 2, [](int64_t id, int) { return Json((int64_t{1} << 53) + id); },
                         nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
