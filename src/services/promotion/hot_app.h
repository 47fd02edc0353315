#pragma once

#include <deque>
#include <optional>
#include <string>

#include "framework/game.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Morvane::Services::HotApp {

/// How often an app has been shown and tapped, over all runs.
class HotAppRecord {
 public:
  explicit HotAppRecord(HotAppInfo info) : AppInfo(std::move(info)) {}

  std::string PersistKey() const { return "__TarnHotAppRecords_Key__" + AppInfo.AppId; }
  bool HasReachLimit() const { return _clickTime > kMostClicks || _showTime > kMostShows; }

  void AddShow();
  void AddClick();
  void Load();
  void Save() const;

  HotAppInfo AppInfo;

 private:
  static constexpr int kMostClicks = 2;
  static constexpr int kMostShows = 4;

  int _clickTime = 0;
  int _showTime = 0;
};

/// An icon that features one app after another from the promotion server's list, leaving out those that the player has
/// seen enough of. It shares its node with a button.
class HotAppHolder final : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;

  void SetUseable(bool useable);
  /// Shows the first app that remains, or hides the icon, and says whether one remains.
  bool TryShowHotApp();
  void OnButton();

  engine::Ref<engine::Node> goContent;
  engine::Ref<engine::Image> imgIcon;

 private:
  void ReadList(const std::string& reply);
  void ShowHotApp(const HotAppRecord& record);

  std::deque<HotAppRecord> _listRecords;
  /// The first of the list, once its icon has arrived.
  std::optional<HotAppRecord> _showingRecord;
  engine::Ref<engine::Button> _button;
};

}  // namespace Morvane::Services::HotApp
