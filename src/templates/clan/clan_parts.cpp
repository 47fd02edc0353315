/*
 * Builds the small widget groups that clan pages and dialogs are put together from, such as a
 * glowing badge, a tab or a list area. Each function adds its nodes under the builder it is given
 * and returns the handles that a caller stores in its controller. Nothing is kept here between
 * calls.
 */
#include "templates/clan/clan_parts.h"

#include "templates/kit/kit.h"

namespace templates::clan {

using namespace kit;

Widget<engine::Image> HeroBadge(const Builder& parent, float size) {
  const Box place = parent.Group("Badge").Size(size, size).AlignSelf(Align::Center);
  // The glow outgrows its group: a badge of 170 gets a glow of 289, while the group stays 170
  // square.
  Breathe(place.Picture("Glow", "effects/glow", size * 1.7f).Ink(color::kSpeed.WithAlpha(0.3f)).node(), 0.6f, 3);
  return {*place.Picture("imgIcon", "badges/badge_01", size), *place, *place};
}

Widget<engine::Text> NameLine(const Builder& parent, std::string name, TextStyle style) {
  return parent.Label(std::move(name), style).Cut().Height(style.size * 1.4f);
}

Widget<engine::Text> NoticeWell(const Builder& parent, float height) {
  const Box well = parent.Row("Notice", 16).On(surface::kWell).Pad(Insets::Axes(20, 0)).Height(height);
  well.Glyph("megaphone", 36, color::kReward);
  // The text is 16 lower than the well, so a well of 100 leaves 84 for it. A height of 16 or less
  // would leave none.
  return well.Paragraph("textDesc", {24, false, color::kText}).Left().Cut().Height(height - 16).Flex();
}

Box Placard(const Builder& parent, std::string name, std::string_view icon, std::string key) {
  const Box placard = parent.Column(std::move(name)).Justify(Align::Center).Stretch(Insets::Axes(60, 0));
  placard.Emblem(icon, color::kMuted);
  placard.Paragraph("Text").Key(std::move(key));
  return placard;
}

Widget<engine::Toggle> Tab(const Box& row, std::string name, std::string_view icon, std::string key) {
  const auto tab = row.Segment(std::move(name)).Height(kFingerSize);
  tab.Glyph(icon, 36);
  tab.Caption(std::move(key), type::kName);
  return tab;
}

Widget<engine::Image> SelectionMark(const Builder& card) {
  return card.Panel("imgSelected", surface::kOutline.Tinted(color::kReward)).Stretch().Hidden();
}

ListArea FetchedList(const Builder& column) {
  const Box area = column.Group("ListArea").Flex();
  const auto list = area.List("transContent").Stretch();
  const Box loading = area.Group("goLoading").Hidden();
  loading.Spinner(96);
  // The order follows the fields of ListArea. The loading sign stays hidden until a caller shows
  // it.
  return {area, list, loading};
}

}  // namespace templates::clan
