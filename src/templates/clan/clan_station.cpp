/*
 * Builds the station page of the clan canvas, and the floating station that the task game shows as
 * well. FillStationPage adds the controller first, since each helper stores its widgets in the
 * controller's fields and binds its buttons to it. The page is a column, so the order of the calls
 * is the order from top to bottom.
 */
#include "clan/station/guild_station_controller.h"
#include "clan/station/guild_task.h"
#include "clan/station/ui_space_station.h"
#include "templates/clan/clan_parts.h"
#include "templates/kit/kit.h"

namespace templates::clan {
namespace {

using namespace kit;

void AddHeading(const Box& page, GuildStationController& station) {
  const Box row = page.CardRow("Heading");
  station.TextLv = row.Label("TextLv", type::kTitle).Width(170);
  row.Glyph("speed", 40, color::kSpeed);
  // This label takes the room that the others leave, which pushes the info button to the end of
  // the row.
  station.TextMultiple = row.Label("TextMultiple", type::kName).Ink(color::kSpeed).Left().Flex();
  row.GlyphButton("OnBtnInfo", "info").OnClick(station, &GuildStationController::OnBtnInfo);
}

void AddProgress(const Box& page, GuildStationController& station) {
  const Box card = page.Card("GoProgress").Gap(kSmallGap);
  station.GoProgress = card;
  const Box line = card.Row("Energy", kSmallGap);
  line.Glyph("bolt", 36, color::kReward);
  line.Caption("TEXT_STATION_ENERGY", type::kName).Left().Flex();
  station.TextProgressEnd = line.Label("TextProgressEnd", type::kName).Ink(color::kReward).Right();
  const auto bar = card.ProgressBar("ImageProgressBar", color::kReward, 40);
  bar->fillAmount = 1;
  bar.Add<Duneshire::Guild::VXGuildTotalProgress>();
  station.ImageProgressBar = bar;
  // The plate is a child of the bar and 8 lower than it, so the number lies on the bar and some of
  // the bar's colour still shows around it.
  const Box plate = bar.Group("Plate").Size(140, 32).On(surface::kCapsule.Tinted(color::kSky.WithAlpha(0.7f)));
  station.TextProgressCenter = plate.Label("TextProgressCenter", type::kSmallBold).Stretch();
  station.TextProgressDesc = card.Paragraph("TextProgressDesc");
}

void AddRest(const Box& page, GuildStationController& station) {
  const Box card = page.CardRow("GoCDInfo").Pad(28);
  station.GoCDInfo = card;
  card.Glyph("hourglass", 72, color::kReward);
  const Box lines = card.Column("Lines", kSmallGap).Flex();
  station.TextCDCurrent = lines.Paragraph("TextCDCurrent", type::kName).Left();
  station.TextCDNext = lines.Paragraph("TextCDNext").Left();
}

// Makes two columns, each with its own start button: one for the free start, one that carries a
// price. Both are visible as built, and the controller gets a handle to each so that it can switch
// them.
void AddChannels(const Box& page, GuildStationController& station) {
  const Box open = page.Column("GoChannelOpen", kSmallGap);
  station.GoChannelOpen = open;
  open.PrimaryButton("OnFreeChannelButton", "TEXT_STATION_START", "bolt")
      .OnClick(station, &GuildStationController::OnFreeChannelButton);
  open.Caption("TEXT_STATION_FREE_READY").Ink(color::kGood);

  const Box waiting = page.Column("GoChannelCD", kSmallGap);
  station.GoChannelCD = waiting;
  station.TextCost = waiting.Button("OnPaidChannelButton", look::kSecondary, "TEXT_STATION_START")
                         .OnClick(station, &GuildStationController::OnPaidChannelButton)
                         .Amount("TextCost", kGem);
  station.TextChannelCD = waiting.Label("TextChannelCD", type::kNote);
}

}  // namespace

// All but the shuttle's size follows `width`. At 600 the glow is 780, the rays are 660 and the
// picture is 600 by 450. The task game calls this too, so a change here shows in both places.
UISpaceStation& AddStation(const Box& place, float width) {
  const auto glow = place.Picture("Glow", "effects/glow", width * 1.3f).Ink(color::kSpeed.WithAlpha(0.3f));
  Breathe(glow.node(), 0.6f, 4);
  Spin(place.Picture("Rays", "effects/rays", width * 1.1f).Ink(color::kSpeed.WithAlpha(0.16f)).node(), 60);
  const Box orbit = place.Group("Orbit");
  // The shuttle sits off the middle of its group, and turning the group carries it round in a
  // circle. At a width of 600 the radius is 240.
  orbit.Picture("Shuttle", "ship/small", 56).node().SetPosition({width * 0.4f, 0});
  Spin(*orbit, 22);

  auto& station = place.Add<UISpaceStation>();
  const auto picture = place.Picture("ImageSpaceStation", "stations/station_1", width).Size(width, width * 0.75f);
  // Only the picture bobs; the glow, the rays and the orbit keep their places.
  Bob(picture.node(), {0, 10}, 4);
  station.ImageSpaceStation = picture;
  return station;
}

void FillStationPage(const Box& page, Node& dialogs) {
  auto& station = page.AsColumn(16).Pad(20).Add<GuildStationController>();
  station.goDlgParent = dialogs;
  station.templateTips = engine::PrefabAt("Dialogs/DlgSpaceObjTips");
  station.templateHCNotEnough = engine::PrefabAt("Dialogs/DlgNotEnoughDM");

  AddHeading(page, station);
  // The station takes the height that the cards leave, while its width is fixed at 600.
  station.SpaceStation = AddStation(page.Group("SpaceStation").Flex(), 600);
  AddProgress(page, station);
  AddRest(page, station);
  station.TextMyContribution = page.Paragraph("TextMyContribution", type::kSmallBold);
  AddChannels(page, station);
}

}  // namespace templates::clan
