#pragma once

#include <functional>
#include <string>

#include "engine/prefab.h"
#include "framework/dialog.h"
#include "platform/json_fwd.h"

class ClanInfo;

namespace engine {
class InputField;
}

/// Some clans to choose from, and the way to find one by its id.
class DlgClanList final : public Tarnwell::Dialog {
 public:
  void OnCellClicked(const ClanInfo& clan);
  void OnBtnFindClan();

  engine::Ref<engine::Node> transContent;
  engine::Prefab templateCell;
  engine::Ref<engine::Node> goLoading;
  /// Shown when nobody has founded a clan.
  engine::Ref<engine::Node> goEmpty;
  engine::Prefab templateDlgClanInfo;
  engine::Prefab templateDlgFindClan;

 protected:
  void OnInit() override;
  void OnBegin() override;

 private:
  void OnAnswer(bool success, const Json& clans);
  std::function<void(const ClanInfo&)> ClanOpener();
};

/// A dialog that asks for one text, and so takes the keyboard as soon as it has opened.
class ClanPromptDialog : public Tarnwell::Dialog {
 protected:
  engine::Routine FocusWhenOpen(engine::Ref<engine::InputField> input);
};

/// Looks a clan up by its id.
class DlgFindClan final : public ClanPromptDialog {
 public:
  void OnBtnFind();

  std::function<void(const ClanInfo&)> OnActionFindClan;
  engine::Ref<engine::InputField> inputClanId;

 protected:
  void OnBegin() override;

 private:
  void OnAnswer(bool success, const Json& clan);

  engine::Task searchAfterEdit_;
};

/// Asks for a clan's password. Its opener closes it.
class DlgClanPassword final : public ClanPromptDialog {
 public:
  void OnBtnOK();

  std::function<void(const std::string&)> OnActionEnterPasswordEnd;
  engine::Ref<engine::InputField> inputPassword;

 protected:
  void OnBegin() override;
};
