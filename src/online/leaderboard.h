#pragma once

/// The rankings of players by the humans that they brought home.
enum class Leaderboard { THIS_WEEK = 0, LAST_WEEK = 1, TOTAL = 2 };
