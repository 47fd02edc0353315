// A return to Earth whose colonists the server counted, cut off before its reply: it is finished once, whether or not
// the player is then asked which game to keep.

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "driver/driver.h"
#include "scenarios/devices.h"
#include "support/wire_cut.h"

namespace {

int Returns(Device& device) { return std::stoi(device.State()["statistic"]["countReturnEarth"].get<std::string>()); }

/// Nova's game returns to Earth on her device; the server counts its colonists, and the reply never comes. With a
/// choice, her other device writes her copy meanwhile.
class ACountedReturn : public TwoPlayers, public testing::WithParamInterface<std::optional<Choice>> {};

TEST_P(ACountedReturn, IsFinishedOnceWhicheverGameIsKept) {
  int returnsBefore = 0;
  {
    Device nova("nova", wire.Url());
    returnsBefore = Returns(nova);
    nova.OpenReturnToEarth();
    wire.CutAt("\"Prestige\"", test::WireCut::Moment::AfterTheRequest);
    nova.Do("tap DlgReturnEarth/OnBtnReturnEarth");
    ASSERT_TRUE(PlayUntilCut(nova, wire));
    nova.Kill();
    wire.Disarm();
  }
  const double counted = TotalScore(novaId);
  ASSERT_GT(counted, 0);
  int returnsOfOther = returnsBefore;
  if (GetParam()) {
    Device other("other", wire.Url(), Driver::Fixture("early"));
    other.LogIn(kNova);
    returnsOfOther = Returns(other);
    UploadNow(other);
    other.Do("run 3");
    other.Quit();
  }

  Device nova("nova", wire.Url());
  nova.Do("run 3");
  // The return is finished first, and welcomes its colonists.
  nova.Await("until DlgHumanTransfered");
  nova.Tap("DlgHumanTransfered/ButtonConfirm");
  if (GetParam() == Choice::ThisDevice) {
    nova.Await("until DlgDataVersionSelect");
    nova.Tap("DlgDataVersionSelect/OnBtnUseLocal");
    nova.Do("run 3");
  } else if (GetParam() == Choice::TheCloud) {
    nova.Await("until DlgDataVersionSelect");
    nova.Reload("DlgDataVersionSelect/OnBtnUseServer");
  }
  EXPECT_FALSE(nova.IsShown("DlgDataVersionSelect"));
  EXPECT_EQ(nova.Game().first, GetParam() == Choice::TheCloud ? 20 : 1) << "where the ship is";
  EXPECT_EQ(Returns(nova), GetParam() == Choice::TheCloud ? returnsOfOther : returnsBefore + 1);
  nova.TapSky(1);  // A ship back from Earth is launched, and the controls come in.
  nova.Do("until Canvas/Leaderboard");
  nova.Tap("Canvas/Leaderboard");  // A score that is still pending goes out at the latest when the boards are seen.
  nova.Do("run 3");
  nova.Quit();
  EXPECT_EQ(TotalScore(novaId), counted) << "the return counted twice";
}

INSTANTIATE_TEST_SUITE_P(Choices, ACountedReturn,
                         testing::Values(std::nullopt, std::optional(Choice::ThisDevice),
                                         std::optional(Choice::TheCloud)),
                         [](const auto& info) {
                           if (!info.param) return std::string("WithoutAnotherWrite");
                           return std::string(*info.param == Choice::ThisDevice ? "ThisDevice" : "TheCloud");
                         });

}  // namespace
