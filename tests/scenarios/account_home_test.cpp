// The account screens say where an account lives: on the backend that the game runs by itself it is kept with the data
// folder, and several devices need a hosted server; on a hosted server it goes to any device.

#include <gmock/gmock.h>

#include <string>

#include "driver/driver.h"
#include "scenarios/devices.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct AccountHome {
  const char* name;
  bool builtIn;
  /// What the screen for a player without an account, the bind's success and the screen for one with an account say.
  const char* unbound;
  const char* bindSuccess;
  const char* bound;
};

void PrintTo(const AccountHome& home, std::ostream* out) { *out << home.name; }

const AccountHome kHomes[] = {
    {"BuiltIn", true, "kept in this game's data folder", "kept in this game's data folder",
     "kept in this game's data folder"},
    {"Hosted", false, "carry it to any device", "continue this game on any device",
     "Log in with this address on another device"},
};

class TheAccountScreens : public testing::TestWithParam<AccountHome> {
 protected:
  /// A game on the parameter's backend: `--server` left empty runs the built-in one.
  std::string Url() const { return GetParam().builtIn ? std::string() : backend.Url(); }

  static void ExpectNothingBroken(Device& device) { EXPECT_THAT(device.Do("screen")["problems"], IsEmpty()); }

  static void OpenAccount(Device& device) {
    device.Tap("UIActivity/Settings");
    device.Tap("DlgSetting/Account");
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
};

TEST_P(TheAccountScreens, SayWhereTheAccountLives) {
  Device device("device", Url(), Driver::Fixture("early"));
  OpenAccount(device);
  EXPECT_THAT(device.Text("DlgAccountSetting/textDesc"), HasSubstr(GetParam().unbound));
  ExpectNothingBroken(device);

  device.Tap("DlgAccountSetting/Bind");
  device.Do(std::string("type DlgBindAccount/inputAccount ") + kAddress);
  device.Do(std::string("type DlgBindAccount/inputPassword ") + kPassword);
  device.Do(std::string("type DlgBindAccount/inputConfirmPassword ") + kPassword);
  device.Tap("DlgBindAccount/btnBind");
  device.Await("until Dialog/TextContent");
  EXPECT_THAT(device.Text("Dialog/TextContent"), HasSubstr(GetParam().bindSuccess));
  ExpectNothingBroken(device);
  device.Tap("Dialog/ButtonConfirm");
  device.Await("until DlgAccountSetting/textBound");
  EXPECT_THAT(device.Text("DlgAccountSetting/textBound"), HasSubstr(GetParam().bound));
  ExpectNothingBroken(device);
  device.Quit();
}

INSTANTIATE_TEST_SUITE_P(Backends, TheAccountScreens, testing::ValuesIn(kHomes),
                         [](const auto& info) { return std::string(info.param.name); });

/// Another data folder has a built-in backend of its own, which knows no account of the first: the failed login says
/// so, rather than blaming the password alone.
TEST(ALoginOnTheBuiltInBackend, ThatFailsSaysThatTheAccountLivesInAnotherDataFolder) {
  {
    Device first("first", std::string(), Driver::Fixture("early"));
    first.Bind();
    first.Quit();
  }
  Device other("other", std::string(), Driver::Fixture("early"));
  other.StartLogIn(kAddress);
  other.Tap("DlgChangeAccount/btnLogin");
  other.Await("until Dialog/TextContent");
  EXPECT_THAT(other.Text("Dialog/TextContent"), HasSubstr("An account made in another data folder can't log in here"));
  EXPECT_THAT(other.Do("screen")["problems"], IsEmpty());
  other.Tap("Dialog/ButtonConfirm");
  other.Quit();
}

}  // namespace
