#include "templates/tutorial/tutorial.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/draw_order.h"
#include "engine/world.h"
#include "scene/space_objects/go_space_object.h"
#include "scene/tutorial/dlg_tutorial.h"
#include "scene/tutorial/slow_motion_tips.h"
#include "scene/tutorial/tutorial_creater.h"
#include "templates/kit/kit.h"
#include "templates/tables.h"
#include "templates/tutorial/lesson_pictures.h"
#include "ui/tips/dlg_space_obj_tips.h"

namespace templates {
namespace {

using namespace kit;
using engine::Animator;
using engine::Clip;
using engine::Ease;

constexpr float kCardWidth = 630;
constexpr float kSlowMotionCardShift = 230;
constexpr float kArrowSize = 96;
constexpr float kLeaveSeconds = 0.1f;

/// Keeps its node over a space object of that class, and puts the card on the other half of the screen.
template <class Target>
class Spotlight final : public engine::Component {
 public:
  explicit Spotlight(Node& card) : card_(card) {}

  void OnStart() override {
    object_ = engine::World::FindObjectOfType<Target>();
    const bool objectIsLow = object_ && object_->node().WorldPosition().y < 0;
    card_->SetPosition({0, objectIsLow ? kSlowMotionCardShift : -kSlowMotionCardShift});
  }

  void LateUpdate() override {
    node().SetOpacity(object_ ? 1 : 0);
    if (object_) node().SetWorldPosition(engine::Camera::WorldToDesign(object_->node().WorldPosition()));
  }

 private:
  engine::Ref<Node> card_;
  engine::Ref<Target> object_;
};

/// A lesson's panel. Touches pass through it to the mask, so that a tap anywhere goes on.
struct LessonCard {
  Box panel;
  Box stage;
  Box heading;
  Widget<engine::Text> textTips;
  Widget<engine::Text> textTapContinue;
};

LessonCard AddLessonCard(const Box& screen) {
  const Box panel = screen.Column("Card", 16).Pad(32).Width(kCardWidth).Hug(engine::Layout::Fit::Height);
  panel.Panel("Shadow", surface::kShadow).Stretch({-36, -16, -36, -56});
  panel.Panel("Panel", surface::kPanel).Stretch();

  const Box window = panel.Group("Window").Height(kLessonStage.y);
  const Box stage = window.Group("Stage").Stretch(Insets::All(5));
  stage.Add<engine::RectMask>();
  Starfield(stage);
  window.Panel("Frame", surface::kOutline.Tinted(color::kEdge)).Stretch();

  const Box speech = panel.Row("Speech", 18);
  Bob(speech.Picture("Guide", "tutorial/guide", 140).node(), {0, 5});
  const Box lines = speech.Column("Lines", 6).Flex();
  const Box heading = lines.Group("Heading").Height(48);
  const auto tips = lines.Paragraph("textTips", type::kBody).Left();

  const auto tapOn = panel.Group("Footer").Height(32).Label("textTapContinue", type::kSmallBold).Stretch();
  tapOn.Key("TEXT_TAP_CONTINUE").Ink(color::kSpeed);
  Breathe(tapOn.node(), 0.5f);
  tapOn.node().Get<Animator>()->useRealTime = true;
  return {panel, stage, heading, tips, tapOn};
}

/// Gives the animator the lesson's state, which shows its picture and its heading.
Animator::State& AddLesson(Animator& animator, const LessonCard& card, TutStep step) {
  const std::string name(NameOf(step));
  const Box picture = card.stage.Group(name).Hidden();
  const auto title = card.heading.Caption(name + "_TITLE", {36, true, color::kReward}).Left().Stretch().Hidden();
  Clip clip = DrawLesson(step, picture);
  clip.Active(*picture, {{0, true}}).Active(title.node(), {{0, true}});
  return animator.AddState(name, std::move(clip));
}

Clip Entrance(Node& panel) {
  return std::move(Clip(kPopSeconds).Scale(panel, {{0, 0.82f}, {kPopSeconds, 1, Ease::OutBack}}));
}

Clip Exit(Node& panel) {
  return std::move(Clip(kLeaveSeconds).Scale(panel, {{0, 1}, {kLeaveSeconds, 0.94f, Ease::InQuad}}));
}

void BuildTip(Node& root) {
  auto [dialog, screen] = Overlay<DlgTutorial>(root, color::kDim.WithAlpha(0.6f));
  dialog.touchOutsideClose = false;
  const LessonCard card = AddLessonCard(screen);
  dialog.textTips = card.textTips;
  dialog.textTapContinue = card.textTapContinue;

  auto& animator = root.Add<Animator>();
  for (int step = int(TutStep::TUT_LAUNCH); step < int(TutStep::TUT_FINISH); ++step) {
    AddLesson(animator, card, TutStep(step));
  }
  animator.AddState(std::string(NameOf(TutStep::TUT_FINISH)), Clip());
  animator.AddState("Enter", Entrance(*card.panel), 1).AsDefault().When("exit", true, "Exit");
  animator.AddState("Exit", std::move(Exit(*card.panel).AtEnd([&tip = dialog] { tip.Close(); })), 1);
}

template <class Tip, class Target, TutStep kStep>
void BuildSlowMotionTip(Node& root) {
  auto [dialog, screen] = Overlay<Tip>(root, color::kDim.WithAlpha(0.35f));
  const Box spotlight = screen.Group("Spotlight");
  Node& ring = spotlight.Picture("Ring", "effects/ring", 300).Ink(color::kReward).node();
  Pulse(ring, 1.12f, 0.9f);
  ring.Get<Animator>()->useRealTime = true;

  const LessonCard card = AddLessonCard(screen);
  spotlight->Add<Spotlight<Target>>(*card.panel);
  card.textTips.Key(std::string(NameOf(kStep)));
  dialog.textTapContinue = card.textTapContinue;

  auto& animator = root.Add<Animator>();
  animator.useRealTime = true;
  AddLesson(animator, card, kStep).AsDefault();
  animator.AddState("Open", std::move(Entrance(*card.panel).AtEnd([&tip = dialog] { tip.OnAniEventOpened(); })), 1)
      .AsDefault();
  animator.AddState("Close", std::move(Exit(*card.panel).AtEnd([&tip = dialog] { tip.OnAniEventClosed(); })), 1);
}

void BuildArrow(Node& root) {
  root.SetSize(Vec2(kArrowSize));
  engine::LayoutItem::Of(root).SetIgnored();
  Node& picture = Box(root).Picture("Picture", "tutorial/arrow", kArrowSize).node();

  auto& animator = root.Add<Animator>();
  const auto addState = [&](TutArrowDirection direction, float degrees, Vec2 towards) {
    const Vec2 back = towards * -20.0f;
    Clip bounce(0.7f);
    bounce.Loop().Rotation(picture, {{0, degrees}});
    bounce.Offset(picture, {{0, back}, {0.35f, {0, 0}, Ease::InQuad}, {0.7f, back, Ease::OutQuad}});
    animator.AddState(std::string(NameOf(direction)), std::move(bounce));
  };
  addState(TutArrowDirection::Down, 0, {0, -1});
  addState(TutArrowDirection::Right, 90, {1, 0});
  addState(TutArrowDirection::Up, 180, {0, 1});
  addState(TutArrowDirection::Left, 270, {-1, 0});
  root.Add<TutArrow>();
}

void BuildFinger(Node& root) {
  engine::LayoutItem::Of(root).SetIgnored();
  const Box hand = Box(root).Group("Hand");
  hand->SetScale(1.25f);
  AddTappingHand(hand, 0.6f);
}

void BuildTipBox(Node& root) {
  auto [dialog, body] = Dialog<DlgSpaceObjTips>(root, "TEXT_TIP_TITLE");
  const Box hero = body.Group("Hero").Height(190);
  hero.Picture("Glow", "effects/glow", 340).Ink(color::kSpeed.WithAlpha(0.35f));
  Bob(hero.Picture("Satellite", "objects/satellite", 240).node(), {0, 6});
  dialog.textTips = body.Column("Well").On(surface::kWell).Pad(24).Paragraph("textTips", type::kBody).MinHeight(80);
  body.PrimaryButton("ButtonConfirm", "TEXT_GOT_IT");
}

}  // namespace

void AddTutorial(Node& root) {
  auto& director = root.Add<TutorialCreater>();
  director.prefabDlgTutorial = engine::PrefabAt("Dialogs/DlgTutorial");
  director.prefabTutTapAsteroid = engine::PrefabAt("Dialogs/TutTapStone");
  director.prefabTutTapBlackHole = engine::PrefabAt("Dialogs/TutTapBlackhole");
  director.prefabTutArrow = BuildArrow;
  director.prefabTutFinger = BuildFinger;
}

void ListTutorial() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgTutorial", BuildTip},
      {"Dialogs/TutTapStone", BuildSlowMotionTip<TutTapStone, GOSpaceObjectFlyNumber, TutStep::TUT_FIRST_ASTEROID>},
      {"Dialogs/TutTapBlackhole",
       BuildSlowMotionTip<TutTapBlackhole, GOSpaceObjectBlackHole, TutStep::TUT_FIRST_BLACKHOLE>},
      {"Dialogs/DlgSpaceObjTips", BuildTipBox},
  });
}

}  // namespace templates
