#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clan/chat/chat_message.h"
#include "clan/clan_info.h"
#include "data/guild_tables.h"
#include "game/json_persistable.h"
#include "online/api.h"
#include "online/player_short_info.h"
#include "platform/json_fwd.h"

/// The player's own clan and its chat, as last heard from the backend.
///
/// Each operation updates the model and then calls its callback, exactly once; a failure leaves the model as it was.
/// None of them charges the player or posts a success event: the screens do. The system lives as long as the app, so
/// its requests may refer to it.
class ClanSystem final : public IJsonPersistable {
 public:
  using ChatMessages = std::vector<Duneshire::Guild::ChatMessage>;

  ClanSystem();
  ~ClanSystem() override;
  ClanSystem(const ClanSystem&) = delete;
  ClanSystem& operator=(const ClanSystem&) = delete;

  /// Null means that the player is in no clan.
  void loadJson(const Json& json) override;
  Json dumpJson() override;
  void ResetData();
  /// The clan and its speed bonus stay.
  void ReturnEarth() {}

  bool HaveJoinedClan() const { return !selfClan.teamId.empty(); }
  bool IsOwnClan(const std::string& teamId) const { return HaveJoinedClan() && teamId == selfClan.teamId; }
  /// The player's own entry. Null when the clan does not list them; they then count as a member without rights.
  const std::shared_ptr<PlayerShortInfo>& SelfShortInfo() const { return _selfShortInfo; }
  /// What the clan's level multiplies the ship's speed by.
  double Multiplier() const { return _multiplier; }

  EClanRole SelfRole() const;
  bool IsOwner() const { return SelfRole() == EClanRole::Owner; }
  bool IsElder() const { return SelfRole() == EClanRole::Elder; }
  bool CanEditClan() const { return SelfRole() != EClanRole::Member; }
  /// Whether the rights table lets the player's role do this.
  bool HaveRight(SDGuildRight::Right right) const;
  bool CanExpandCapacity() const { return HaveRight(SDGuildRight::Right::EXTENSION); }
  /// Whether an upgrade is running, by the device's clock.
  bool IsOpenning4ClanTask() const;
  /// Whether the player's free task is ready, by the device's clock.
  bool CanFreeChannel() const;
  /// Null at the largest capacity.
  const SDGuildCapacity* NextCapacity() const;
  bool HaveBoughtBadge(const SDGuildBadge& badge) const;

  void GetSelfClan(API::DoneWithError done);
  void CreateClan(const std::string& name, const std::string& desc, int iconId, bool isPrivate,
                  const std::string& password, API::DoneWithError done);
  void EditClan(const std::string& name, const std::string& desc, int iconId, bool isPrivate,
                const std::string& password, API::DoneWithError done);
  void JoinClan(const std::string& clanId, const std::string& password, API::DoneWithError done);
  void LeaveClan(API::Done done);
  void DropClan(API::Done done);
  void KickOutMember(const PlayerShortInfo& psi, API::DoneWithError done);
  void ChangeMemberRole(const PlayerShortInfo& psi, EClanRole newRole, API::DoneWithError done);
  void TransferOwner(const PlayerShortInfo& newOwner, API::DoneWithError done);
  /// The new capacity arrives with the next fetch.
  void ExpandMaxMembers(API::DoneWithError done);
  void UploadTaskScore(int clickTims, API::DoneWithError done);

  // The chat.

  void LoadLocalChatMessage();
  void SaveChatMessage();
  /// Cuts the list down to the newest messages and gives its stored form.
  Json dumpChatMsgJSON();

  /// Replaces the list with the server's history.
  void GetChatList(API::Done done);
  /// `GetChatList`, and then tells the chat view.
  void TryLoadChatListFromServer(API::Done done);
  /// Answers the list, after fetching the history if that has not succeeded yet in this run.
  void GetChatMessageList(std::function<void(const ChatMessages& messages)> done);
  /// Empties the list and fetches the history.
  void ResetChatList();
  /// The line joins the list when the server pushes it back.
  void SendChatMsg(const std::string& msg, API::Done done);

  void ReadNewMessages();
  bool HaveNewChatMsg() const;

  ClanInfo selfClan;
  /// Oldest first. It may hold messages of a former clan.
  ChatMessages chatMsgList;
  Duneshire::Guild::ChatMessage lastSeenMsg;

 private:
  std::shared_ptr<PlayerShortInfo> FindMember(const std::string& playerId) const;
  void ForgetClan();
  void ForgetMembership();
  /// Handlers for a reply that enters a clan, and for one after which the clan must be fetched again.
  API::DoneWithClan EnterClanThen(API::DoneWithError done);
  API::DoneWithError RefetchThen(API::DoneWithError done);
  void OnNotifyNewClanChatMessage(const std::any& obj);

  std::shared_ptr<PlayerShortInfo> _selfShortInfo = std::make_shared<PlayerShortInfo>();
  double _multiplier = 1;
  bool _haveSyncChat = false;
};
