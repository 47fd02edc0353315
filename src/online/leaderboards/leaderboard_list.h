#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/prefab.h"
#include "framework/behaviour.h"
#include "online/leaderboard.h"
#include "platform/json_fwd.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// One player's row of a ranking.
class LeaderboardCell final : public Tarnwell::SceneBehaviour {
 public:
  /// Shows those of "rank", "country", "name", "score" and "userId" that the entry has.
  void BindData(const Json& entry);
  void OnBtnClickCell();

  std::function<void(const std::string& playerId)> OnActionCellClick;
  engine::Ref<engine::Text> textRank;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textScore;
  engine::Ref<engine::Image> imgFlag;
  engine::Ref<engine::Image> imgBG;
  engine::Sprite sprSelf;
  /// Shown behind the rank of the first few, with one picture for each of them.
  engine::Ref<engine::Image> imgMedal;
  std::vector<engine::Sprite> sprMedals;
  /// The pinned row, which shows the name and the flag that the player has now.
  bool isSelfCell = false;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void ShowRank(const std::string& rank);

  std::string _playerId;
  engine::Ref<engine::Button> btn;
};

/// One ranking, with the player's own row pinned below it. It asks the backend once, when it is first shown.
class LeaderboardList final : public Tarnwell::SceneBehaviour {
 public:
  void InitList();
  void AddCellByJSON(const Json& entry);

  void Update() override { AddNextCells(); }

  std::function<void(const std::string& playerId)> OnActionCellClick;
  Leaderboard leaderboardType = Leaderboard::THIS_WEEK;
  engine::Prefab prefabCell;
  engine::Ref<engine::Node> transContent;
  engine::Ref<LeaderboardCell> selfRankCell;
  engine::Ref<engine::Node> goLoading;
  /// Shown when nobody has scored.
  engine::Ref<engine::Node> goEmpty;
  /// 0 until the reply has come, and for a player who has not scored.
  double selfRank = 0;
  double selfScore = 0;

 protected:
  void OnBegin() override { InitList(); }

 private:
  void OnAnswer(bool success, const Json& entries, const Json& ownEntry);
  void AdoptOwnEntry(const Json& ownEntry);
  void AddNextCells();

  std::shared_ptr<const Json> entries_;
  size_t cellCount_ = 0;
};
