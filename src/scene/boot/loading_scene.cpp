/*
 * Carries the start of the game from consent to the first scene as a state machine. `Update` runs
 * the step of `_connectState` each frame; a step that starts slow work moves to a waiting state,
 * and the callback moves on from there. The way leads through the remote config, a newer data
 * package if there is one, the game server and the sign-in to `LoadScene`. A failed config waits
 * for the player to retry, but failed data or a failed server does not stop the start: the local
 * tables are kept, or the sign-in is left for later.
 */
#include "scene/boot/loading_scene.h"

#include "data/config.h"
#include "data/global.h"
#include "data/static_tables.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/time.h"
#include "engine/world.h"
#include "framework/app_config.h"
#include "framework/device.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/game.h"
#include "game/player.h"
#include "online/api.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "scene/boot/boot_dialogs.h"
#include "scene/boot/table_folder.h"
#include "services/analytics/vx_analytics.h"

namespace json = platform::json;
namespace preferences = platform::preferences;
using Tarnwell::L10N;

namespace {

// Limits unpacking and sign-in alike, each with a counter of its own.
constexpr int kMostAttempts = 3;
constexpr float kDownloadTimeout = 60;

// Indexed by the number of a `ConnectState`, so the order must follow the enum's.
constexpr const char* kStateNames[] = {"None",
                                       "ConfigPreLoad",
                                       "ConfigLoading",
                                       "DataPreLoad",
                                       "DataLoading",
                                       "DataLoaded",
                                       "DataDecompression",
                                       "DataPrepareComplete",
                                       "GSConnecting",
                                       "GSConnected",
                                       "GSConnectTimeOut",
                                       "GSAuthenticating",
                                       "GSAuthenticated",
                                       "ConnectCompleted"};

// Empty when the config has no readable version; `IsAvalibleConfig` tests this before
// `CheckAppVersion` takes the value.
std::optional<Tarnwell::Version> LatestVersion(const Json& config) {
  return Tarnwell::Version::Parse(json::GetString(config, LoadingScene::ConfigKey_LatestVer));
}

}  // namespace

void LoadingScene::OnBegin() {
  InitSDKs();
  // Either branch loads the texts before a dialog can appear. The state does not move on until
  // consent is given.
  if (table_folder::Repair()) {
    RecordBuiltInData();
  } else {
    PreLoadMustStaticData();
  }
  if (Game::HaveAcceptPrivacy()) return OnAcceptPrivace();
  Tarnwell::UI::ShowDialog<DlgPrivacy>(prefabDlgPrivacy)->actionAccept = [self = engine::Ref(this)] {
    self->OnAcceptPrivace();
  };
}

void LoadingScene::InitSDKs() { VXServiceTool::InitializeService(); }

void LoadingScene::PreLoadMustStaticData() {
  const TableSource source = StaticTables::SourceFor(platform::DataFolder());
  Global::LoadWithPath(source.PathOf("globals"));
  StaticTables::LoadTexts(source);
  // The labels of this scene were made before there were any texts.
  L10N::Instance().CallLangaugeChanged();
  Game::Root().OnLanguageChanged();
}

void LoadingScene::OnAcceptPrivace() {
  if (IsNewInstallOrUpdate()) InitLocalConfigAndData();
  ChangeConnectState(ConnectState::ConfigPreLoad);
}

bool LoadingScene::IsNewInstallOrUpdate() const {
  // An inequality, so going back to an older version counts as well, as does a first start with
  // nothing stored.
  return preferences::GetString(Key_LocalAppVersion) != Tarnwell::Device::AppVersion();
}

void LoadingScene::InitLocalConfigAndData() {
  platform::log::Info("-----Start init config && Data");
  const bool seeded = table_folder::Seed();
  const preferences::Transaction together;
  RecordBuiltInData();
  // Left unwritten when seeding fails, so that the next start tries it again.
  if (seeded) preferences::SetString(Key_LocalAppVersion, Tarnwell::Device::AppVersion());
}

// The tuning values are read again first: those in memory may be of downloaded tables that have just been replaced.
void LoadingScene::RecordBuiltInData() {
  PreLoadMustStaticData();
  preferences::SetInt(Key_LocalDataVersion, Global::DATA_VERSION);
}

// The step of the new state runs at the next `Update`, so whatever follows a call of this in the
// same method still runs before it.
void LoadingScene::ChangeConnectState(ConnectState state) {
  platform::log::Info(">>> Connect state changed from <color=#00FF00FF>[{}]</color> to <color=#00FF00FF>[{}]</color>",
                      kStateNames[int(_connectState)], kStateNames[int(state)]);
  _connectState = state;
}

void LoadingScene::Update() {
  RunState();
  imgProgress->fillAmount = _progress;
}

void LoadingScene::RunState() {
  switch (_connectState) {
    case ConnectState::None:
    // `DecompressedData` enters and leaves this state within one call, so there is nothing to do
    // here.
    case ConnectState::DataDecompression:
      return;
    case ConnectState::ConfigPreLoad:
      return LoadConfig();
    case ConnectState::ConfigLoading:
      return OnConfigLoading();
    case ConnectState::DataPreLoad:
      return LoadData();
    case ConnectState::DataLoading:
      return OnDataLoading();
    case ConnectState::DataLoaded:
      return DecompressedData();
    case ConnectState::DataPrepareComplete:
      return OnDataPrepareComplete();
    case ConnectState::GSConnecting:
      return OnGSConnecting();
    case ConnectState::GSConnected:
      return GSAuthetication();
    case ConnectState::GSConnectTimeOut:
      return OnGSConnectTimeOut();
    case ConnectState::GSAuthenticating:
      return OnGSAutheticating();
    case ConnectState::GSAuthenticated:
      return LoadScene();
    case ConnectState::ConnectCompleted:
      return OnConnectComplete();
  }
}

void LoadingScene::LoadConfig() {
  // Written once, so it keeps the first version that came this far.
  if (preferences::GetString(Config::KEY_P_APP_INIT_VERSION).empty()) {
    preferences::SetString(Config::KEY_P_APP_INIT_VERSION, Tarnwell::Device::AppVersion());
  }
  // Leaving the old state keeps the request from being sent every frame, and doing so first lets a
  // callback that comes at once move the state on.
  ChangeConnectState(ConnectState::ConfigLoading);
  _progress = 0;
  Game::Root().LoadConfig([self = engine::Ref(this)](const Json& config) {
    if (self) self->OnConfigLoaded(config);
  });
}

void LoadingScene::OnConfigLoading() { text->SetText(L10N::T("TEXT_LOADING_CONFIG")); }

void LoadingScene::OnConfigLoaded(const Json& config) {
  _progress = 1;
  if (json::Has(config, ConfigKey_UpdateLinks)) m_updateLink = json::Member(config, ConfigKey_UpdateLinks);
  if (!IsAvalibleConfig(config)) {
    VerityConfigFailed();
    API::UploadLogByAction("ErrorConfig", config, {});
    return;
  }
  // Each check shows a dialog of its own when it fails, and `&&` keeps it to one. When the app is
  // too old, the state stays at ConfigLoading.
  if (CheckAppVersion(config) && CheckDataVersion(config)) OnDataVersionLoaded();
}

bool LoadingScene::IsAvalibleConfig(const Json& config) const {
  return LatestVersion(config) && json::Has(config, ConfigKey_UpdateLink) && json::Has(config, ConfigKey_DataVer);
}

std::string LoadingScene::UpdateLink(const Json& config) const {
  const std::string channel = Tarnwell::AppConfig::GetChannelId(Config::CHANNEL);
  // The channel's own link wins over the common one. Backslashes are then taken out, so "a\/b"
  // becomes "a/b".
  const std::string link = json::GetString(m_updateLink, channel, json::GetString(config, ConfigKey_UpdateLink));
  return platform::Replace(link, "\\", "");
}

bool LoadingScene::CheckAppVersion(const Json& config) {
  // Set before the dialog is shown, because its button opens this link.
  AlertNewVersionFound::NewVersionLink = UpdateLink(config);
  const Tarnwell::Version latest = LatestVersion(config).value();
  const Tarnwell::Version local = Tarnwell::Version::Parse(Tarnwell::Device::AppVersion()).value();
  platform::log::Info("------------- latestVer:{}  localVer:{}", latest.ToString(), local.ToString());
  if (local >= latest) return true;
  Tarnwell::UI::ShowDialog(prefabNewVersionFound);
  return false;
}

bool LoadingScene::CheckDataVersion(const Json& config) {
  const auto version = Tarnwell::AppConfig::DataVersion(config);
  if (!version) {
    VerityConfigFailed();
    return false;
  }
  _DataVersion = *version;
  return true;
}

void LoadingScene::VerityConfigFailed() {
  // The state stays at ConfigLoading until the player confirms, and then the config is asked for
  // afresh.
  Tarnwell::UI::ShowDialog(prefabConnectFailed)->actionConfirm = [self = engine::Ref(this)] {
    self->ChangeConnectState(ConnectState::ConfigPreLoad);
  };
}

void LoadingScene::OnDataVersionLoaded() {
  // With 12 stored, a remote 12 skips the download and 13 starts it.
  const bool newer = _DataVersion > preferences::GetInt64(Key_LocalDataVersion);
  ChangeConnectState(newer ? ConnectState::DataPreLoad : ConnectState::DataPrepareComplete);
}

void LoadingScene::LoadData() {
  ChangeConnectState(ConnectState::DataLoading);
  _progress = 0;
  const std::string url = platform::settings::GetUrl("dataHost") + platform::Format(Format_URLData, _DataVersion);
  // Makes a new client for each attempt. It is kept in a member because `OnDataLoading` reads its
  // progress in the following frames.
  _usingClient.emplace(*this).GET(
      url, std::nullopt, [this](const auto* response) { OnDataLoaded(response); }, kDownloadTimeout);
}

void LoadingScene::OnDataLoading() {
  _progress = _usingClient->Progress();
  text->SetText(platform::Format(L10N::T("TEXT_LOADING_DOWNLOAD_DATA"), _progress));
}

void LoadingScene::OnDataLoaded(const Tarnwell::HTTPClient::Response* response) {
  // No answer, a bad status and a package that cannot be stored all end alike; the download is not
  // repeated for them.
  if (!response || !response->Ok() || !platform::WriteFile(platform::DataFolder() / ZipDataFileName, response->body)) {
    return KeepLocalData();
  }
  ChangeConnectState(ConnectState::DataLoaded);
  _progress = 0;
}

void LoadingScene::DecompressedData() {
  ChangeConnectState(ConnectState::DataDecompression);
  try {
    table_folder::InstallPackage(platform::DataFolder() / ZipDataFileName);
    ChangeConnectState(ConnectState::DataPrepareComplete);
  } catch (const std::exception& error) {
    platform::log::Error("The data package {} was refused: {}", _DataVersion, error.what());
    // The first and second failures download the package again; the third keeps the local tables.
    if (++failedExtractions_ >= kMostAttempts) return KeepLocalData();
    ChangeConnectState(ConnectState::DataPreLoad);
  }
}

void LoadingScene::KeepLocalData() {
  // `OnDataPrepareComplete` stores `_DataVersion`, so the version that failed must be replaced
  // first. Otherwise it would count as installed and not be downloaded at the next start.
  _DataVersion = preferences::GetInt64(Key_LocalDataVersion, Global::DATA_VERSION);
  ChangeConnectState(ConnectState::DataPrepareComplete);
}

void LoadingScene::OnDataPrepareComplete() {
  // A downloaded version is stored here, after `InstallPackage` has succeeded, and not when the
  // download ends.
  preferences::SetInt(Key_LocalDataVersion, _DataVersion);
  timeUsed = 0;
  ChangeConnectState(ConnectState::GSConnecting);
  _progress = 0;
  VXAnalytics::ProgressionConnectGS(GAProgressionStatus::Start);
}

void LoadingScene::OnGSConnecting() {
  text->SetText(L10N::T("TEXT_LOADING_CONNECT_SERVER"));
  // Checked before the clock, so a connection made in the last frame still counts.
  if (API::Connected()) {
    timeUsed = 0;
    ChangeConnectState(ConnectState::GSConnected);
    VXAnalytics::ProgressionConnectGS(GAProgressionStatus::Complete);
  } else if ((timeUsed += engine::time::Delta()) > timeoutConnectGS) {
    ChangeConnectState(ConnectState::GSConnectTimeOut);
    VXAnalytics::ProgressionConnectGS(GAProgressionStatus::Fail);
  }
}

// Goes on as if signed in; `LoadScene` also serves a start without the server.
void LoadingScene::OnGSConnectTimeOut() { ChangeConnectState(ConnectState::GSAuthenticated); }

void LoadingScene::GSAuthetication() {
  ChangeConnectState(ConnectState::GSAuthenticating);
  _progress = 0.33f;
  API::Authenticate([self = engine::Ref(this)](bool success) {
    if (self) self->OnGSAutheticated(success);
  });
}

void LoadingScene::OnGSAutheticating() { text->SetText(L10N::T("TEXT_LOADING_CONNECT_SERVER")); }

void LoadingScene::OnGSAutheticated(bool success) {
  if (success) {
    ChangeConnectState(ConnectState::GSAuthenticated);
    _progress = 0.66f;
  } else {
    // The first two failures ask again from GSConnected; the third takes the way of a timeout and
    // goes on without a sign-in.
    ChangeConnectState(++failedSignIns_ < kMostAttempts ? ConnectState::GSConnected : ConnectState::GSConnectTimeOut);
  }
}

void LoadingScene::LoadScene() {
  // The game goes on without a sign-in that could not be made here, and signs in as soon as the server can be reached.
  API::KeepSigningInUntilSignedIn();
  try {
    Game::LoadStaticData();
  } catch (const std::exception& error) {
    platform::log::Error("The built-in tables are restored, because no game can be made from these: {}", error.what());
    // Seeding comes first, so that the version recorded next and the tables loaded last are those
    // of the built-in set.
    table_folder::Seed();
    RecordBuiltInData();
    Game::LoadStaticData();
  }
  Game::LoadSavedGame();
  if (Game::player->isNewGame) {
    VXAnalytics::EventFirstOpen();
    LoadGuidStoryScene();
  } else {
    LoadPlayScene();
  }
  // `OnConnectComplete` reads `asyncOperation` every frame, so the scene load must have been
  // started by now.
  ChangeConnectState(ConnectState::ConnectCompleted);
  API::UploadDeviceInfo({});
}

void LoadingScene::LoadGuidStoryScene() {
  platform::log::Info("------------------------------  guid story");
  asyncOperation = engine::World::LoadSceneAsync("GuideStoryScene");
}

void LoadingScene::LoadPlayScene() {
  platform::log::Info("------------------------------  play");
  asyncOperation = engine::World::LoadSceneAsync("PlayScene");
}

void LoadingScene::OnConnectComplete() {
  text->SetText(L10N::T("TEXT_LOADING_SCENE"));
  _progress = asyncOperation->progress;
}
