#pragma once

#include <functional>
#include <string>

#include "framework/behaviour.h"
#include "platform/json_fwd.h"

class ShareManager;

namespace Morvane::Services::HotApp {

/// The app that the configuration features.
struct HotAppInfo {
  std::string AppId;
  std::string IconURL;
  std::string StoreURL;
};

}  // namespace Morvane::Services::HotApp

namespace Tarnwell {

class ADManager;
class AudioManager;
class FeedbackManager;
class GCManager;
class PromoteManager;
class RateManager;
class UI;
class Usage;

/// The top of the application. Its node outlives every scene and carries the framework's services, which it publishes
/// here when it is created; a service that the node lacks stays empty.
class Game : public SceneBehaviour {
 public:
  /// Fetches the app configuration, hands its parts to the services, and then calls `done` with it: with a null value
  /// when there is none.
  void LoadConfig(std::function<void(const Json& config)> done);

  static inline engine::Ref<PromoteManager> promoteManager;
  static inline engine::Ref<RateManager> rateManager;
  static inline engine::Ref<FeedbackManager> feedbackManager;
  static inline engine::Ref<Tarnwell::UI> UI;
  static inline engine::Ref<GCManager> gcManager;
  static inline engine::Ref<ShareManager> shareManager;
  static inline engine::Ref<AudioManager> audioManager;
  static inline engine::Ref<ADManager> adManager;
  static inline engine::Ref<Usage> usage;
  static inline engine::Ref<Game> instance;
  static inline Morvane::Services::HotApp::HotAppInfo hotAppInfo;

 protected:
  void OnInit() override;
};

}  // namespace Tarnwell
