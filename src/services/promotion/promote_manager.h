#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "platform/json_fwd.h"

namespace Tarnwell {

/// Keeps the other apps that the configuration promotes, and opens their dialogs. It sits on the root object.
class PromoteManager final : public SceneBehaviour {
 public:
  /// Shared, since a dialog may still show an app that a newer configuration has dropped.
  class AppInfo : public std::enable_shared_from_this<AppInfo> {
   public:
    explicit AppInfo(const Json& record);

    /// Downloads the icon unless an earlier call has. `done` gets an empty sprite when none came, and is not called
    /// once the host has stopped running.
    void GetIconSprite(SceneBehaviour& host, std::function<void(const engine::Sprite& icon)> done);
    void OpenLinkURL() const;
    std::string ToJson() const;

    std::string id;
    std::string bundleID;
    std::string lan;
    std::string name;
    std::string desc;
    std::string icon_url;
    std::string store_url;

   private:
    engine::Sprite _sprIcon;
  };

  using Apps = std::vector<std::shared_ptr<AppInfo>>;

  /// Replaces both lists. The pop-outs keep their turn.
  void loadFromJson(const Json& config);

  void PopoutNextApp();
  void PopoutApp(const std::shared_ptr<AppInfo>& info);
  void ShowMoreGames();

  /// Whether some pop-out app has not had its turn in this run.
  bool HaveNewApp() const { return _nextIndex < _popoutApps.size(); }
  bool HasPopoutApps() const { return !_popoutApps.empty(); }
  const Apps& MoreGameApps() const { return _listApps; }

  engine::Prefab prefabDlgPopout;
  engine::Prefab prefabDlgMoreGames;

 private:
  Apps _popoutApps;
  Apps _listApps;
  size_t _nextIndex = 0;
};

}  // namespace Tarnwell
