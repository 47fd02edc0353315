/*
 * Follows three timed shop offers, the beginner, powerup and VIP packs, from the departure that
 * opens them to their end by the clock or by a purchase. The fixture boots a game at a chosen
 * hour, sets its target planet and adds the offers to the scene; the tests then post departures or
 * let time run and ask the pack controllers for their state. Enter has to come first, as the
 * controllers are reached through their instances.
 */
#include "data/global.h"
#include "data/shop_table.h"
#include "engine/world.h"
#include "game/game_fixture.h"
#include "game/offer_grant.h"
#include "scene/planet_events.h"
#include "services/offers/pack_controllers.h"
#include "templates/shop/shop.h"
#include "ui/shop/pack_dialogs.h"

namespace {

constexpr double kHour = 3600;

class OfferWindows : public UnbootedGameTest {
 protected:
  /// Boots that many hours after the first day, with the offers in the scene.
  void Enter(int targetId, double hours = 0) {
    Boot(HeadlessGame::DefaultStart().AddHours(hours));
    FlyTowards(targetId);
    beginnerButton_ = templates::shop::AddOffers(kit::Box(*engine::World::FindNamed("Canvas"))).beginnerPack;
    RunFor(2.2);
  }

  static void DepartFor(int targetId) {
    // Posted while the planet being left is still the target; the new target is set only
    // afterwards.
    NotificationCenter::PostEvent(PlanetEvents::Notify_PlanetAniLeaveFinish);
    FlyTowards(targetId);
    RunFor(0.1);
  }

  static BeginnerPackController& Beginner() { return *BeginnerPackController::instance(); }
  static PowerupPackController& Powerup() { return *PowerupPackController::instance(); }
  static VIPPackController& VIP() { return *VIPPackController::instance(); }
  static bool BeginnerDialogIsOpen() { return engine::World::FindObjectOfType<DlgBeginnerPack>() != nullptr; }

  engine::Ref<engine::Node> beginnerButton_;
};

TEST_F(OfferWindows, OpenOnceOnLeavingTheirPlanetsAndOnlyTheFirstShowsItself) {
  // Listens from before the boot, so the count of 1 at the end also covers the start and the later
  // departures.
  const EventRecorder openings(BeginnerPackController::Notify_ShowBeginnerPackButton);
  Enter(Global::BEGINNER_PACK_PLANET - 1);
  DepartFor(Global::BEGINNER_PACK_PLANET);
  EXPECT_FALSE(Beginner().IsPackShowing());

  DepartFor(Global::BEGINNER_PACK_PLANET + 1);
  EXPECT_TRUE(BeginnerDialogIsOpen());
  EXPECT_FALSE(VIP().IsPackShowing());

  DepartFor(Global::VIP_PACK_ICON_PLANET + 1);
  EXPECT_TRUE(VIP().IsPackShowing());
  EXPECT_EQ(openings.Count(), 1);
}

TEST_F(OfferWindows, RunAndCloseByTheClockAcrossRestarts) {
  const int target = Global::VIP_PACK_ICON_PLANET + 1;
  // Each block is a run of the program of its own, and what it knows of earlier ones comes from
  // what they saved. The game is therefore taken down inside the block.
  test::InNewProcess([&] {
    Enter(target);
    EXPECT_TRUE(Beginner().IsPackShowing());
    EXPECT_FALSE(BeginnerDialogIsOpen());
    game_.reset();
  });
  test::InNewProcess([&] {
    Enter(target, 47);
    // One hour is left at hour 47, so the beginner pack runs for 48 hours.
    EXPECT_NEAR(Beginner().RemainTime(), kHour, 5);
    EXPECT_FALSE(Powerup().HaveStartShowPack());
    game_.reset();
  });
  test::InNewProcess([&] {
    Enter(target, 49);
    EXPECT_FALSE(Beginner().IsPackShowing());
    // Powerup ends at 49 + 72 = 121 hours and VIP at 49 + 71 = 120, so by hour 122 all three are
    // over.
    EXPECT_NEAR(Powerup().RemainTime(), 72 * kHour, 5);
    EXPECT_NEAR(VIP().RemainTime(), 71 * kHour, 5);
    game_.reset();
  });
  test::InNewProcess([&] {
    Enter(target, 122);
    EXPECT_FALSE(Beginner().IsPackShowing() || Powerup().IsPackShowing() || VIP().IsPackShowing());
    game_.reset();
  });
}

TEST_F(OfferWindows, BuyingTheBeginnerPackHidesItsButtonAndBringsOnThePowerupPack) {
  Enter(Global::BEGINNER_PACK_PLANET + 1);
  beginnerButton_->SetActive(true);
  RunFor(1);
  EXPECT_TRUE(beginnerButton_->IsActive());

  GrantOffer(*Game::shopDataManager.BeginenrPack());
  RunFor(0.6);
  EXPECT_FALSE(beginnerButton_->IsActive());
  // With the 0.6 seconds above, the powerup pack must still be away after 80.6 seconds and be
  // there after 90.6.
  RunFor(80);
  EXPECT_FALSE(Powerup().IsPackShowing());
  RunFor(10);
  EXPECT_TRUE(Powerup().IsPackShowing());
}

TEST_F(OfferWindows, APackThatIsOwnedAlreadyIsNotOffered) {
  Enter(Global::BEGINNER_PACK_PLANET);
  GrantOffer(*Game::shopDataManager.BeginenrPack());
  GrantOffer(*Game::shopDataManager.PowerupPack());
  DepartFor(Global::BEGINNER_PACK_PLANET + 1);
  EXPECT_FALSE(BeginnerDialogIsOpen());
  // Longer than the 90.6 seconds within which the pack appears in the test above, so its absence
  // is not just a matter of waiting.
  RunFor(100);
  EXPECT_FALSE(Powerup().HaveStartShowPack());
}

}  // namespace
