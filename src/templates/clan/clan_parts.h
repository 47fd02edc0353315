#pragma once

#include <string>

#include "templates/kit/box.h"

class UISpaceStation;

namespace Duneshire::Guild {
class UIChatController;
}

/// Pieces that the clan screens share.
namespace templates::clan {

using kit::Box;

inline constexpr const char* kOwnerMark = "clans/role_owner";
inline constexpr const char* kElderMark = "clans/role_elder";
inline constexpr const char* kGem = "icons/gem";

/// A badge in a soft glow, for the head of a page or a dialog.
kit::Widget<engine::Image> HeroBadge(const kit::Builder& parent, float size);
/// A label for a name that a player chose: one line, cut where it does not fit.
kit::Widget<engine::Text> NameLine(const kit::Builder& parent, std::string name, kit::TextStyle style);
/// A well of that height for a clan's notice.
kit::Widget<engine::Text> NoticeWell(const kit::Builder& parent, float height);
/// A glyph above a line of text, in the middle of a place that has nothing else to show.
Box Placard(const kit::Builder& parent, std::string name, std::string_view icon, std::string key);
/// One of a row of choices, with a glyph.
kit::Widget<engine::Toggle> Tab(const Box& row, std::string name, std::string_view icon, std::string key);
/// The frame around a card that has been picked. It starts hidden.
kit::Widget<engine::Image> SelectionMark(const kit::Builder& card);

struct ListArea {
  /// Holds the list, and over it the loading sign and whatever else is added.
  Box area;
  kit::Widget<engine::ScrollView> list;
  Box loading;
};
/// A list that takes the room that its column leaves, and is filled by a request.
ListArea FetchedList(const kit::Builder& column);

// The pages of the clan canvas. Their dialogs open under `dialogs`.

void FillMembersPage(const Box& page, engine::Node& dialogs);
void FillChatPage(const Box& page, engine::Node& dialogs);
void FillStationPage(const Box& page, engine::Node& dialogs);
void FillLeaderboardPage(const Box& page, engine::Node& dialogs);

/// Puts the station, afloat in its glow, in the middle of `place`.
UISpaceStation& AddStation(const Box& place, float width);
/// The task game, on a canvas of its own.
void BuildClanTask(engine::Node& node);

/// The bubbles and the input line, without a clan behind them.
Duneshire::Guild::UIChatController& AddChatView(const Box& page);

}  // namespace templates::clan
