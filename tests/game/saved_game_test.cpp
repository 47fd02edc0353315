/*
 * Plays a game, writes it to the preferences and reads it back, through restarts, damaged or
 * oversized saves, failing writes and purchases. Bodies given to InNewProcess keep nothing in
 * memory for each other: what the second one sees must have come through the stored game or a
 * file. The fixture does not boot by itself, so a test can place a stored text before the game
 * loads or choose the time of its start.
 */
#include <sys/resource.h>

#include <cmath>
#include <csignal>

#include "data/config.h"
#include "data/global.h"
#include "data/progression_tables.h"
#include "data/shop_table.h"
#include "driver/driver.h"
#include "engine/input/input.h"
#include "engine/world.h"
#include "framework/l10n.h"
#include "framework/ui.h"
#include "game/aliens/alien_system.h"
#include "game/buildings/building_system.h"
#include "game/email_system.h"
#include "game/game_fixture.h"
#include "game/planets/planet_system.h"
#include "game/research/research_system.h"
#include "game/ship/offline_income.h"
#include "game/skills/skill_system.h"
#include "game/statistic.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "scene/boot/boot_dialogs.h"
#include "scene/skills/go_skill_runner.h"
#include "tools/debug_system.h"

namespace {

namespace preferences = platform::preferences;

class SavedGame : public UnbootedGameTest {
 protected:
  static Json Stored() { return platform::json::Parse(preferences::GetString(Game::KeyGameData)).value_or(Json()); }

  static std::vector<GOSkill*> ListedSkills() { return Game::goSkillRunner->GetSkillsByGroup(SkillGroup::SkillList); }

  // The order is fixed, engines first and skills last, because the figures of two processes are
  // compared by index. The pointers are borrowed from the systems and last no longer than their
  // models.
  static std::vector<Upgradable*> Items() {
    std::vector<Upgradable*> items;
    for (const auto& engine : Game::ship->engines) items.push_back(engine.get());
    for (const auto& building : Game::buildingSys->buildings) items.push_back(building.get());
    for (const auto& research : Game::researchSys->researches) items.push_back(research.get());
    for (const GOSkill* skill : ListedSkills()) items.push_back(skill->mdSkill.get());
    return items;
  }

  /// Explores every planet up to this one, and buys some levels of everything.
  static void PlayTo(int targetID) {
    for (int id = 1; id <= targetID; ++id) {
      ArriveAt(id);
      // After a return to Earth the explored planets are only passed, so there is loot to collect
      // only where the ship circles.
      if (Game::ship->status == Ship::State::Looping) Game::planetSys->CollectCurPlanetLoot();
      Game::ship->AheadToNextTarget();
    }
    for (Upgradable* item : Items()) {
      for (int purchase = 0; purchase < targetID + 10; ++purchase) {
        // Half as much again as the price, so that the purchase is affordable and leaves a balance
        // to compare. For target 3 this makes 13 purchases of each item.
        SetBalance(item->CosumeCurrency(), item->Cost() * 1.5);
        item->Upgrade();
      }
    }
  }

  /// What a player would compare before and after a restart. Times left are apart, since they are saved less finely.
  static Json Figures() {
    Json amounts = {Game::ship->CurrentSpeed(),
                    Game::ship->CalcMoneyByDistance(1),
                    Game::goSkillRunner->SkillTap()->SpeedPerTap(),
                    Game::buildingSys->TotalProduce(),
                    Game::player->SC(),
                    Game::player->HC(),
                    Game::player->Science(),
                    Game::ship->distance,
                    Game::ship->MultiplierPrestige()};
    for (const Upgradable* item : Items()) amounts.push_back(item->Cost());
    Json times = Json::array();
    for (const GOSkill* skill : ListedSkills()) {
      // The braces turn CD into a double, since a list in a range for needs one type throughout.
      for (double time : {double{skill->CD()}, skill->RemaindCD(), skill->RemaindDuration()}) times.push_back(time);
    }
    return {{"amounts", amounts}, {"times", times}};
  }
};

TEST_F(SavedGame, SeveralReturnsToEarthLaterANewProcessHasTheSameGame) {
  const auto notes = test::TempFolder() / "figures.json";
  test::InNewProcess([&] {
    Boot();
    for (int run = 0; run < 3; ++run) {
      PlayTo(Global::PRESTIGE_PLANET + run);
      Game::ReturnEarth(Game::ship->AmountOfPrestigeHuman());
    }
    PlayTo(55);
    GOSkill& cooling = *Game::goSkillRunner->GetSkillByKey("SK_GOLDSTORM");
    cooling.BeginSkill();
    // One second past its duration the skill is cooling down, while the boost begun next is still
    // running, so the save holds a skill in each state.
    RunFor(cooling.Duration() + 1);
    Game::goSkillRunner->GetSkillByKey("SK_SPEEDBOOST")->BeginSkill();
    RunFor(2);
    Game::goSkillRunner->PauseAllSkill();
    Game::SaveData();
    platform::WriteFile(notes, Figures().dump());
  });
  test::InNewProcess([&] {
    // Starts the clock at the moment of the save: a later start would pay offline income and move
    // the balances away from the notes.
    Boot(DateTime::FromBinary(Stored()["player"]["dateLastSave"]));
    EXPECT_EQ(Game::statistic->countReturnEarth, 3);
    const Json before = Json::parse(*platform::ReadFile(notes));
    const Json after = Figures();
    for (size_t i = 0; i < before["amounts"].size(); ++i) {
      // The tolerance is relative, a millionth of the amount, so it suits small and huge figures
      // alike; an amount of 0 must come back exactly.
      EXPECT_NEAR(after["amounts"][i], before["amounts"][i], before["amounts"][i].get<double>() * 1e-6)
          << "amount " << i;
    }
    for (size_t i = 0; i < before["times"].size(); ++i)
      EXPECT_NEAR(after["times"][i], before["times"][i], 0.01) << "time " << i;
  });
}

/// A game that has grown past what a saved game is read to is not written: the save before stays, and the next start
/// reads it, rather than start a new game.
TEST_F(SavedGame, ThatItsReaderWouldRefuseIsNotWrittenAndTheSaveBeforeIsReadAtTheNextStart) {
  test::InNewProcess([&] {
    Boot();
    Game::player->AddCurrency(Currency::HC, 500, LogSource::Email);
    Game::SaveData();
    const std::string saved = preferences::GetString(Game::KeyGameData);
    Email huge;
    huge.id = 1 << 24;
    huge.title = "Huge";
    // The description alone fills the limit, so the document around it is certain to exceed it.
    huge.desc = std::string(platform::json::kMaxTextSize, 'x');
    Game::emailSys->AddEmail(std::move(huge));
    // A gem after the good save tells the two games apart: the next start must find 500 more than
    // the initial gems, not 501.
    Game::player->AddCurrency(Currency::HC, 1, LogSource::Email);
    test::ExpectError("longer than a saved game can be read");
    Game::SaveData();
    EXPECT_TRUE(preferences::GetString(Game::KeyGameData) == saved) << "the save was replaced";
  });
  test::InNewProcess([&] {
    Boot();
    EXPECT_DOUBLE_EQ(Game::player->HC(), Global::PLAYER_INIT_HC + 500);
    EXPECT_FALSE(Game::emailSys->HaveEmails());
  });
}

/// However many mails the tables let the box keep, a box full of the longest mail that the game takes in leaves the
/// saved game readable.
TEST_F(SavedGame, AMailboxOfTheLongestMailIsReadAtTheNextStartWhateverTheTablesAllow) {
  constexpr int kMails = 250;
  test::InNewProcess([&] {
    Boot();
    Global::MAIL_MAX_MAILS = 1000;
    for (int mail = 0; mail < kMails; ++mail) {
      Email longest;
      longest.id = (1 << 24) + mail;
      // 32768 - 500 = 32268 characters of text, with 64 attachments besides. The send times rise
      // by a second, so the last mail is the newest.
      longest.desc = std::string((32 << 10) - 500, 'x');
      longest.sendTime = DateTime::UnixEpoch().AddSeconds(mail);
      longest.attachments.resize(64);
      Game::emailSys->AddEmail(std::move(longest));
    }
    Game::SaveData();
  });
  test::InNewProcess([&] {
    Boot();
    ASSERT_TRUE(Game::emailSys->HaveEmails()) << "the saved game was not read";
    // The box has a limit of its own: 250 mails arrive and the table would allow 1000, yet 100
    // remain, the newest among them.
    EXPECT_EQ(Game::emailSys->emails.size(), 100u);
    EXPECT_EQ(Game::emailSys->NextEmail()->id, (1 << 24) + kMails - 1) << "not the newest kept";
  });
}

TEST_F(SavedGame, TimeSpentClosedIsPaidAtThePlainSpeed) {
  test::InNewProcess([&] {
    Boot();
    FlyTowards(30);
    Game::SaveData();
  });
  test::InNewProcess([&] {
    Boot(HeadlessGame::DefaultStart().AddHours(1));
    EXPECT_NEAR(Game::offlineIncome->distance, Global::SHIP_INIT_SPEED * 3600, 1);
    EXPECT_NEAR(Game::player->SC(), Global::PLAYER_INIT_SC + Game::ship->CalcMoneyWithoutSkill(3600), 1);
  });
}

TEST_F(SavedGame, IsWrittenEveryTenRealSecondsAndAtAPause) {
  Boot();
  // Four game seconds pass in each real one. A save timer that ran on game time would fire after
  // 2.5 real seconds, so the missing key at 9.5 shows that it counts real ones, while the ship has
  // flown for 38.
  Game::debugSystem->timeMultiplier = 4;
  FlyTowards(30);
  RunFor(9.5);
  EXPECT_FALSE(preferences::HasKey(Game::KeyGameData));
  EXPECT_NEAR(Game::ship->totalDistance, 4 * 9.5 * Global::SHIP_INIT_SPEED, 1);
  RunFor(1);
  EXPECT_EQ(Stored().size(), 16u);

  Game::player->SetName("Vega");
  Away(1);
  EXPECT_EQ(Stored()["player"]["name"], "Vega");
  EXPECT_EQ(preferences::GetString(Player::KeyPlayerName), "Vega");
}

TEST_F(SavedGame, NothingIsOverwrittenOrLostBeforeTheGameIsLoaded) {
  preferences::SetString(Game::KeyGameData, R"({"player":{"coin":"77"}})");
  // Only the root and the tables exist now. The mail arrives, the save interval runs out and the
  // app pauses, and none of it may write over the stored game; the mail has to wait and join the
  // game once it is loaded.
  game_.emplace();
  NotificationCenter::PostEvent(Config::Notify_ReceiveEmail, std::string(R"({"id":7,"title":"Hello"})"));
  RunFor(11);
  Away(1);

  Game::LoadSavedGame();
  EXPECT_EQ(Game::player->SC(), 77);
  EXPECT_EQ(Game::emailSys->emails.size(), 1u);
}

TEST_F(SavedGame, AnUnreadableOneIsKeptAsideAndCannotPassForTheServersCopy) {
  const std::string damaged = R"({"player":{"coin":"12)";
  preferences::SetString(Game::KeyGameData, damaged);
  // A new game that kept version 5 would pass for the copy the server knows, so the version has to
  // fall back to 0.
  Game::SetServerDataVer(5);
  test::ExpectError("Key_GameData_Unreadable");
  Boot();
  Game::SaveData();

  EXPECT_TRUE(Game::player->isNewGame);
  EXPECT_EQ(preferences::GetString("Key_GameData_Unreadable"), damaged);
  EXPECT_EQ(Game::ServerDataVer(), 0);
}

TEST_F(SavedGame, NonsenseInAnyFieldLoadsAndPlaysWithFiniteBalances) {
  Boot();
  PlayTo(3);
  const Json good = Saved();
  const Json fields = good.flatten();
  // Two of 1e308 added already overflow a double to infinity, and -1e308 and -7 would leave
  // negative balances.
  const std::vector<Json> nonsense = {nullptr,   "NaN", "1e308",          1e308,         -1e308, -7,
                                      INT64_MAX, true,  Json::array({1}), Json::object()};

  // Starts every listed skill, upgrades every item and collects an hour away, since a bad value
  // may load quietly and only spoil a balance once it is used in a sum.
  const auto expectPlayable = [](const Json& document) {
    Load(document);
    Game::player->curUpgradeLevel = Upgradable::Level::XMax;
    for (GOSkill* skill : ListedSkills()) skill->BeginSkill();
    for (Upgradable* item : Items()) item->Upgrade();
    RunFor(2 * HeadlessGame::kFrame);
    Away(3600);
    Game::offlineIncome->CalcIncome();
    for (double figure : {Game::player->SC(), Game::player->HC(), Game::player->Science(), Game::ship->distance}) {
      EXPECT_TRUE(std::isfinite(figure) && figure >= 0) << figure;
    }
  };

  for (const Json& value : nonsense) {
    SCOPED_TRACE(value.dump());
    Json sections = good;
    for (Json& section : sections) section = value;
    expectPlayable(sections);

    // Once with the ids too, and once with the ids intact, so that the other fields reach their models.
    for (bool keepIDs : {false, true}) {
      Json document = good;
      for (const auto& [path, original] : fields.items()) {
        if (!keepIDs || !path.ends_with("/id")) document[Json::json_pointer(path)] = value;
      }
      expectPlayable(document);
    }
  }
}

TEST_F(SavedGame, ClearingTheDataLeavesNothingOfTheOldGame) {
  Boot();
  PlayTo(3);
  Game::SetHaveAcceptPrivacy(true);
  Game::SaveData();
  Game::Root().ClearDataAndRestart();
  RunFor(1);

  EXPECT_EQ(engine::World::SceneName(), "LoadingScene");
  EXPECT_FALSE(Game::HaveAcceptPrivacy());
  EXPECT_FALSE(preferences::HasKey(Game::KeyGameData));
  engine::World::FindObjectOfType<DlgPrivacy>()->OnBtnAccept();
  // Loading takes more than one frame, so the wait goes on until the scene changes, but for no
  // more than 30 seconds.
  for (int second = 0; second < 30 && engine::World::SceneName() == "LoadingScene"; ++second) RunFor(1);
  EXPECT_EQ(engine::World::SceneName(), "GuideStoryScene");
  EXPECT_TRUE(Game::player->isNewGame);
  EXPECT_EQ(Game::alienSys->AlienCount(), 0);
  EXPECT_EQ(Game::ship->CurrentSpeed(), Global::SHIP_INIT_SPEED);
}

TEST_F(SavedGame, APlayerIsToldOnceThatItCannotBeSavedAndAgainOnlyAfterItWorkedAndFailedAnew) {
  test::InNewProcess([] {
    // By default a write over the limit kills the process with this signal; ignored, the write
    // fails with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto allowWrites = [](bool allowed) {
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      // Only the soft limit falls to 0. The hard one stays, as a lowered hard limit could not be
      // raised again without privileges.
      limit.rlim_cur = allowed ? limit.rlim_max : 0;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    };
    const auto notices = [](Driver& d) {
      std::vector<std::string> texts;
      for (const ShownNode& shown : d.Find("Dialog/TextContent")) texts.push_back(shown.text);
      return texts;
    };
    Driver d;
    d.EnterGame(Driver::Fixture("middle"));
    d.Run(11);
    const std::string lastGood = preferences::GetString(Game::KeyGameData);
    test::ExpectError("Cannot write");
    // Going to the background writes the copy, which the embedded backend cannot store either.
    test::ExpectError("The backend cannot write its database");

    allowWrites(false);
    // Each run of 11 seconds passes the ten-second save interval. Two timed saves and the one at
    // the pause fail here, yet there is one notice.
    d.Run(11);
    d.Away(1);
    d.Run(11);
    const std::vector<std::string> once = {Tarnwell::L10N::T("TEXT_CANNOT_SAVE_DISK_FULL")};
    EXPECT_EQ(notices(d), once);
    d.Tap("Dialog/ButtonConfirm");
    d.Run(11);
    EXPECT_THAT(notices(d), testing::IsEmpty());

    allowWrites(true);
    // A save that works ends the silence after the first notice, so the next failure is told
    // again.
    d.Run(11);
    EXPECT_THAT(notices(d), testing::IsEmpty());
    allowWrites(false);
    d.Run(11);
    EXPECT_EQ(notices(d), once);
    allowWrites(true);
    preferences::Close();
    EXPECT_NE(preferences::GetString(Game::KeyGameData), lastGood);
  });
}

TEST_F(SavedGame, TheServersVersionOnlyRises) {
  Boot();
  for (int64_t version : {5, 3}) NotificationCenter::PostEvent(Config::Notify_ServerDataVerChanged, version);
  EXPECT_EQ(Game::ServerDataVer(), 5);
}

TEST_F(SavedGame, AnOfferThatNobodyWaitsForIsGrantedAndStored) {
  Boot();
  const SDShopDataManager& shop = Game::shopDataManager;
  const double gems = Game::player->HC();
  NotificationCenter::PostEvent(Config::Notify_ShopConfirmPendingPurchase, 42);
  for (const SDShopItem* offer : {shop.BeginenrPack(), shop.PowerupPack(), shop.VIPPack()}) {
    NotificationCenter::PostEvent(Config::Notify_ShopConfirmPendingPurchase, offer);
  }

  // Nothing here saves explicitly, so loading the stored document shows that the grants were
  // written as they were made.
  Load(Stored());
  EXPECT_EQ(Game::player->HC(), gems + Global::BEGINNER_PACK_HC + shop.PowerupPack()->count);
  EXPECT_TRUE(Game::alienSys->GetAlienByID(Global::BEGINNER_PACK_ALIEN));
  EXPECT_TRUE(Game::goSkillRunner->SkillGoldFinger()->CanUsed());
  EXPECT_TRUE(Game::player->IsVIP());
}

TEST_F(SavedGame, TheBackKeyClosesADialogBeforeItOffersToSaveAndLeave) {
  Boot();
  const auto pressBack = [] {
    engine::input::FeedKey(engine::Key::Back);
    RunFor(0.5);
  };
  const auto& dialogs = Game::UI->showingDlgs;
  Tarnwell::UI::ShowAlert("Hello");
  RunFor(0.5);
  pressBack();
  EXPECT_TRUE(dialogs.empty());

  pressBack();
  ASSERT_EQ(dialogs.size(), 1u);
  dialogs.back()->OnButtonConfirm();
  EXPECT_TRUE(engine::World::IsQuitRequested());
  // Well under ten seconds have run, so this save comes from the confirmation and not from the
  // timer.
  EXPECT_TRUE(preferences::HasKey(Game::KeyGameData));
}

}  // namespace
