#pragma once

#include <map>
#include <string>

/// The game's tuning values. The "globals" table overrides the fields it names; nothing else writes them.
class Global {
 public:
  using Values = std::map<std::string, std::string>;

  /// Applies a table of "key" and "value" columns. A missing or repeated key throws TableError and changes nothing.
  static void LoadWithPath(const std::string& file);
  /// The first half of LoadWithPath: reads and checks the table without applying it.
  static Values ReadValues(const std::string& file);
  /// Sets the fields that `dict` names. A value that does not fit its field's type is skipped.
  static void parseFromDict(const Values& dict);

  /// Where the highest-speed statistic starts.
  static constexpr double ShipInitSpeed = 100;

  // The version of the tables in use.
  static inline int DATA_VERSION = 19030702;

  // Travel and income. Coins are distance times SHIP_SC_RATE.
  static inline double SHIP_INIT_SPEED = 100;
  static inline double SHIP_SC_RATE = 0.01;
  static inline double PLANET_SC_RATE_MULTIPLIER = 0.1;
  static inline double PLAYER_INIT_SC = 0;
  static inline double PLAYER_INIT_HC = 10;
  static inline double DAILY_AWARDS_INTERVAL = 20;      // Hours.
  static inline double OFFLINE_MIN_TIME = 5;            // Minutes of absence before the panel shows.
  static inline double OFFLINE_MAX_TIME = 36;           // Hours of absence that count.
  static inline double ALIENS_MARKET_REFRESH_TIME = 4;  // Hours.

  // The return to Earth: the target to pass first, and the coefficients of its multiplier.
  static inline int PRESTIGE_PLANET = 15;
  static inline double PRESTIGE_MULT_X = 0;
  static inline double PRESTIGE_MULT_P = 0.85;
  static inline double PRESTIGE_MULT_C = 1.5;
  static inline double PRESTIGE_MULT_Q = 0.5;
  static inline double PRESTIGE_MULT_B = 2;

  // Lengths of the leaderboards.
  static inline int RANK_WEEKLY_TOP_COUNT = 100;
  static inline int RANK_ALLTIME_TOP_COUNT = 200;

  // Rewards for videos.
  static inline double VIDEO_REWARD_HC_PROB = 0.15;
  static inline double VIDEO_REWARD_HC_COUNT = 5;
  static inline double VIDEO_REWARD_SC_TIME = 1000;  // Seconds of travel paid in Coins.
  static inline int FREE_DM_COUNT = 3;
  static inline double FREE_DM_COOLDOWN = 300;  // Seconds.

  // Offers: each appears beyond a target and stays for some hours.
  static inline int BEGINNER_PACK_PLANET = 6;
  static inline double BEGINNER_PACK_TIME = 48;
  static inline int BEGINNER_PACK_ALIEN = 31100;
  static inline int BEGINNER_PACK_HC = 500;
  static inline double POWERUP_PACK_ICON_TIME = 72;
  static inline int VIP_PACK_ICON_PLANET = 8;
  static inline double VIP_PACK_ICON_TIME = 120;
  static inline double VIP_FREE_CLEAR_SKILL_CD = 60;  // Seconds.

  static inline int NO_POPUP_RATE_AFTER_CLOSE_N = 3;
  static inline double MAX_DATE_INTERVEL_WITH_SERVER = 6;  // Hours that the clock may be off.

  // Clans.
  static inline int GUILD_UNLOCK_PLANET = 35;
  static inline int GUILD_CREATE_COST = 800;
  static inline int GUILD_TASK_PRICE_BASE = 200;
  static inline double GUILD_TASK_PRICE_MULTIPLIER = 1.5;
  static inline int GUILD_TASK_DURATION = 30;  // Seconds.
  static inline int GUILD_TASK_MAX_FINGER = 5;
  static inline int GUILD_TASK_TARGET = 1500;  // Taps that count at most.
  static inline int GUILD_NAME_LENGTH_MIN = 4;
  static inline int GUILD_NAME_LENGTH_MAX = 20;
  static inline int GUILD_NOTICE_LENGTH_MIN = 0;
  static inline int GUILD_NOTICE_LENGTH_MAX = 80;
  static inline int GUILD_PASSWORD_LENGTH_MIN = 4;
  static inline int GUILD_PASSWORD_LENGTH_MAX = 8;

  static inline int MAIL_MAX_MAILS = 30;
  static inline double ANIMATION_SPEED_FACTOR = 20;
  static inline int ANIMATION_SPEED_MAX = 3;
  static inline int PUSH_CONFIRM_CD = 48;  // Hours.
  static inline int PUSH_CONFIRM_LIMIT = 2;

  // Links.
  static inline std::string ABOUT_REDDIT_LINK = "https://forum.example.com/orvalis";
  static inline std::string ABOUT_FACEBOOK_LINK = "https://social.example.com/tarnwell";
  static inline std::string ABOUT_TWITTER_LINK = "https://news.example.com/tarnwell";
  static inline std::string ABOUT_INSTAGRAM_LINK = "https://photos.example.com/tarnwell";
  static inline std::string ABOUT_DISCORD_LINK = "https://chat.example.com/orvalis";
  static inline std::string ABOUT_VOLUNTEER = "https://orvalis.example.com/volunteer";
  static inline std::string SOCIAL_INVITE_WEB_LINK = "https://orvalis.example.com/invite";

  // Invitations, accounts and prompts.
  static inline int SOCIAL_INVITE_FRIEND_REWARD_HC = 30;
  static inline int SOCIAL_FOLLOW_US_REWARD_HC = 20;
  static inline int SOCIAL_INVITE_CODE_LENGTH = 6;
  static inline int PUSH_CONFIRM_PLANET_MIN = 10;
  static inline std::string RATEUS_POPOUT_Android = "7,17,23";  // Target ids.
  static inline int SOCIAL_SHOW_MAIN_BUTTON = 12;
  static inline std::string CREATE_ACCOUNT_MIN_PLANET = "16,24,35";  // Target ids.
  static inline std::string PRIVACY_LINK = "https://orvalis.example.com/privacy";
  static inline int FREE_HC_BIND_ACCOUNT = 20;

  static inline int CYCLE_ENGINE_CHANGE_COLOR = 50;         // Engine levels for each colour.
  static inline double SKILL_AD_CLEAR_CD_MULTIPLIER = 0.5;  // The share of a cooldown that a video removes.
  static inline int SKILL_AD_CLEAR_CD_MIN_SECONDS = 120;    // A video ends a cooldown this short.
};
