/*
 * Ties skill and engine events to sound effects, each played when its event arrives. The boost's
 * sound is also stopped when the boost finishes; the others are left to play out.
 */
#include "scene/flight/sound_system.h"

#include "game/ship/md_engine.h"
#include "scene/flight/main_boost.h"
#include "scene/skills/tap_skills.h"

void SoundSystem::OnInit() {
  ListenWhileAlive(GOSkillSpeedBoost::Notify_BeginSpeedBoost, ForMainBoost([this] { efxSkillSpeedBoost->Play(); }));
  ListenWhileAlive(GOSkillSpeedBoost::Notify_FinishSpeedBoost, ForMainBoost([this] { efxSkillSpeedBoost->Stop(); }));
  ListenWhileAlive(GOSkillTap::NOTIFY_SKILLTAP, [this] { efxSkillTap->Play(); });
  ListenWhileAlive(GOSkillTimeShift::Notify_SkillTimeShiftBegin, [this] { efxSkillTimeShift->Play(); });
  ListenWhileAlive(MDEngine::Notify_EngineUpgradeBoost, [this] { efxEngineUpgradeBoost->Play(); });
}
