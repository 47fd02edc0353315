/*
 * Builds the statistics dialog: a scrolling list of three cards, each with a coloured title and
 * one line for every figure. A Section makes the card when it is constructed, and each call of
 * Line appends a row and returns the label for the value, which goes straight into a field of the
 * dialog. The captions are fixed here, while the values stay blank until the dialog writes them.
 * Rows appear in the order of the calls.
 */
#include "templates/kit/kit.h"
#include "templates/tables.h"
#include "ui/statistics/dlg_statistic.h"

namespace templates {
namespace {

using namespace kit;

/// Adds one line for each call, with a glyph in the colour of its section.
class Section {
 public:
  // The card is stored before the title is added, because the chain in the body ends in the
  // caption and not in the card that Line needs.
  Section(const Builder& list, std::string titleKey, Color ink) : card_(list.Card("Section").Gap(4)), ink_(ink) {
    card_.Pad(Insets::Axes(22, 14)).Caption(std::move(titleKey), type::kSmallBold).Ink(ink).Left().Height(36);
  }

  // Can be const although it adds a row, since the section's own members do not change.
  Widget<engine::Text> Line(std::string name, std::string_view icon, std::string key) const {
    const Box row = card_.Row("Line", 14).Height(52);
    row.Glyph(icon, 32, ink_);
    row.Caption(std::move(key)).Left().Flex();
    // The width is limited so that a long value cannot squeeze out the caption on its left.
    return row.Label(std::move(name), type::kName).Right().MaxWidth(270);
  }

 private:
  Box card_;
  Color ink_;
};

void BuildStatistics(Node& root) {
  auto [dialog, body] = Dialog<DlgStatistic>(root, "TEXT_STATISTIC_TITLE", {.width = kWideDialog});
  const auto list = body.List("Sections");

  // The sections are only helpers for building and end with this function; the nodes they made
  // stay in the dialog.
  const Section voyage(list, "TEXT_STATISTIC_VOYAGE", color::kSpeed);
  dialog.textFirstGame = voyage.Line("textFirstGame", "flag", "TEXT_STATISTIC_FIRST_GAME");
  dialog.textLoginDays = voyage.Line("textLoginDays", "calendar", "TEXT_STATISTIC_LOGIN_DAYS");
  dialog.textMaxSpeed = voyage.Line("textMaxSpeed", "speed", "TEXT_STATISTIC_MAX_SPEED");
  dialog.textMaxDistance = voyage.Line("textMaxDistance", "distance", "TEXT_STATISTIC_MAX_DISTANCE");

  const Section work(list, "TEXT_STATISTIC_ON_BOARD", color::kReward);
  dialog.textCollectCoins = work.Line("textCollectCoins", "bag", "TEXT_STATISTIC_COINS");
  dialog.textMaxCoins = work.Line("textMaxCoins", "trophy", "TEXT_STATISTIC_MAX_COINS");
  dialog.textCollectFallingStone = work.Line("textCollectFallingStone", "star", "TEXT_STATISTIC_ASTEROIDS");
  dialog.textTapTimes = work.Line("textTapTimes", "hand", "TEXT_STATISTIC_TAPS");
  dialog.textWatchVideos = work.Line("textWatchVideos", "video", "TEXT_STATISTIC_VIDEOS");
  dialog.textBlackHole = work.Line("textBlackHole", "target", "TEXT_STATISTIC_BLACK_HOLES");
  dialog.textAllEngineLevels = work.Line("textAllEngineLevels", "rocket", "TEXT_STATISTIC_ENGINE_LEVELS");

  const Section home(list, "TEXT_STATISTIC_EARTH", color::kGood);
  dialog.textReturnEarth = home.Line("textReturnEarth", "earth", "TEXT_STATISTIC_RETURNS");
  dialog.textColonizer = home.Line("textColonizer", "people", "PRESTIGE_COLONISTS");
  dialog.textRateReturnEarth = home.Line("textRateReturnEarth", "boost", "TEXT_STATISTIC_MULTIPLIER");
}

}  // namespace

void ListStatistics() { engine::RegisterPrefabs({{"Dialogs/DlgStatistic", BuildStatistics}}); }

}  // namespace templates
