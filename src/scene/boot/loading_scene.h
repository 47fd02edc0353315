/*
 * Declares a start-up scene that keeps its place in the sequence as one ConnectState value,
 * beginning at None. Its private steps fall into groups for the configuration, the table data, GS
 * and the scene that follows. They take few arguments, so what one step leaves for a later one
 * lives in the members at the end: the HTTP client, the scene load, the progress, the time used
 * and the two failure counts.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefab.h"
#include "framework/http_client.h"
#include "platform/json.h"
#include "scene/flow/base_scene.h"

namespace engine {
class Image;
class Text;
struct SceneLoad;
}  // namespace engine

/// Takes the game from a cold start to a loaded save: consent, the tables, the configuration, newer data, the backend,
/// and then the story or the play scene. Without a network it goes on offline.
class LoadingScene final : public BaseScene {
 public:
  // The scene holds exactly one of these at a time, so a configuration step, a data step and a GS
  // step cannot be current together.
  enum class ConnectState {
    None,
    ConfigPreLoad,
    ConfigLoading,
    DataPreLoad,
    DataLoading,
    DataLoaded,
    DataDecompression,
    DataPrepareComplete,
    GSConnecting,
    GSConnected,
    GSConnectTimeOut,
    GSAuthenticating,
    GSAuthenticated,
    ConnectCompleted,
  };

  static constexpr char ConfigKey_LatestVer[] = "latest_version";
  static constexpr char ConfigKey_UpdateLinks[] = "update_links";
  static constexpr char ConfigKey_UpdateLink[] = "update_link";
  static constexpr char ConfigKey_DataVer[] = "data_version";
  static constexpr char Key_LocalAppVersion[] = "Key_LocalAppVersion";
  static constexpr char Key_LocalDataVersion[] = "Key_LocalDataVersion";
  /// On the data host.
  static constexpr char Format_URLData[] = "/duneshire/data/{0}.zip";
  static constexpr char ZipDataFileName[] = "Data.zip";

  void Update() override;

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Node> goHealthAdvice;
  engine::Prefab prefabConnectFailed;
  engine::Prefab prefabNewVersionFound;
  engine::Prefab prefabDlgPrivacy;
  float timeoutConnectGS = 5;

 protected:
  void OnBegin() override;

 private:
  void InitSDKs();
  void PreLoadMustStaticData();
  void OnAcceptPrivace();
  bool IsNewInstallOrUpdate() const;
  void InitLocalConfigAndData();
  void RecordBuiltInData();
  void ChangeConnectState(ConnectState state);
  void RunState();

  void LoadConfig();
  void OnConfigLoading();
  void OnConfigLoaded(const Json& config);
  bool IsAvalibleConfig(const Json& config) const;
  std::string UpdateLink(const Json& config) const;
  bool CheckAppVersion(const Json& config);
  bool CheckDataVersion(const Json& config);
  void VerityConfigFailed();
  void OnDataVersionLoaded();

  void LoadData();
  void OnDataLoading();
  void OnDataLoaded(const Tarnwell::HTTPClient::Response* response);
  void DecompressedData();
  void KeepLocalData();
  void OnDataPrepareComplete();

  void OnGSConnecting();
  void OnGSConnectTimeOut();
  void GSAuthetication();
  void OnGSAutheticating();
  void OnGSAutheticated(bool success);

  void LoadScene();
  void LoadGuidStoryScene();
  void LoadPlayScene();
  void OnConnectComplete();

  Json m_updateLink;
  std::shared_ptr<const engine::SceneLoad> asyncOperation;
  // Starts at -1, which keeps "nothing set yet" apart from a version numbered 0.
  int64_t _DataVersion = -1;
  ConnectState _connectState = ConnectState::None;
  float _progress = 0;
  // Held by value, so there is at most one client, and replacing or resetting it destroys the one
  // before.
  std::optional<Tarnwell::HTTPClient> _usingClient;
  double timeUsed = 0;
  // Counted apart from failed sign-ins. Both begin at 0 with each scene object, so nothing carries
  // over to another one.
  int failedExtractions_ = 0;
  int failedSignIns_ = 0;
};
