/*
 * Shows the flight screen with skills running, the engine sheet, a reward and a tall window, each
 * state piled on the last.
 */
#include "engine/drawing/screen.h"
#include "framework/ui.h"
#include "gallery/tour.h"
#include "game/game.h"
#include "game/player.h"
#include "scene/skills/go_skill_runner.h"
#include "ui/currency/alert_add_currency.h"

GALLERY_TOUR(main_screen) {
  tour.EnterGame(Driver::Fixture("middle"));
  tour.Shot("flight");

  tour.Tap("UISkillButton[0]/btn");
  tour.Until("UISkillButton[0]/goMask", 120);
  tour.Tap("UISkillButton[2]/btn");
  Game::player->SetIsVIP(true);
  Game::goSkillRunner->ActiveSkillGoldFinger();
  tour.Shot("skills", 6);

  tour.Tap("UIMenuBar/menuTglEngine");
  tour.Shot("sheet");

  // The dialog is given no arguments when it is shown, so its contents have to be set first.
  AlertAddCurrency::SetParameter(Currency::HC, 15, LogSource::AD);
  Tarnwell::UI::ShowDialog(engine::PrefabAt("Dialogs/AlertAddCurrency"));
  tour.Shot("reward");
  tour.Tap("AlertAddCurrency/OnBtnCollect");
  tour.Shot("flying_gems", 0.8);

  // Comes last, since the new size would hold for any picture taken after it.
  engine::screen::SetWindowSize({750, 1750});
  tour.Shot("tallest_window", 3);
}
