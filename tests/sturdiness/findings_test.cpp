// What the monkey and the fuzzers have found, each as a case of its own.

#include <optional>

#include "driver/driver.h"
#include "driver/shown_tree.h"
#include "framework/ui.h"
#include "online/upload_queue.h"
#include "platform/json.h"
#include "sturdiness/damaging_relay.h"
#include "sturdiness/soundness.h"
#include "sturdiness/switchable_backend.h"
#include "support/test_support.h"

namespace {

TEST(Findings, ADialogTakesNoTouchBeforeItsFirstFrame) {
  Driver d({.server = "none"});
  d.EnterGame(Driver::Fixture("late"));
  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/DlgAlienMarket"));
  // The tree is built anew at each call, so the second answer reflects the frames run in between.
  // `at(0)` throws if the button is missing, so a dialog that never opened can't pass for one that
  // takes no touches.
  const auto buyButtonTakesTouches = [] {
    const ShownTree tree;
    return !tree.Obstacle(*tree.Find("UIAlienMarketSingleCell[1]/OnBtnBuy").at(0));
  };
  EXPECT_FALSE(buyButtonTakesTouches());
  d.Run(0.5);
  EXPECT_TRUE(buyButtonTakesTouches());
}

TEST(Findings, AClanEnergyTooLargeToHoldStaysFinite) {
  Driver d({.server = "none"});
  d.EnterGame(Driver::Fixture("late"));
  Json game = d.State();
  // Still finite, but near the largest double, about 1.8e308: doubling it on the way through
  // loading and saving would already give infinity.
  game["clanSys"]["exp"] = 1e308;
  Game::Root().loadJson(game);
  EXPECT_TRUE(NumbersAreFinite(d.State()));
}

TEST(Findings, ARefusalWhoseDetailsAreDamagedIsAFailedUploadAndTheUploadGoesOn) {
  SwitchableBackend backend;
  DamagingRelay relay(backend.Url());
  std::atomic<int> damaged = 0;
  relay.rewrite = [&damaged](const Json& request, const Json& reply) {
    const bool upload = platform::json::GetString(request, "code").starts_with("UploadData");
    // The count rises only for uploads, as `||` stops early for the rest. The first upload after a
    // reset finds 0 and gets the damaged refusal; the next finds 1 and keeps its reply.
    if (!upload || damaged++ > 0) return reply;
    const Json errors = {{"error", "COPY_NEWER"}, {"error_info", "TEXT_SERVER_COPY_NEWER"}, {"details", "damaged"}};
    return Json{{"id", reply["id"]}, {"errors", errors}};
  };
  Driver d({.server = relay.Url()});
  d.EnterGame(Driver::Fixture("late"));
  d.Run(3);
  const auto upload = [&d] {
    std::optional<upload_queue::Outcome> outcome;
    upload_queue::GameChanged();
    upload_queue::AfterAll([&outcome](upload_queue::Outcome answer) { outcome = answer; });
    d.Until([&outcome] { return outcome.has_value(); }, 10);
    return *outcome;
  };
  // Uploads made while entering the game may have used up the one damaged reply.
  damaged = 0;
  EXPECT_EQ(upload(), upload_queue::Outcome::NotUploaded);
  EXPECT_EQ(damaged, 1);
  EXPECT_EQ(upload(), upload_queue::Outcome::Uploaded) << "the upload was given up";
  EXPECT_FALSE(d.IsShown("DlgDataVersionSelect"));
}

}  // namespace
