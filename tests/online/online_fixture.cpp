/*
 * Runs the game's online side against a backend in the same process, and lets a test play several
 * devices in turn. Launch builds the game first, then the server and the connection, and loads the
 * save only after the sign-in. Requests are asynchronous, so the helpers poll until all is idle
 * before they look at a result. Each device has its own data folder, while the server's folder is
 * shared and outlasts a device's turn.
 */
#include "online/online_fixture.h"

#include "engine/drawing/text.h"
#include "framework/ui.h"
#include "game/game.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace fs = std::filesystem;

OtherPlayer::OtherPlayer(const std::string& url, const std::string& name) {
  // A fresh key for each player makes a new account, and also names a data folder that no other
  // player uses.
  const std::string deviceKey = platform::BackendClient::NewKey();
  client_.Open({.url = url, .dataDir = test::TempFolder() / deviceKey});
  test::PollUntil([this] { return client_.Connected(); });
  Ask({{"kind", "auth.device"}, {"deviceKey", deviceKey}});
  Ask({{"kind", "user.change"}, {"displayName", name}});
}

Json OtherPlayer::Ask(const Json& request) {
  Json reply;
  // The callback writes to a local variable, so the polling below must deliver the reply before
  // this method returns.
  client_.Send(request, [&reply](const Json& frame) { reply = frame; });
  test::PollUntilIdle();
  EXPECT_FALSE(reply.contains("errors")) << request << " => " << reply;
  return reply["scriptData"];
}

Json OtherPlayer::Event(const std::string& code, const Json& attributes) {
  return Ask({{"kind", "event"}, {"code", code}, {"attributes", attributes}});
}

void OnlineTest::TearDown() {
  // Taken down in the reverse order of Launch: the connection, then the server, then the game.
  platform::Backend().Close();
  server_.reset();
  game_.reset();
  WorldTest::TearDown();
}

void OnlineTest::Launch() {
  game_.emplace();
  Connect();
  SignIn();
  Game::LoadSavedGame();
  Settle();
}

void OnlineTest::LaunchOffline() {
  game_.emplace();
  Game::LoadSavedGame();
  Settle();
}

void OnlineTest::Connect() {
  server_ = std::make_unique<server::Server>(
      server::Options{.dataDir = ServerFolder(), .tablesDir = platform::AssetFolder() / "data"});
  platform::Backend().Open({.url = server_->Url(), .dataDir = deviceFolder_});
  test::PollUntil(API::Connected);
}

void OnlineTest::SignIn() { EXPECT_TRUE(Succeeds(API::Authenticate)); }

void OnlineTest::StopServer() {
  server_.reset();
  // Waits until the client has noticed the loss, so that what follows really runs offline.
  test::PollUntil([] { return !API::Connected(); });
}

void OnlineTest::OnDevice(const std::string& name, const std::function<void()>& play) {
  test::InNewProcess([&] {
    deviceFolder_ = test::TempFolder() / name;
    platform::Start({.dataFolder = deviceFolder_, .desktop = &test::Outbox()});
    play();
  });
}

void OnlineTest::CrashBeforeReplyTo(const std::function<void()>& send) {
  const fs::path stored = deviceFolder_ / "prefs.db";
  const fs::path snapshot = test::TempFolder() / "prefs-before-reply.db";
  send();
  // Closed before the copy, so that the file is complete. Nothing has been polled since the
  // request was sent, so the copy holds what sending stored and nothing that the reply brings.
  platform::preferences::Close();
  fs::copy_file(stored, snapshot);
  test::PollUntilIdle();
  // Handling the reply may have opened the store again, and it must be closed before the older
  // file takes its place.
  platform::preferences::Close();
  fs::rename(snapshot, stored);
}

std::unique_ptr<OtherPlayer> OnlineTest::NewPlayer(const std::string& name) {
  return std::make_unique<OtherPlayer>(server_->Url(), name);
}

void OnlineTest::Mail(const std::string& title) {
  // This only puts the mail in the server's storage; the new sign-in is what brings it to the
  // game.
  server::SendMail(ServerFolder(), API::UserId(), Json{{"title", title}}.dump());
  SignIn();
}

void OnlineTest::Settle() {
  // More than one round, because a frame may act on an answer by sending another request.
  for (int frame = 0; frame < 3; ++frame) {
    test::PollUntilIdle();
    Frame(0.001);
  }
}

void OnlineTest::ExpectAlert(const std::string& textKey) {
  Settle();
  const auto& dialogs = Game::UI->showingDlgs;
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs.back()->textContent->text(), Tarnwell::L10N::T(textKey));
  dialogs.back()->Close();
}
