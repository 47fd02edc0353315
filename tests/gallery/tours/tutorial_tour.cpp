/*
 * Walks through the first launch, the lessons and the objects met in flight. ReadTip sees a tip
 * through from its appearance to its dismissal, and FlyThroughBusySky gives two of the tours a
 * flight at a chosen lesson. TapObject puts an object at a known place before tapping it, so the
 * tap does not depend on where the flight has taken it.
 */
#include "data/travel_tables.h"
#include "engine/world.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "gallery/tour.h"
#include "game/game.h"
#include "scene/skills/go_skill_runner.h"
#include "scene/space_objects/go_space_object.h"
#include "scene/tutorial/dlg_tutorial.h"

namespace {

void ReadTip(Tour& tour, const std::string& dialog, std::string_view picture) {
  tour.Until(dialog);
  tour.Shot(picture, 1.3);
  // The tap waits for this text, which may show later than the dialog itself.
  tour.Until(dialog + "/textTapContinue");
  tour.Tap(dialog + "/Mask");
  tour.Gone(dialog);
}

/// Flies an early game in which every kind of space object comes within seconds.
void FlyThroughBusySky(Tour& tour, TutStep lesson) {
  Json game = Driver::Fixture("early");
  game["ship"]["targetID"] = 14;
  game["buildingSys"] = Json::object();
  game["player"]["tutStep"] = game["player"]["tutTipsStep"] = int(lesson);
  tour.EnterGame(game);
  // The rows are const, so the cast is what allows the change. It comes after the game is entered,
  // when the rows are there, and before PlayScene, which then starts with the new intervals.
  for (const SDSpaceObject* row : Game::spaceObjDataManager.objects) const_cast<SDSpaceObject*>(row)->interval = 9;
  tour.LoadScene("PlayScene");
}

// An object of this type must already be in the world, and target has to name the same object as
// Kind.
template <class Kind>
void TapObject(Tour& tour, const std::string& target) {
  engine::World::FindObjectOfType<Kind>()->node().SetPosition({-1.4f, -2});
  tour.Tap(target);
}

}  // namespace

GALLERY_TOUR(first_launch) {
  tour.EnterGame(Json::object());
  tour.Until("ChangeDisplayNameDialog");
  tour.Shot("name");
  tour.Type("ChangeDisplayNameDialog/inputFiledName", "Nova");
  tour.Tap("ChangeDisplayNameDialog/OnBtnSelectFlag");
  tour.Tap("NationalFlagCell[12]/OnBtnClickCell");
  tour.Shot("flags");
  tour.Tap("DlgNationalFlagList/OnBtnOK");
  tour.Tap("ChangeDisplayNameDialog/btnOK");

  ReadTip(tour, "DlgTutorial", "launch_tip");
  tour.Shot("pad");
  tour.Tap(375, 700);
  ReadTip(tour, "DlgTutorial", "tap_tip");
  tour.Tap(230, 620);
  tour.Shot("finger", 0.15);
  tour.Back();
  tour.Shot("exit");
}

GALLERY_TOUR(lessons) {
  FlyThroughBusySky(tour, TutStep::TUT_FIRST_ASTEROID);
  ReadTip(tour, "TutTapStone", "asteroid");
  ReadTip(tour, "TutTapBlackhole", "black_hole");
  ReadTip(tour, "DlgTutorial", "building");
  tour.Shot("arrow");

  using enum TutStep;
  for (const TutStep step : {TUT_FIRST_UPGRADE, TUT_FIRST_ENGINE, TUT_FIRST_RESEARCH, TUT_FIRST_PRESTIGE}) {
    // Belongs to the class, so it can be set before the dialog exists, whereas SetTips needs the
    // dialog that has just been shown.
    DlgTutorial::Step = step;
    Tarnwell::UI::ShowDialog<DlgTutorial>(engine::PrefabAt("Dialogs/DlgTutorial"))
        ->SetTips(Tarnwell::L10N::T(NameOf(step)));
    ReadTip(tour, "DlgTutorial", "tip");
  }
}

GALLERY_TOUR(space_objects) {
  FlyThroughBusySky(tour, TutStep::TUT_FINISH);
  // Longer than the interval of 9 set above, so that objects have had time to come.
  tour.Shot("sky", 12.5);
  TapObject<GOSpaceObjectFlyNumber>(tour, "GOSpaceObjectFlyNumber");
  tour.Shot("asteroid", 0.25);
  TapObject<GOSpaceObjectBlackHole>(tour, "GOSpaceObjectBlackHole");
  tour.Shot("black_hole", 1);

  Game::goSkillRunner->ActiveSkillGoldFinger();
  tour.Down(1, 220, 900);
  tour.Shot("gold_finger", 2);
  tour.Up(1);

  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgSpaceObjTips"));
  tour.Shot("tip");
}
