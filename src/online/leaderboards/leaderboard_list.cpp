/*
 * Fetches one ranking and turns it into rows. The reply is kept and its entries become cells a few
 * per frame, while the player's own entry goes at once to the pinned row and to the game's
 * statistics. Pinned and ordinary rows share the same binding code, which touches only the widgets
 * whose keys are present. Taps go back up through a callback that the list copies into its cells.
 */
#include "online/leaderboards/leaderboard_list.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/global.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "framework/util.h"
#include "game/game.h"
#include "game/player.h"
#include "game/statistic.h"
#include "online/api.h"
#include "online/busy_request.h"
#include "online/illegal_words_filter.h"
#include "platform/json.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "ui/common/sprite_helper.h"

namespace json = platform::json;

namespace {

/// More than a screenful. A whole ranking at once would stall the frame.
constexpr size_t kCellsPerFrame = 12;

// Yields nothing when the text is not a number, so each caller picks its own fallback: zero for
// display, no update for the all-time total.
std::optional<double> NumberOf(const Json& entry, std::string_view key) {
  return platform::ParseDouble(json::GetString(entry, key));
}

/// A player who has chosen no name goes by their short id, as on everybody else's screen.
std::string OwnName() {
  const std::string& name = Game::player->Name();
  return FilterWords(name.empty() ? API::UserShortId() : Util::Unicode2String(name));
}

}  // namespace

void LeaderboardCell::OnInit() {
  btn = node().Get<engine::Button>();
  if (btn) btn->onClick.Add(*this, [this] { OnBtnClickCell(); });
}

void LeaderboardCell::OnBegin() {
  // If the reply was bound first, the id is already set, and these placeholders would overwrite
  // real figures.
  if (!isSelfCell || !_playerId.empty()) return;
  ShowRank("--");
  textName->SetText(OwnName());
  imgBG->sprite = sprSelf;
}

void LeaderboardCell::BindData(const Json& entry) {
  if (json::Has(entry, "rank")) ShowRank(json::GetString(entry, "rank"));
  if (json::Has(entry, "country")) {
    // For the pinned row the entry's country only decides whether a flag is set at all; which flag
    // it is comes from the player's current choice.
    imgFlag->sprite = SpriteHelper::GetNationalFlag(isSelfCell ? API::NationalFlag()
                                                               : platform::ToLower(json::GetString(entry, "country")));
  }
  if (json::Has(entry, "name")) textName->SetText(isSelfCell ? OwnName() : FilterWords(json::GetString(entry, "name")));
  if (json::Has(entry, "score")) textScore->SetText(Util::FormatAmount(NumberOf(entry, "score").value_or(0)));
  if (!json::Has(entry, "userId")) return;

  _playerId = json::GetString(entry, "userId");
  // Matches by id, not by isSelfCell, so the player's own row within the ranking is highlighted as
  // well as the pinned one.
  if (_playerId != API::UserId()) return;
  imgBG->sprite = sprSelf;
  textName->color = textScore->color = engine::Color::Hex(0xffffff);
}

void LeaderboardCell::ShowRank(const std::string& rank) {
  textRank->SetText(rank);
  // Text that is no integer, such as "--", becomes place 0 and hides the medal. With three
  // pictures, ranks 1 to 3 use indexes 0 to 2, and rank 4 has no medal.
  const int place = platform::ParseInt(rank).value_or(0);
  const bool hasMedal = place >= 1 && place <= std::ssize(sprMedals);
  imgMedal->node().SetActive(hasMedal);
  if (hasMedal) imgMedal->sprite = sprMedals[place - 1];
}

void LeaderboardCell::OnBtnClickCell() {
  if (OnActionCellClick) OnActionCellClick(_playerId);
}

void LeaderboardList::InitList() {
  goLoading->SetActive(true);
  const int count =
      leaderboardType == Leaderboard::TOTAL ? Global::RANK_ALLTIME_TOP_COUNT : Global::RANK_WEEKLY_TOP_COUNT;
  API::GetLeaderboard(leaderboardType, count,
                      [self = engine::Ref(this)](bool success, const Json& entries, const Json& ownEntry) {
                        // The list may be destroyed before the reply comes, and the reply is then
                        // dropped.
                        if (self) self->OnAnswer(success, entries, ownEntry);
                      });
}

void LeaderboardList::OnAnswer(bool success, const Json& entries, const Json& ownEntry) {
  goLoading->SetActive(false);
  if (!success) return AlertError("TEXT_GET_LEADERBOARD_FAILED");

  // Copied because the rows are built over later frames, after this callback has returned.
  entries_ = std::make_shared<const Json>(entries);
  cellCount_ = 0;
  goEmpty->SetActive(entries.empty());
  selfRankCell->BindData(ownEntry);
  // Until this point a tap on the pinned row does nothing, since its callback is still empty.
  selfRankCell->OnActionCellClick = OnActionCellClick;
  AdoptOwnEntry(ownEntry);
}

void LeaderboardList::AdoptOwnEntry(const Json& ownEntry) {
  const std::optional<double> score = NumberOf(ownEntry, "score");
  // The two rankings treat a bad score differently. A "score" that is present but not a number
  // resets the weekly figure to 0, while the all-time figure changes only for a real number. Last
  // week's ranking changes neither.
  if (leaderboardType == Leaderboard::THIS_WEEK && json::Has(ownEntry, "score")) {
    Game::statistic->SetPrestigeHuman(score.value_or(0));
  }
  if (leaderboardType == Leaderboard::TOTAL && score) Game::statistic->SetTotalPrestigeHuman(*score);
  selfRank = NumberOf(ownEntry, "rank").value_or(0);
  selfScore = score.value_or(0);
}

void LeaderboardList::AddNextCells() {
  if (!entries_) return;
  // With 30 entries, successive frames add 12, 12 and 6 cells. After that the end equals the
  // count, and the call does nothing.
  const size_t end = std::min(cellCount_ + kCellsPerFrame, entries_->size());
  while (cellCount_ < end) AddCellByJSON((*entries_)[cellCount_++]);
}

void LeaderboardList::AddCellByJSON(const Json& entry) {
  auto& cell = prefabCell.Instantiate<LeaderboardCell>(*transContent);
  cell.BindData(entry);
  cell.OnActionCellClick = OnActionCellClick;
}
