// A choice between the game on a device and a newer copy, killed at each moment of it: after the restart the choice is
// finished, the mail that another device left in the copy pays once, and every pending score counts once.

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/wire_cut.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kScoreOfSecond = 2400;
constexpr double kScoreOfFirst = 1200;
constexpr int kTapsOfFirst = 5;
constexpr int kTapsOfSecond = 3;

/// Where the choice is killed: at the first request that holds `request`, before or after it reaches the server.
struct ChoiceCut {
  std::string name;
  Choice choice;
  const char* request;
  test::WireCut::Moment moment;
};

void PrintTo(const ChoiceCut& cut, std::ostream* out) { *out << cut.name; }

/// The taps that a player's copy on the server holds.
int CopyTaps(const std::string& playerId) {
  return std::stoi(
      ServerHolds("SELECT json_extract(document, '$.statistic.countTapScreen') FROM saves WHERE player = ?", playerId,
                  std::string("-1")));
}

/// Nova plays on two devices, each with a score that the server has not had. The second's play reaches her copy as it
/// leaves, and the first takes it in and plays on. The first then leaves her for Mike, which parks her unread gift and
/// its score in her copy; the second is then asked which game to keep.
class AChoiceOfGame : public TwoPlayers, public testing::WithParamInterface<ChoiceCut> {
 protected:
  void SetUp() override {
    TwoPlayers::SetUp();
    {
      Device second("second", wire.Url(), Driver::Fixture("early"));
      second.LogIn(kNova);
      ASSERT_THAT(second.ReadAllMail(), ElementsAre("Welcome back, Nova"));
      second.TapSky(kTapsOfSecond);
      tapsOfSecond = second.Game().second;
      second.Do("pref Key_HistoryHuman " + std::to_string(kScoreOfSecond));
      second.Quit();
    }
    MailGems(novaId, "Gift for Nova", 50);
    Device first("nova", wire.Url());
    first.Do("until DlgDataVersionSelect");
    first.Reload("DlgDataVersionSelect/OnBtnUseServer");
    ASSERT_EQ(first.Game().second, tapsOfSecond);
    ASSERT_THAT(first.AwaitMail(), ElementsAre("Gift for Nova"));
    first.TapSky(kTapsOfFirst);
    tapsOfFirst = first.Game().second;
    first.Do("pref Key_HistoryHuman " + std::to_string(kScoreOfFirst));
    first.LogIn(kMike);
    ASSERT_EQ(first.Name(), "Mike");
    first.Quit();
    ASSERT_EQ(CopyTaps(novaId), tapsOfFirst);
  }

  int tapsOfFirst = 0;
  int tapsOfSecond = 0;
};

TEST_P(AChoiceOfGame, IsFinishedWhereverItIsKilledAndPaysAndCountsEverythingOnce) {
  const ChoiceCut& cut = GetParam();
  const char* button =
      cut.choice == Choice::ThisDevice ? "DlgDataVersionSelect/OnBtnUseLocal" : "DlgDataVersionSelect/OnBtnUseServer";
  {
    Device second("second", wire.Url());
    second.Do("until DlgDataVersionSelect");
    if (cut.request) {
      wire.CutAt(cut.request, cut.moment);
      second.Do("tap " + std::string(button));
      ASSERT_TRUE(PlayUntilCut(second, wire, 200)) << "no " << cut.request;
      second.Kill();
    } else {
      second.Do("tap " + std::string(button));
      second.Do("run 3");
      second.Quit();
    }
    wire.Disarm();
  }
  ASSERT_NE(tapsOfSecond, tapsOfFirst);
  const int chosen = cut.choice == Choice::ThisDevice ? tapsOfSecond : tapsOfFirst;

  Device second("second", wire.Url());
  second.Do("run 3");
  second.Do("until PlayScene");
  second.Do("run 3");
  EXPECT_FALSE(second.IsShown("DlgDataVersionSelect")) << "the choice was forgotten";
  EXPECT_EQ(second.Game().second, chosen) << "the device has the other game";
  for (int wait = 0; wait < 20 && CopyTaps(novaId) != chosen; ++wait) second.Do("run 0.5");
  EXPECT_EQ(CopyTaps(novaId), chosen) << "the copy holds the other game";

  const int gems = second.Gems();
  EXPECT_THAT(second.ReadAllMail(), ElementsAre("Gift for Nova"));
  EXPECT_EQ(second.Gems(), gems + 50);
  second.Tap("Canvas/Leaderboard");  // A score that is still pending goes out at the latest when the boards are seen.
  second.Do("run 3");
  second.Quit();
  EXPECT_EQ(TotalScore(novaId), kScoreOfSecond + kScoreOfFirst);

  Device first("nova", wire.Url());
  first.LogIn(kNova);
  EXPECT_FALSE(first.IsShown("DlgDataVersionSelect"));
  EXPECT_THAT(first.ReadAllMail(), IsEmpty()) << "the gift paid twice";
  first.Tap("Canvas/Leaderboard");
  first.Do("run 3");
  first.Quit();
  EXPECT_EQ(TotalScore(novaId), kScoreOfSecond + kScoreOfFirst);
  EXPECT_EQ(TotalScore(mikeId), 0);
}

/// Each choice, cut before its download, with the download's reply lost, after it, during and after the scores' send,
/// during its upload, and not at all.
std::vector<ChoiceCut> Cuts() {
  using Moment = test::WireCut::Moment;
  std::vector<ChoiceCut> cuts;
  for (const auto& [choice, name] :
       {std::pair(Choice::ThisDevice, "ThisDevice"), std::pair(Choice::TheCloud, "TheCloud")}) {
    for (const ChoiceCut& cut : {
             ChoiceCut{"BeforeTheDownload", choice, "\"DownloadData\"", Moment::BeforeTheRequest},
             ChoiceCut{"WhenTheDownloadsReplyIsLost", choice, "\"DownloadData\"", Moment::AfterTheRequest},
             ChoiceCut{"AfterTheDownload", choice, "\"Prestige\"", Moment::BeforeTheRequest},
             ChoiceCut{"DuringTheScore", choice, "\"Prestige\"", Moment::AfterTheRequest},
             ChoiceCut{"AfterTheScore", choice, "\"UploadData_v2\"", Moment::BeforeTheRequest},
             ChoiceCut{"DuringTheUpload", choice, "\"UploadData_v2\"", Moment::AfterTheRequest},
             ChoiceCut{"Never", choice, nullptr, Moment::BeforeTheRequest},
         }) {
      cuts.push_back(cut);
      cuts.back().name = std::string(name) + cut.name;
    }
  }
  return cuts;
}

INSTANTIATE_TEST_SUITE_P(Kills, AChoiceOfGame, testing::ValuesIn(Cuts()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
