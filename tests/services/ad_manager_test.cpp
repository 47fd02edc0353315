#include "services/ads/ad_manager.h"

#include "engine/world.h"
#include "framework/ui.h"
#include "game/game_fixture.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/ads/ad_sdk_mgr.h"
#include "services/ads/x_app_key_config.h"
#include "services/shop/store_manager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Ads : public UnbootedGameTest {
 protected:
  void BootUntilLoaded() {
    Boot();
    RunFor(0.5);
  }

  static AdSDKMgr& Bridge() { return *Game::adManager->node().Get<AdSDKMgr>(); }

  void Request() {
    Game::adManager->ShowVideo([this](bool watched) { answers_.push_back(watched); });
  }

  std::vector<bool> answers_;
};

TEST_F(Ads, ARewardThatNobodyAskedForPaysNoLaterRequest) {
  BootUntilLoaded();
  Bridge().OnAdPlayComplete();
  Request();
  RunFor(4);
  EXPECT_THAT(answers_, IsEmpty());
  RunFor(3);
  EXPECT_THAT(answers_, ElementsAre(true));
}

TEST_F(Ads, LoadsThatEndDuringAVideoDoNotDisturbIt) {
  BootUntilLoaded();
  Request();
  RunFor(1);
  Bridge().UnCanPlay();
  RunFor(1);
  Bridge().CanPlay();
  RunFor(10);
  EXPECT_THAT(answers_, ElementsAre(true));
}

TEST_F(Ads, AReplacedRequestIsRefusedAndOneVideoPaysOnce) {
  BootUntilLoaded();
  Request();
  RunFor(1);
  Request();
  EXPECT_THAT(answers_, ElementsAre(false));
  RunFor(12);
  EXPECT_THAT(answers_, ElementsAre(false, true));
}

TEST_F(Ads, AWatchedVideoIsEarnedAtItsReportOnceAndOnlyByTheRequestThatWaits) {
  BootUntilLoaded();
  std::vector<int> earned;
  const auto request = [&](int number) {
    Game::adManager->ShowVideo([this](bool watched) { answers_.push_back(watched); },
                               [&earned, number] { earned.push_back(number); });
  };
  request(1);
  RunFor(1);
  request(2);
  RunFor(1);
  Bridge().OnAdPlayComplete();
  Bridge().OnAdPlayComplete();
  EXPECT_THAT(earned, ElementsAre(2));
  EXPECT_THAT(answers_, ElementsAre(false));
  Frame();
  EXPECT_THAT(answers_, ElementsAre(false, true));

  Tarnwell::UI::TryCloseTopSideDialog();
  RunFor(1);
  request(3);
  RunFor(1);
  Tarnwell::UI::TryCloseTopSideDialog();
  RunFor(1);
  EXPECT_THAT(earned, ElementsAre(2));
  EXPECT_THAT(answers_, ElementsAre(false, true, false));
}

TEST_F(Ads, AVideoCutShortByTheBackKeyOrASceneChangeIsRefused) {
  BootUntilLoaded();
  Request();
  RunFor(1);
  Tarnwell::UI::TryCloseTopSideDialog();
  RunFor(1);
  Request();
  RunFor(1);
  engine::World::LoadScene("PlayScene");
  RunFor(10);
  EXPECT_THAT(answers_, ElementsAre(false, false));
}

TEST_F(Ads, ARequestBeforeTheFirstLoadTimesOutOrGetsTheVideoThatComesInTime) {
  Boot();
  Request();
  RunFor(7);
  EXPECT_THAT(answers_, ElementsAre(true));

  Bridge().Destroy();
  Request();
  RunFor(0.9);
  EXPECT_THAT(answers_, ElementsAre(true));
  RunFor(3);
  EXPECT_THAT(answers_, ElementsAre(true, false));
}

TEST_F(Ads, WithoutKeysNoVideoIsOfferedAndARequestIsRefusedOnce) {
  platform::settings::Set("channelKeys", nullptr);
  BootUntilLoaded();
  EXPECT_FALSE(Game::adManager->CanShowVideo());
  Request();
  RunFor(3);
  EXPECT_THAT(answers_, ElementsAre(false));
}

TEST_F(Ads, AChannelFallsBackToTheDefaultKeysKindByKind) {
  platform::settings::Set("channel", "10014");
  Boot();
  const XAppKeyConfig& keys = *XAppKeyConfig::m_Instance();
  EXPECT_EQ(keys.GetWeixinKey(AppKeyType::AppId), "wx0000000000000003");
  EXPECT_EQ(keys.GetAdKey(ADKeyType::AdKey), "000000001");
  EXPECT_EQ(keys.GetAdKey(static_cast<ADKeyType>(2)), "");
}

TEST_F(Ads, WarningsStillReachTheLogFileOnceTheKeyTableHasQuietenedIt) {
  Boot();
  test::ExpectWarning("the hull creaks");
  platform::log::Warning("the hull creaks");
  EXPECT_THAT(platform::ReadFile(platform::DataFolder() / "log_20300107.log").value(), HasSubstr("the hull creaks"));
}

TEST_F(Ads, TheOlderCatalogueShowsEachLanguageItsOwnRows) {
  BootUntilLoaded();
  for (const auto& [tag, firstId] : {std::pair{"zh-Hant", 2}, {"ja", 1}}) {
    platform::settings::Set("language", tag);
    std::vector<int> ids;
    for (const StoreItem* item : Game::Root().node().Get<StoreManager>()->GetItemsByGroup(1)) ids.push_back(item->ID);
    EXPECT_THAT(ids, ElementsAre(firstId, 3)) << tag;
  }
}

}  // namespace
