#pragma once

// Devices that play the real game in processes of their own against a backend that the test hosts, and the players
// and accounts that the account scenarios share.

#include <gmock/gmock.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "driver/driver_process.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "server/server.h"
#include "support/test_support.h"
#include "support/wire_cut.h"

constexpr char kAddress[] = "ada@orvalis.example";
constexpr char kPassword[] = "starlight";

/// The planet ahead, and the taps on the sky so far.
using Progress = std::pair<int, int>;

inline std::filesystem::path ServerFolder() { return test::TempFolder() / "server"; }

/// Has the server leave a mail of Gems for that player, which it pushes at their next sign-in.
inline void MailGems(const std::string& playerId, const std::string& title, int gems) {
  const Json mail = {{"title", title},
                     {"desc", "From the crew of Orvalis"},
                     {"attachments", {{{"id", 1}, {"type", "HC"}, {"object_id", 0}, {"count", gems}}}}};
  server::SendMail(ServerFolder(), playerId, mail.dump());
}

/// A game in a process of its own.
class Device : public DriverProcess {
 public:
  /// With a `game`, the device starts from that one instead of what it has stored.
  Device(const std::string& name, const server::Server& backend, const Json& game = {}, double clockAhead = 0)
      : Device(name, backend.Url(), game, clockAhead) {}

  Device(const std::string& name, const std::string& url, const Json& game = {}, double clockAhead = 0)
      : DriverProcess(test::TempFolder() / name,
                      {"--server", url, "--now", platform::clock::WorldUtcNow().AddSeconds(clockAhead).ToIso()}) {
    Do(R"(pref Key_CurLanguage "English")");
    Do("pref Key_HaveAcceptPrivacy true");
    if (!game.is_null()) Do("pref Key_GameData " + Json(game.dump()).dump());
    Do("until PlayScene");
    Do("run 1");
  }

  /// Each tap is given time for its dialog to open or close.
  void Tap(const std::string& target) {
    Do("tap " + target);
    Do("run 0.5");
  }

  void Bind(const std::string& address = kAddress) {
    StartBind(address);
    Tap("DlgBindAccount/btnBind");
    for (const char* button : {"Dialog/ButtonConfirm", "DlgAccountSetting/ButtonClose", "DlgSetting/ButtonClose"}) {
      Tap(button);
    }
  }

  void LogIn(const std::string& address = kAddress) {
    StartLogIn(address);
    Reload("DlgChangeAccount/btnLogin");
  }

  /// Fills in the bind, ready for the tap on its button.
  void StartBind(const std::string& address) {
    OpenAccount();
    Tap("DlgAccountSetting/Bind");
    EnterCredentials("DlgBindAccount", address);
    Do(std::string("type DlgBindAccount/inputConfirmPassword ") + kPassword);
  }

  /// Fills in the login, ready for the tap on its button.
  void StartLogIn(const std::string& address) {
    OpenAccount();
    Tap("DlgAccountSetting/OnBtnChangeAccount");
    Tap("Dialog/ButtonConfirm");
    EnterCredentials("DlgChangeAccount", address);
  }

  /// Taps a button that replaces the game.
  void Reload(const std::string& button) {
    Do("tap " + button);
    Do("gone PlayScene");
    Do("until PlayScene");
    Do("run 1");
  }

  void OpenTheMarket() {
    Tap("UIMenuBar/menuTglAlien");
    Tap("UIAlienList/transMarketButton");
  }

  /// Buys the first alien on offer in the open market, a spend of Gems that is written at once.
  void BuyAnAlien() {
    Do("tap UIAlienMarketSingleCell[0]/OnBtnBuy");
    Do("until DlgLootInfo/ButtonClose");
    Do("tap DlgLootInfo/ButtonClose");
    Do("gone DlgLootInfo");
  }

  void TapSky(int times) {
    while (times-- > 0) Tap("375 500");
  }

  /// The game is uploaded on the way.
  void ReturnToEarth() {
    OpenReturnToEarth();
    Tap("DlgReturnEarth/OnBtnReturnEarth");
    Await("until DlgHumanTransfered");
  }

  /// Opens the dialog whose button returns to Earth.
  void OpenReturnToEarth() {
    Tap("UIMenuBar/menuTglSkill");
    Tap("UIReturnEarthCell/OnBtnReturnEarth");
  }

  /// Ends the game once it has saved, before leaving it writes the copy: what was played since the last write stays on
  /// the device alone, as after a crash.
  void LeaveUnwritten() {
    Do("run 11");
    Kill();
  }

  Progress Game() {
    const Json state = State();
    return {state["ship"]["targetID"], std::stoi(state["statistic"]["countTapScreen"].get<std::string>())};
  }

  std::string PlayerId() { return Do("pref Key_SyncedPlayer")["value"]; }
  double Coins() { return std::stod(State()["player"]["coin"].get<std::string>()); }
  int Gems() { return std::stoi(State()["player"]["rmb"].get<std::string>()); }

  std::vector<std::string> MailTitles() {
    const Json state = State();
    std::vector<std::string> titles;
    for (const Json& mail : state["emailSys"]["emails"]) titles.push_back(mail["title"]);
    return titles;
  }

  /// Plays on until some mail has come, and gives its titles. Pushes travel in real time.
  std::vector<std::string> AwaitMail() {
    PlayUntil([&] { return !MailTitles().empty(); });
    return MailTitles();
  }

  std::string Name() { return State()["player"]["name"]; }

  /// Reads every mail there is, and gives their titles.
  std::vector<std::string> ReadAllMail() {
    std::vector<std::string> titles;
    Do("run 1");
    while (IsShown("UIActivity/goEmail") && titles.size() < 10) titles.push_back(ReadMail());
    return titles;
  }

  /// Waits for the mail button, and reads the newest mail. Gives its title.
  std::string ReadMail() {
    Await("until UIActivity/goEmail");
    Tap("UIActivity/goEmail");
    const std::string title = Text("DlgEmail/textEmailTitle");
    Tap("DlgEmail/OnBtnRead");
    Do("run 1");
    return title;
  }

 private:
  void OpenAccount() {
    Tap("UIActivity/Settings");
    Tap("DlgSetting/Account");
  }

  void EnterCredentials(const std::string& dialog, const std::string& address) {
    Do("type " + dialog + "/inputAccount " + address);
    Do("type " + dialog + "/inputPassword " + kPassword);
  }
};

/// Plays on until the wire has made its cut, and says whether it has. It plays at least one step: a request that the
/// last command sent may have been cut before that command answered, and the device is then left in the same state
/// as when the cut comes later.
inline bool PlayUntilCut(Device& device, const test::WireCut& wire) {
  device.Do("run 0.05");
  return device.PlayUntil([&] { return wire.HasCut(); }, 0.05);
}

/// Where a switch from Mike's game to Nova's is cut off, and whose game the device holds after its restart.
struct CutOff {
  const char* name;
  const char* request;
  test::WireCut::Moment moment;
  const char* player;
};

inline void PrintTo(const CutOff& cut, std::ostream* out) { *out << cut.name; }

constexpr char kMike[] = "mike@orvalis.example";
constexpr char kNova[] = "nova@orvalis.example";
constexpr double kPendingOfMike = 520000;

/// What the server's database holds for a player: the one value that `sql` selects for them, or `none`.
template <class Value>
inline Value ServerHolds(const char* sql, const std::string& playerId, Value none) {
  SQLite::Database store(ServerFolder() / "backend.db", SQLite::OPEN_READONLY);
  SQLite::Statement query(store, sql);
  query.bind(1, playerId);
  return query.executeStep() ? query.getColumn(0).operator Value() : none;
}

/// Each player's score on the all-time board.
inline double TotalScore(const std::string& playerId) {
  return ServerHolds("SELECT score FROM scores WHERE board = -1 AND player = ?", playerId, 0.0);
}

/// Mike and Nova each have an account, and mail waiting for them.
class TwoPlayers : public testing::Test {
 protected:
  void SetUp() override {
    Device nova("nova", backend, Driver::Fixture("middle"));
    nova.Bind(kNova);
    novaId = nova.PlayerId();
    gemsOfNova = nova.Gems();
    nova.Quit();
    MailGems(novaId, "Welcome back, Nova", 30);

    Json gameOfMike = Driver::Fixture("late");
    gameOfMike["player"]["name"] = "Mike";
    Device mike("mike", wire.Url(), gameOfMike);
    mike.Bind(kMike);
    mikeId = mike.PlayerId();
    gemsOfMike = mike.Gems();
    MailGems(mikeId, "Gift for Mike", 50);
    mike.Quit();
  }

  /// Mike's device, with his gift saved, logs in to Nova, and is killed once her sign-in is accepted, before her game
  /// has come.
  void KillASwitchToNovaAfterItsSignIn() {
    Device mike("mike", wire.Url());
    ASSERT_THAT(mike.AwaitMail(), testing::ElementsAre("Gift for Mike"));
    mike.Do("run 11");
    mike.StartLogIn(kNova);
    wire.CutAt("\"DownloadData\"", test::WireCut::Moment::BeforeTheRequest);
    mike.Do("tap DlgChangeAccount/btnLogin");
    ASSERT_TRUE(PlayUntilCut(mike, wire));
    mike.Kill();
  }

  /// Expects the device to hold wholly that player's game, with just that mail.
  static void ExpectWhollyOf(Device& device, const std::string& name, const std::vector<std::string>& mail) {
    EXPECT_EQ(device.Name(), name);
    EXPECT_EQ(device.MailTitles(), mail) << name;
    EXPECT_FALSE(device.IsShown("DlgDataVersionSelect")) << name;
  }

  /// On a device that holds Nova's game with her mail: reads it, logs in to Mike and reads his. Each pays once.
  void ReadNovasMailThenMikesOnce(Device& device) const {
    ExpectWhollyOf(device, "Nova", {"Welcome back, Nova"});
    EXPECT_THAT(device.ReadAllMail(), testing::ElementsAre("Welcome back, Nova"));
    EXPECT_EQ(device.Gems(), gemsOfNova + 30);

    device.LogIn(kMike);
    ExpectWhollyOf(device, "Mike", {"Gift for Mike"});
    EXPECT_THAT(device.ReadAllMail(), testing::ElementsAre("Gift for Mike"));
    EXPECT_EQ(device.Gems(), gemsOfMike + 50);
  }

  const server::Server backend{{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"}};
  test::WireCut wire{backend.Url()};
  std::string novaId;
  std::string mikeId;
  int gemsOfNova = 0;
  int gemsOfMike = 0;
};

/// Where nothing listens.
constexpr char kNoServer[] = "http://127.0.0.1:9";

/// The Gems of a player's copy on the server.
inline int CopyGems(const std::string& playerId) {
  return std::stoi(ServerHolds("SELECT gems FROM saves WHERE player = ?", playerId, std::string("-1")));
}

/// The taps that a player's copy on the server holds.
inline int CopyTaps(const std::string& playerId) {
  return std::stoi(
      ServerHolds("SELECT json_extract(document, '$.statistic.countTapScreen') FROM saves WHERE player = ?", playerId,
                  std::string("-1")));
}

/// Forgets the password that a device stored for its account, and nothing else of its secrets.
inline void LosePassword(const std::string& device) {
  std::string file;
  for (const unsigned char byte : std::string_view("Key_CurrentPassword")) file += fmt::format("{:02x}", byte);
  ASSERT_TRUE(std::filesystem::remove(test::TempFolder() / device / "secrets" / (file + ".bin")));
}

/// Starts the device until it has signed in as its own device account again, after it lost the password of the
/// account that it had logged in to.
inline std::unique_ptr<Device> StartAsDeviceAccount(const std::string& name, const std::string& url,
                                                    const std::string& accountId) {
  for (int start = 0; start < 3; ++start) {
    auto device = std::make_unique<Device>(name, url);
    device->Do("run 3");
    if (device->PlayerId() != accountId) return device;
    device->Quit();
  }
  ADD_FAILURE() << "the device never signed in as its own account";
  return nullptr;
}

/// A device plays as its own device account, logs in to Mike there with `score` pending, and is killed just before
/// the score goes out; then it loses only his password. Sets `deviceId` to the device account's id.
inline void LeaveAScoreWaitingForMike(test::WireCut& wire, const std::string& mikeId, double score,
                                      std::string& deviceId) {
  {
    Device device("device", wire.Url(), Driver::Fixture("early"));
    deviceId = device.PlayerId();
    device.LogIn(kMike);
    ASSERT_EQ(device.PlayerId(), mikeId);
    device.Do("pref Key_HistoryHuman " + std::to_string(score));
    wire.CutAt("\"Prestige\"", test::WireCut::Moment::BeforeTheRequest);
    device.Do("tap Canvas/Leaderboard");
    ASSERT_TRUE(PlayUntilCut(device, wire));
    device.Kill();
  }
  LosePassword("device");
}

/// Which copy the player keeps when a device is asked.
enum class Choice { ThisDevice, TheCloud };

inline void PrintTo(Choice choice, std::ostream* out) {
  *out << (choice == Choice::ThisDevice ? "ThisDevice" : "TheCloud");
}

/// Makes the choice on a device that is asked, and expects it to pay the gift once there.
inline void ChooseAndReadTheGift(Device& device, Choice choice) {
  ASSERT_NO_THROW(device.Await("until DlgDataVersionSelect")) << "the device took another's copy for its own";
  if (choice == Choice::ThisDevice) {
    device.Tap("DlgDataVersionSelect/OnBtnUseLocal");
    device.Do("run 3");
  } else {
    device.Reload("DlgDataVersionSelect/OnBtnUseServer");
  }
  EXPECT_FALSE(device.IsShown("DlgDataVersionSelect"));
  device.TapSky(1);  // A ship back from Earth is launched, and the controls come in.
  EXPECT_NO_THROW(device.Await("until UIActivity/goEmail")) << "no mail";
  const int gems = device.Gems();
  EXPECT_THAT(device.ReadAllMail(), testing::ElementsAre("Gift for Nova"));
  EXPECT_EQ(device.Gems(), gems + 50);
}

/// Nova plays her game on two devices, and one of them leaves it while the other's upload is on its way.
class NovaOnTwoDevices : public TwoPlayers {
 protected:
  /// Nova's game comes to the second device too, and a gift for her to the first.
  void GiveNovaTwoDevicesAndAGift() {
    {
      Device second("second", wire.Url(), Driver::Fixture("early"));
      second.LogIn(kNova);
      ASSERT_THAT(second.ReadAllMail(), testing::ElementsAre("Welcome back, Nova"));
      second.Quit();
    }
    MailGems(novaId, "Gift for Nova", 50);
    Device first("nova", backend);
    // The second's reading of the mail reached the copy, and the first takes that in.
    first.Await("until DlgDataVersionSelect");
    first.Reload("DlgDataVersionSelect/OnBtnUseServer");
    ASSERT_THAT(first.AwaitMail(), testing::ElementsAre("Gift for Nova"));
    first.Do("run 11");  // Saved, and so acknowledged: the server sends it to no other device.
    // Ended before its leaving writes the copy, so that both devices still descend from the same one.
    first.Kill();
  }

  /// The second device returns to Earth, and the upload that the return makes is held on the wire while the first
  /// device leaves Nova, whose unread gift goes to her copy.
  void HoldTheReturnsUploadWhileTheFirstLeaves(Device& second) {
    ASSERT_FALSE(second.IsShown("DlgDataVersionSelect"));
    second.Tap("UIMenuBar/menuTglSkill");
    second.Tap("UIReturnEarthCell/OnBtnReturnEarth");
    wire.CutAt("\"UploadData_v2\"", test::WireCut::Moment::Held);
    second.Do("tap DlgReturnEarth/OnBtnReturnEarth");
    ASSERT_TRUE(PlayUntilCut(second, wire));
    Device first("nova", backend);
    first.LogIn(kMike);
    ASSERT_EQ(first.Name(), "Mike");
    first.Quit();
  }

  /// The device that left Nova logs in to her again, and takes her copy: the gift was paid on the other device.
  void ExpectNoGiftOnTheFirst() {
    Device first("nova", backend);
    first.LogIn(kNova);
    EXPECT_FALSE(first.IsShown("DlgDataVersionSelect"));
    EXPECT_THAT(first.ReadAllMail(), testing::IsEmpty());
    first.Quit();
  }
};

/// The version of a player's copy on the server.
inline int64_t CopyVersion(const std::string& playerId) {
  return ServerHolds("SELECT version FROM saves WHERE player = ?", playerId, int64_t{0});
}

/// What a player's copy on the server holds under that path, as JSON, or null.
inline Json CopyHolds(const std::string& playerId, const std::string& path) {
  const std::string sql =
      fmt::format("SELECT json_quote(json_extract(document, '$.{}')) FROM saves WHERE player = ?", path);
  return Json::parse(ServerHolds(sql.c_str(), playerId, std::string("null")), nullptr, false);
}

/// Has the game upload itself, as it does at once when the copy still holds what it took from there.
inline void UploadNow(Device& device) {
  device.Do("pref Key_CopyHoldsLeftBehind true");
  device.Do("scene PlayScene");
}
