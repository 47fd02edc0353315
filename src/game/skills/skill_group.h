#pragma once

/// The bits of a skill's group. A skill belongs to every group with which it shares one.
enum class SkillGroup {
  Main = 1,         ///< On the skill bar.
  Tap = 2,          ///< Counted for the menu bar's badge.
  SkillList = 3,    ///< In the upgrade list.
  SpaceObject = 4,  ///< Started by a space object.
  StoreList = 8,    ///< In the shop: it runs on through planets, restarts and returns to Earth.
  IAPSkill = 16,    ///< Comes with an offer.
};
