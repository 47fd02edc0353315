/*
 * Checks small shared UI parts by calling them directly: badges, toasts, flags, fallback pictures
 * and a sliding animation. Tests that need a node hang a new one under the scene root and let
 * frames or seconds pass before they look at it. Pictures are mostly compared by name, which tells
 * a default from the picture asked for.
 */
#include "data/config.h"
#include "data/progression_tables.h"
#include "engine/drawing/text.h"
#include "framework/l10n.h"
#include "game/game_fixture.h"
#include "ui/common/simple_animation.h"
#include "ui/common/sprite_helper.h"
#include "ui/prompts/ui_notification_center.h"
#include "ui/prompts/ui_prompt_manager.h"

namespace {

using SharedPieces = GameTest;

engine::Node& NewElement() { return engine::World::SceneRoot().AddChild("Element"); }

TEST_F(SharedPieces, AnElementCarriesOnlyItsFirstBadgeUntilThatIsRemoved) {
  UIPromptManager& prompts = *Game::promptManager;
  engine::Node& cell = NewElement();
  prompts.RemovePrompt(cell);
  prompts.AddNewOnCell(cell);
  prompts.AddPrompt(cell, UIPromptManager::Position::RightTop);
  // The removal found no badge and did nothing, and the second add was ignored: the badge sits top
  // left, where the first add put it, and not at RightTop.
  ASSERT_EQ(cell.Children().size(), 1u);
  EXPECT_EQ(cell.Find("UIPrompt")->AnchorMin(), engine::anchor::kTopLeft);

  prompts.RemovePrompt(cell);
  EXPECT_TRUE(cell.Children().empty());
  prompts.AddNewOnTabBar(cell);
  EXPECT_EQ(cell.Find("UIPrompt")->AnchorMin(), engine::anchor::kTopRight);

  // The element goes with its badge still on. Its successor may even get the same address, and
  // must not be taken for an element that already has one.
  cell.Destroy();
  Frame();
  engine::Node& successor = NewElement();
  prompts.AddNewOnCell(successor);
  EXPECT_EQ(successor.Children().size(), 1u);
}

TEST_F(SharedPieces, ToastsStackNewestFirstAndEachGoesInItsOwnTime) {
  // No node carries the content tag yet, so the toast is dropped with a warning, which has to be
  // announced before the call.
  test::ExpectWarning("UINotificationContent");
  Game::uiNotificationCenter->ShowNotification("nowhere to go", 1);

  engine::Node& toasts = NewElement();
  toasts.tag = UINotificationCenter::TAG_CONTENT;
  const auto first = [&] { return toasts.Children().front()->Get<UINotification>()->text->text(); };
  Game::uiNotificationCenter->ShowNotification("slow", 3);
  Game::uiNotificationCenter->ShowNotification("quick", 1);
  EXPECT_EQ(first(), "quick");
  // After 2 seconds the toast of 1 second is gone and the one of 3 remains; after 4 seconds both
  // are gone.
  RunFor(2);
  EXPECT_EQ(first(), "slow");
  RunFor(2);
  EXPECT_TRUE(toasts.Children().empty());
}

TEST_F(SharedPieces, FlagsFollowTheCodeTheRegionAndTheLanguage) {
  const auto flag = [](std::string_view code) { return SpriteHelper::GetNationalFlag(code).Name(); };
  for (const char* unknown : {"", "XX", "un", "../icons/gem"}) EXPECT_EQ(flag(unknown), "flags/neutral");
  EXPECT_EQ(flag("TW"), "flags/tw");
  Config::AppRegion = Config::Region::CML;
  EXPECT_EQ(flag("TW"), "flags/cn");
  // The region goes back first, so that the last check rests on the language alone. The code is in
  // lower case there, which must make no difference.
  Config::AppRegion = Config::Region::GLB;
  Tarnwell::L10N::Instance().SetLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(flag("tw"), "flags/cn");
}

TEST_F(SharedPieces, AMissingPictureGivesTheDefaultOfItsKindOrNone) {
  SDAlien alien;
  alien.image = "icons/coin";
  EXPECT_EQ(SpriteHelper::AlienSpriteBySDAlien(&alien).Name(), "icons/coin");
  // The picture exists but has no shadow, so only the shadow falls back to the default.
  EXPECT_EQ(SpriteHelper::AlienShadowSpriteBySDAlien(&alien).Name(), SpriteHelper::Default_AlienImage);
  EXPECT_TRUE(SpriteHelper::ShopIAPSpriteBySDShopItem(nullptr) && SpriteHelper::StationSpriteBySDGuildLevel(nullptr) &&
              SpriteHelper::BuildingSpriteBySDBuilding(nullptr) && SpriteHelper::ResearchSpriteBySDResearch(nullptr) &&
              SpriteHelper::AchievementSpriteBySDAchievement(nullptr) && SpriteHelper::SpriteForShopSkill("none"));
  // Ship components have no default, so an unknown name gives an empty sprite.
  EXPECT_EQ(SpriteHelper::SpriteShipComponentByName("none"), engine::Sprite());
}

TEST_F(SharedPieces, ASlideStartsOverAfterItsLength) {
  auto& slide = NewElement().SetPosition({5, 5}).Add<SimpleAnimation>();
  slide.moveDirection = SimpleAnimation::Direction::Y;
  slide.moveSpeed = 2;
  slide.maxLength = 3;
  // At speed 2 the first second leads from 5 to 7. After two seconds 4 are covered, one full
  // length of 3 and 1 of the next, so y is 5 + 1 = 6.
  for (const float y : {7.0f, 6.0f}) {
    RunFor(1);
    EXPECT_LT(glm::distance(slide.node().Position(), {5, y}), 0.01f);
  }
}

}  // namespace
