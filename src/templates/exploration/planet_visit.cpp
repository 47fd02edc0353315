/*
 * Builds the planet panel around the globe: a heading above it, the details below it and a
 * screenshot button in the corner of the screen. The nodes are handed to UIPlanetInfo, whose
 * methods the buttons call. AddPlanetVisit first adds the exploration overlay, then the panel with
 * an animator that slides its three groups. AddStage and AddVerdictPill are shared with the
 * overlay, which keeps the two laid out alike.
 */
#include "templates/exploration/planet_visit.h"

#include "templates/exploration/exploration_parts.h"
#include "templates/kit/kit.h"
#include "templates/marketing/marketing.h"
#include "ui/planet/ui_planet_info.h"

namespace templates {
namespace {

using namespace kit;

Box AddHeading(const Box& stage, UIPlanetInfo& panel) {
  const Box heading = stage.Column("Heading", 0).DockTop(160, 64, 110);
  panel.textNumber = heading.Label("textNumber", type::kNote).Shadowed().Height(40);
  panel.textName = heading.Label("textName", type::kHeadline).Shadowed().Height(76);
  panel.textDebugID = heading.Label("textDebugID", type::kSmall).Hidden();
  return heading;
}

// A mark has a fixed icon and word. The panel gets one for each verdict, while the overlay changes
// the content of a single pill.
Box AddMark(const Box& parent, std::string name, const char* sprite, const char* key, Color ink) {
  const Box mark = AddVerdictPill(parent, std::move(name));
  mark.Picture("Icon", sprite, 40);
  mark.Caption(key, type::kName).Ink(ink);
  return mark;
}

Box AddColonyNote(const Box& parent) {
  const Box note = parent.CardRow("goPanelLiveable").Pad(Insets::Axes(24, 10)).Width(600).AlignSelf(Align::Center);
  note.Picture("Colony", "aliens/colony", 104);
  const Box lines = note.Column("Lines", 4).Flex();
  lines.Caption("TEXT_PLANET_COLONY", type::kName).Ink(color::kGood).Left();
  lines.Paragraph("Note", type::kSmall).Key("TEXT_PLANET_COLONY_NOTE").Left();
  return note;
}

Box AddScreenshotControls(const Box& parent, UIPlanetInfo& panel) {
  // Starts hidden, in the same column as the buttons that lead on.
  const Box bar = parent.Row("goPanelScreenshot").On(surface::kEdgedCard).Pad(Insets::Axes(24, 12)).Hidden();
  panel.tglShowShip = bar.Switch("tglShowShip").OnChange(panel, &UIPlanetInfo::OnToggleShowShip);
  bar.Caption("TEXT_PLANET_SHOW_SHIP", type::kName).Left().Flex();
  marketing::MakeScreenshotButton(bar.RoundButton("OnBtnClick", "share", color::kReward),
                                  ButtonScreenshot::ScreenshotType::PlanetInfo, Box(panel.node()), bar);
  bar.RoundButton("OnBtnClose", "close").OnClick(panel, &UIPlanetInfo::OnBtnClose);
  return bar;
}

/// Everything below the globe.
Box AddDetails(const Box& stage, UIPlanetInfo& panel) {
  // 484 - 56 = 428 high and 56 above the stage's lower edge, so the column begins just below the
  // globe.
  const Box details = stage.Column("Details", 14).DockBottom(kBelowGlobeHeight - kBottomMargin, kBottomMargin, 50);
  panel.goImgCanLive = AddMark(details, "goImgCanLive", "objects/life", "TEXT_PLANET_INHABITABLE", color::kGood);
  panel.goImgNoLive = AddMark(details, "goImgNoLive", "objects/no_life", "TEXT_PLANET_UNINHABITABLE", color::kText);
  panel.textDesc = details.Paragraph("textDesc", type::kBody).Shadowed().Height(76);
  panel.goPanelLiveable = AddColonyNote(details);
  // Takes up the spare height, which keeps the buttons at the foot of the column whatever is shown
  // above them.
  details.Spacer();

  // Both buttons get the same width and place, and differ in name, text, icon and handler.
  const auto addStep = [&](const char* name, const char* key, const char* icon, void (UIPlanetInfo::*handler)()) {
    return details.PrimaryButton(name, key, icon).Width(360).AlignSelf(Align::Center).OnClick(panel, handler);
  };
  panel.btnExplore = addStep("btnExplore", "TEXT_PLANET_EXPLORE", "search", &UIPlanetInfo::OnBtnExplore);
  panel.btnLeave = addStep("btnLeave", "TEXT_PLANET_LEAVE", "rocket", &UIPlanetInfo::OnBtnLeave);
  Pulse(panel.btnExplore->node(), 1.04f);
  panel.goPanelScreenshot = AddScreenshotControls(details, panel);
  return details;
}

}  // namespace

// The size is fixed and does not follow the parent, so whatever is docked to the stage keeps its
// distance from the globe on every screen.
Box AddStage(const Box& parent) { return parent.Group("Stage").Size(engine::kDesignSize.x, engine::kDesignSize.y); }

Box AddVerdictPill(const Box& parent, std::string name) {
  const Box pill = parent.Row(std::move(name), 10).On(surface::kPill).Pad({14, 0, 26, 0}).Height(56);
  // Lets touches through to what lies under the pill. The graphic comes from the surface set
  // above, so that has to be set first.
  pill.AlignSelf(Align::Center)->graphic()->raycastTarget = false;
  return pill;
}

UIPlanetInfo& AddPlanetVisit(const Box& canvas) {
  AddExploration(canvas);

  const Box root = canvas.Group("PlanetInfo").Stretch();
  auto& panel = root.Add<UIPlanetInfo>();
  const Box stage = AddStage(root);
  const Box heading = AddHeading(stage, panel);
  const Box details = AddDetails(stage, panel);
  // A child of the root and not of the stage, so that the button keeps to the real corner of a
  // tall screen. The group is stretched, and it is the group that slides, which leaves the
  // button's pin alone.
  const Box corner = root.Group("Corner").Stretch();
  panel.btnScreenshot = corner.RoundButton("btnScreenshot", "camera")
                            .Pin(anchor::kTopRight, {-22, -22})
                            .OnClick(panel, &UIPlanetInfo::OnBtnScreenshot);

  SlideClips clips;
  // Each group goes out by the edge it is nearest to: the heading upwards, the details downwards
  // and the corner to the right.
  clips.Slide(*heading, {0, 240}).Slide(*details, {0, -320}).Slide(*corner, {160, 0});
  clips.AddTo(root.Add<engine::Animator>(), false);
  return panel;
}

}  // namespace templates
