/*
 * Photographs rewards and settings, both from the game that Enter prepares. Visit opens a dialog
 * and steps back out of it, so its calls can follow one another, while a plain tap leaves the
 * dialog open for the steps inside it.
 */
#include "gallery/tour.h"
#include "game/email_system.h"
#include "game/game.h"
#include "scene/tutorial/tut_step.h"

namespace {

void Enter(Tour& tour) {
  Json game = Driver::Fixture("middle");
  game["player"]["tutStep"] = int(TutStep::TUT_FINISH);
  // Without these entries the save holds no record of a daily reward or of tasks already taken,
  // and the reward can be collected below.
  game.erase("dailyRewardSys");
  game.erase("taskSys");
  game["achievementSys"] = Json::object();
  tour.EnterGame(game);
}

void Visit(Tour& tour, std::string_view button, std::string_view picture) {
  tour.Tap(button);
  tour.Shot(picture);
  tour.Back();
  tour.Run(0.3);
}

Email Gift() {
  Email mail;
  mail.title = "Greetings from Earth";
  mail.desc = "We watch your progress every night. Here is a little something for the road.";
  for (const auto type : {EmailAttachment::Type::HC, EmailAttachment::Type::Science, EmailAttachment::Type::SC}) {
    // The reference is used only until the next emplace_back, which may move the attachments.
    EmailAttachment& attachment = mail.attachments.emplace_back();
    attachment.type = type;
    attachment.count = 250;
  }
  return mail;
}

}  // namespace

GALLERY_TOUR(rewards) {
  Enter(tour);
  Game::emailSys->AddEmail(Gift());
  tour.Shot("buttons", 1.2);
  Visit(tour, "UIActivity/goTask", "task");
  Visit(tour, "UIActivity/goEmail", "mail");
  Visit(tour, "AchievementButton", "achievements");
  tour.Tap("UIActivity/goDailyReward");
  tour.Shot("daily");
  tour.Tap("DlgDailyReward/btnGetReward");
  tour.Shot("daily-collected");
}

GALLERY_TOUR(settings) {
  Enter(tour);
  tour.Tap("UIActivity/Settings");
  tour.Shot("menu");
  Visit(tour, "DlgSetting/Credits", "credits");
  tour.Tap("DlgSetting/Advanced");
  tour.Shot("advanced");
  Visit(tour, "DlgSettingAdvanced/btnClearData", "clear-data");
}
