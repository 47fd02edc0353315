#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/prefab.h"
#include "framework/dialog.h"
#include "platform/json_fwd.h"

namespace Tarnwell {

/// Opens the rating page of the app's channel, and remembers which version was rated. It sits on the root object.
class RateManager final : public SceneBehaviour {
 public:
  /// Rating links by channel.
  using Links = std::map<std::string, std::string>;

  /// The "rate" object of the app configuration.
  struct Config {
    std::string text;
    std::string link;
    /// Serves a channel that `links` leaves out.
    std::string link_10053;
    std::string link_10010, link_10043, link_10009, link_10011, link_10012;
    /// Hours from the first start to the first prompt, and between prompts.
    float delay = 1;
    float cooldown = 1;
    Links links;
  };

  static constexpr const char* KeyFirstPlayDate = "TarnKeyFirstPlayDate";
  static constexpr const char* KeyRatedVersion = "TarnKeyRatedVersion";
  static constexpr const char* KeyLastPromptDate = "TarnKeyLastPromptRateDate";

  void LoadConfig(const Json& rate);

  /// Does nothing when the configuration has no link.
  void GoRate();
  void RateCurVersion();
  bool RatedThisVersion();

  /// Prompts when this version is unrated and the configured time has passed, and says whether it did.
  bool TryPromptRate();
  void ShowRate();
  void RemindLater() {}
  void RequestIOSReview() {}

  std::optional<Config> config;
  engine::Prefab prefabDlgRateUs;

 protected:
  void OnInit() override;

 private:
  static constexpr int64_t kNever = -1;

  int64_t _firstGameDate = kNever;
  int64_t _lastPromptDate = kNever;
  std::optional<std::string> _ratedVersion;
};

/// The manager's own prompt.
class DlgRateUs final : public Dialog {
 public:
  void OnBtnGo();
  void OnBtnRemindLater();

  engine::Ref<engine::Text> textRate;

 protected:
  void OnBegin() override;
};

class RateButton final : public SceneBehaviour {
 public:
  void OnClick() {}
};

}  // namespace Tarnwell
