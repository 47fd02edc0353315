#include <gmock/gmock.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <string>

#include "driver/driver.h"
#include "driver/driver_process.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "server/server.h"
#include "support/raw_socket.h"
#include "support/test_support.h"

namespace {

constexpr char kNova[] = "nova@orvalis.example";
constexpr char kPassword[] = "starlight";

std::filesystem::path ServerFolder() { return test::TempFolder() / "server"; }

/// What the server holds of a player.
struct Account {
  std::string name;
  std::string flag;
  std::string firstAppVersion;
};

Account AccountOf(const std::string& playerId) {
  SQLite::Database store(ServerFolder() / "backend.db", SQLite::OPEN_READONLY);
  SQLite::Statement query(store, "SELECT displayName, flag, ifnull(firstAppVersion, '') FROM players WHERE id = ?");
  query.bind(1, playerId);
  if (!query.executeStep()) return {};
  return {query.getColumn(0).getString(), query.getColumn(1).getString(), query.getColumn(2).getString()};
}

/// A game in a process of its own, with the few steps of tests/scenarios/account_test.cpp that a login takes.
class Device : public DriverProcess {
 public:
  Device(const std::string& name, const server::Server& backend)
      : DriverProcess(test::TempFolder() / name,
                      {"--server", backend.Url(), "--now", platform::clock::WorldUtcNow().ToIso()}) {
    Do(R"(pref Key_CurLanguage "English")");
    Do("pref Key_HaveAcceptPrivacy true");
    Do("pref Key_GameData " + Json(Driver::Fixture("late").dump()).dump());
    Do("until PlayScene");
    Do("run 1");
  }

  void Tap(const std::string& target) {
    Do("tap " + target);
    Do("run 0.5");
  }

  void OpenSettings() { Tap("UIActivity/Settings"); }

  void LogIn(const std::string& address) {
    OpenSettings();
    Tap("DlgSetting/Account");
    Tap("DlgAccountSetting/OnBtnChangeAccount");
    Tap("Dialog/ButtonConfirm");
    Do("type DlgChangeAccount/inputAccount " + address);
    Do(std::string("type DlgChangeAccount/inputPassword ") + kPassword);
    Do("tap DlgChangeAccount/btnLogin");
    Do("gone PlayScene");
    Do("until PlayScene");
    Do("run 3");  // The settling's requests and their replies.
  }
};

/// Nova's account has a cloud copy, which holds her name and flag, and the server has nothing else of her: no name,
/// no flag and no first version, as for a player whose game never signed in after it sent its copy. She is a tester.
/// Mike logs in to her account on his device, which has yet to learn a first version of its own.
TEST(AccountSettling, ALoginToAnotherAccountSettlesItsNameFlagAndFirstVersionAndShowsItsDetails) {
  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  std::string novaId;
  {
    test::RawSocket nova(backend.Url());
    nova.Upgrade();
    novaId = nova.Ask(test::DeviceSignIn("nova")).value()["userId"];
    ASSERT_FALSE(nova.Ask({{"kind", "user.change"}, {"userName", kNova}, {"newPassword", kPassword}})
                     .value()
                     .contains("errors"));
    Json copy = Driver::Fixture("middle");
    copy["player"]["name"] = "Nova";
    copy["player"]["nationalFlag"] = "IS";
    ASSERT_FALSE(nova.Ask(test::Upload(copy)).value().contains("errors"));
  }
  server::MarkTester(ServerFolder(), novaId);
  ASSERT_EQ(AccountOf(novaId).name, "");
  ASSERT_EQ(AccountOf(novaId).firstAppVersion, "");

  Device mike("mike", backend);
  mike.Do(R"(pref Key_InitAppVersion "")");
  mike.LogIn(kNova);
  ASSERT_EQ(mike.Do("pref Key_SyncedPlayer")["value"], novaId);
  EXPECT_EQ(mike.State()["player"]["name"], "Nova");

  const Account nova = AccountOf(novaId);
  EXPECT_EQ(nova.name, "Nova");
  EXPECT_EQ(nova.flag, "IS");
  EXPECT_FALSE(nova.firstAppVersion.empty());
  EXPECT_EQ(mike.Do("pref Key_InitAppVersion")["value"], nova.firstAppVersion);
  mike.OpenSettings();
  EXPECT_TRUE(mike.IsShown("DlgSetting/goDebugPanel")) << "the server's details say that Nova is a tester";
  mike.Quit();
}

}  // namespace
