#pragma once

/// Names and numbers shared across the game, and the display settings that the player can change. The texts are
/// part of stored and exchanged formats: do not respell them.
class Config {
 public:
  /// The global edition or the regional one.
  enum class Region { GLB = 0, CML = 1 };

  // Sections of the saved game.
  static constexpr const char* KEY_D_STATISTIC = "statistic";
  static constexpr const char* KEY_D_SHIP = "ship";
  static constexpr const char* KEY_D_SKILL_SYS = "skillSys";
  static constexpr const char* KEY_D_ALIEN_SYS = "alienSys";
  static constexpr const char* KEY_D_ALIEN_MARKET_SYS = "alienMarketSys";
  static constexpr const char* KEY_D_PLAYER = "player";
  static constexpr const char* KEY_D_SKILL_RUNNER = "skillRunner";
  static constexpr const char* KEY_D_PLANET_SYS = "planetSys";
  static constexpr const char* KEY_D_RESEARCH_SYS = "researchSys";
  static constexpr const char* KEY_D_BUILDING_SYS = "buildingSys";
  static constexpr const char* KEY_D_ACHIEVEMENT_SYS = "achievementSys";
  static constexpr const char* KEY_D_DAILYREWARD_SYS = "dailyRewardSys";
  static constexpr const char* KEY_D_TASK_SYS = "taskSys";
  static constexpr const char* KEY_D_EMAIL_SYS = "emailSys";
  static constexpr const char* KEY_D_CLAN_SYS = "clanSys";
  static constexpr const char* KEY_D_PUSH_SYS = "pushSys";

  // Fields of the backend's payloads.
  static constexpr const char* KEY_D_SERVER_DATA_VER = "serverDataVer";
  static constexpr const char* KEY_D_SERVER_MAX_PLANETID = "maxPlanetId";
  static constexpr const char* KEY_D_SERVER_CUR_HC = "curHC";
  static constexpr const char* KEY_GS_ErrorInfo = "error_info";

  // Preference keys. The password and the access token are kept in the secure store under theirs.
  static constexpr const char* KEY_P_SERVER_DATA_VER = "Key_ServerDataVer";
  static constexpr const char* KEY_P_SERVER_INIT_APP_VER = "Key_InitAppVersion";
  static constexpr const char* KEY_P_ACCEPT_PRIVACY = "Key_HaveAcceptPrivacy";
  static constexpr const char* KEY_P_APP_INIT_VERSION = "Key_AppInitVersion";
  static constexpr const char* KEY_P_CURRENT_ACCOUNT = "Key_CurrentAccount";
  static constexpr const char* KEY_P_CURRENT_PASSWORD = "Key_CurrentPassword";
  static constexpr const char* KEY_P_FB_ACCESS_TOKEN = "Key_FBAccessToken";
  static constexpr const char* KEY_P_FB_ID = "KEY_FBID";
  static constexpr const char* KEY_P_HISTORY_HUMAN = "Key_HistoryHuman";
  static constexpr const char* KEY_P_CHAT_MESSAGES = "Key_ChatMessages";
  static constexpr const char* KEY_P_REGION = "KEY_P_REGION";
  static constexpr const char* KEY_P_SCREEN_ALWAYS_ON = "KEY_P_SCREEN_ALWAYS_ON";
  static constexpr const char* KEY_P_SCIENTIFIC_UNITS = "KEY_P_SCIENTIFIC_UNITS";
  static constexpr const char* KEY_P_HIGH_QUALITY_FRAMERATE = "KEY_P_HIGH_QUALITY_FRAMERATE";

  // Text keys of common errors.
  static constexpr const char* ErrorInfo_NoNetwork = "TEXT_NO_NETWORK";
  static constexpr const char* ErrorInfo_ServerError = "ERROR_FROM_SERVER";

  // Event names.
  static constexpr const char* Notify_ServerDataVerChanged = "Notify_ServerDataVerChanged";
  /// The server turned an upload down because another device has written the copy since.
  static constexpr const char* Notify_ServerCopyNewer = "Notify_ServerCopyNewer";
  static constexpr const char* Notify_ReceiveEmail = "Notify_ReceiveEmail";
  static constexpr const char* Notify_PlayerConnectedServer = "Notify_PlayerConnectedServer";
  static constexpr const char* Notify_PlayerNationalFlagChanged = "Notify_PlayerNationalFlagChanged";
  static constexpr const char* Notify_HavePlayerAcceptInvite = "Notify_HavePlayerAcceptInvite";
  static constexpr const char* Notify_ShopOnInitialized = "Notify_ShopOnInitialized";
  static constexpr const char* Notify_ShopBuyItemSuccess = "Notify_ShopBuyItemSuccess";
  static constexpr const char* Notify_ShopConfirmPendingPurchase = "Notify_ShopConfirmPendingPurchase";
  static constexpr const char* Notify_ClanCreateSuccess = "Notify_ClanCreateSuccess";
  static constexpr const char* Notify_ClanJoinSuccess = "Notify_ClanJoinSuccess";
  static constexpr const char* Notify_ClanLeaveSuccess = "Notify_ClanLeaveSuccess";
  static constexpr const char* Notify_ClanDropSuccess = "Notify_ClanDropSuccess";
  static constexpr const char* Notify_ClanEditSuccess = "Notify_ClanEditSuccess";
  static constexpr const char* Notify_ClanChangeMemberRoleSuccess = "Notify_ClanChangeMemberRoleSuccess";
  static constexpr const char* Notify_ClanKickOutSuccess = "Notify_ClanKickOutSuccess";
  static constexpr const char* Notify_ClanTransferOwnerSuccess = "Notify_ClanTransferOwnerSUccess";
  static constexpr const char* Notify_ClanNewChatMessage = "Notify_ClanNewChatMessage";
  static constexpr const char* Notify_ClanUIRefreshChatList = "Notify_ClanUIRefreshChatList";
  static constexpr const char* Notify_ClanUIAddNewChatMessage = "Notify_ClanUINewChatMessage";
  static constexpr const char* Notify_ClanCompleteOneTask = "Notify_ClanCompleteOneTask";
  static constexpr const char* Notify_ClanInfoChanged = "Notify_ClanInfoChanged";
  static constexpr const char* Notify_ClanKickedOutByOwner = "Notify_ClanKickedOutByOwner";
  static constexpr const char* Notify_ClanExpandMaxMembers = "Notify_ClanExpandMaxMembers";

  /// The name under which the device is asked for the distribution channel.
  static constexpr const char* CHANNEL = "CHANNEL";

  // Ids of the local notifications.
  static constexpr int NOTIFICATION_ID_SKILL = 100;
  static constexpr int NOTIFICATION_ID_PLANET = 101;
  static constexpr int NOTIFICATION_ID_LEADERBOARD = 102;
  static constexpr int NOTIFICATION_ID_FREETASK = 103;

  static constexpr int HighFrameRate = 45;
  static constexpr int LowFrameRate = 30;

  // Settings, which the root object loads from the preferences.
  static inline Region AppRegion = Region::GLB;
  static inline bool ScreenAlwaysOn = false;
  static inline bool UseScientificUnits = false;
  static inline bool HighQualityFrameRate = true;
};
