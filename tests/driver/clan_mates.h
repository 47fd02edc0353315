#pragma once

#include <stdexcept>
#include <string>

#include "driver/driver.h"
#include "platform/platform.h"
#include "support/raw_socket.h"

/// A late game that nothing interrupts, of a player who may found a clan and has yet to choose a name.
inline Json ClanReadyGame(int gems) {
  Json game = Driver::Fixture("late");
  game["player"]["name"] = "";
  game["player"]["rmb"] = std::to_string(gems);
  return game;
}

/// Enters that game as "Nova", and waits for the main screen.
inline void EnterAsNova(Driver& d, const Json& game) {
  d.EnterGame(game);
  d.Until("ChangeDisplayNameDialog");
  d.Type("ChangeDisplayNameDialog/inputFiledName", "Nova");
  d.Tap("ChangeDisplayNameDialog/btnOK");
  d.Gone("ChangeDisplayNameDialog");
  d.Until("ClanButton");
}

/// Another player on the running game's backend, who needs no game of their own. A refused request throws.
class ClanMate {
 public:
  explicit ClanMate(const std::string& name, const std::string& flag = "se") : socket_(platform::ServerUrl()) {
    static int count = 0;
    socket_.Upgrade();
    id_ = Ask(test::DeviceSignIn(std::to_string(++count)))["userId"];
    Ask({{"kind", "user.change"}, {"displayName", name}, {"scriptData", {{"nationalFlag", flag}}}});
    Ask(test::Upload({{"statistic", Driver::Fixture("late")["statistic"]}}));
  }

  const std::string& Id() const { return id_; }

  /// Gives the clan's id. With a password the clan is private.
  std::string Found(const std::string& name, const std::string& notice = "", int badge = 1,
                    const std::string& password = "") {
    const Json settings = {{"Name", name},
                           {"Desc", notice},
                           {"Icon", badge},
                           {"IsPrivate", int(!password.empty())},
                           {"Password", password}};
    return clan_ = Ask(test::Event("ClanCreateRequest", settings))["scriptData"]["clanInfo"]["teamId"];
  }

  void Join(const std::string& clan, const std::string& password = "") {
    clan_ = clan;
    Do("ClanJoinRequest", {{"Password", password}});
  }

  void Say(const std::string& line) { Ask({{"kind", "team.chat"}, {"teamId", clan_}, {"message", line}}); }

  void PlayTask(int taps) {
    Do("ClanStartTask", {{"PaidTimes", 0}, {"ConsumeHC", 0}, {"NeedCheck", 1}});
    Do("ClanCompleteTask", {{"ClickTimes", taps}});
  }

  void BringHome(double humans) { Ask(test::Event("Prestige", {{"Human", std::to_string(humans)}})); }

  std::string InviteCode() { return Ask(test::Event("Social_InviteInfo"))["scriptData"]["inviteCode"]; }
  void AcceptInvite(const std::string& code) { Ask(test::Event("Social_AcceptInvite", {{"InviteCode", code}})); }

  /// Sends an event about the player's clan.
  void Do(const std::string& code, Json attributes) {
    attributes["ClanId"] = attributes["TeamId"] = clan_;
    Ask(test::Event(code, attributes));
  }

 private:
  Json Ask(const Json& request) {
    const Json reply = socket_.Ask(request).value();
    if (reply.contains("errors")) throw std::runtime_error(request.dump() + " was refused: " + reply.dump());
    return reply;
  }

  test::RawSocket socket_;
  std::string id_;
  std::string clan_;
};
