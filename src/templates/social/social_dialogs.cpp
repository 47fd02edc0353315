// Invites, and the other ways to free Gems.

#include <string>

#include "online/social/dlg_social_free_hc.h"
#include "online/social/invite_buttons.h"
#include "online/social/invite_dialogs.h"
#include "templates/kit/kit.h"
#include "templates/shop/shop_parts.h"
#include "templates/social/social_buttons.h"
#include "templates/tables.h"

namespace templates {
namespace {

using namespace kit;
using engine::PrefabAt;
using engine::Sprite;
using Source = ButtonOpenInviteDlg::Source;

// Makes a button open the invite dialog through a component of its own, so the builder around it
// needs no click handler. The source tells the component which entry was used: the free Gems
// dialog, the main screen or the settings menu.
void OpensInvites(const Widget<engine::Button>& button, Source source) {
  auto& opener = button.Add<ButtonOpenInviteDlg>();
  opener.source = source;
  opener.prefabDlg = PrefabAt("Dialogs/DlgSocialInviteFriend");
}

// A template, because the two reward dialogs are separate types that merely share the names of
// three fields: textRewardAmount, textDesc and btnCollect. Another dialog with these fields could
// use it unchanged. The button is both stored in the dialog and returned, so each builder can
// decide about the click.
template <class RewardDialog>
Widget<engine::Button> AddReward(const Box& body, RewardDialog& dialog) {
  Bob(shop::AddSpotlight(body, 220, color::kGems).Picture("Gems", "shop/gems_2", 200).node(), {0, 5});
  dialog.textRewardAmount = body.Label("textRewardAmount", type::kHeadline).Ink(color::kGems);
  dialog.textDesc = body.Paragraph("textDesc", type::kBody);
  const auto collect = body.PrimaryButton("btnCollect", "TEXT_COLLECT");
  dialog.btnCollect = collect;
  return collect;
}

void BuildFollowReward(Node& root) {
  auto [dialog, body] = Dialog<DlgSocialFollowReward>(root, "TEXT_SOCIAL_THANKS");
  // The returned button is not needed here, as the dialog already holds it in btnCollect.
  AddReward(body, dialog);
}

void BuildInviteReward(Node& root) {
  auto [dialog, body] = Dialog<DlgSocialGetReward>(root, "TEXT_INVITE_REWARD_TITLE");
  // Here the handler is attached by the builder, through the button that AddReward returns.
  AddReward(body, dialog).OnClick(dialog, &DlgSocialGetReward::OnBtnCollect);
}

// The dialog keeps only the input field. The text is read when OnBtnOK runs, and nothing in this
// layout checks or limits it.
void BuildEnterCode(Node& root) {
  auto [dialog, body] = Dialog<DlgSocialEnterInviteCode>(root, "TEXT_INVITE_ENTER_CODE");
  body.Picture("Gift", "social/gift", 170);
  body.Paragraph("Hint").Key("TEXT_INVITE_ENTER_HINT");
  dialog.inputCode = body.Input("inputCode", "TEXT_INVITE_CODE_PLACEHOLDER");
  body.PrimaryButton("OnBtnOK", "TEXT_OK").OnClick(dialog, &DlgSocialEnterInviteCode::OnBtnOK);
}

// Returns the label alone: the caller can change the number, while the icon and the tile stay as
// built.
Widget<engine::Text> Tally(const Box& row, std::string name, std::string_view icon, Color ink) {
  const Box tile = row.Row("Tally", kSmallGap).On(surface::kWell).Pad(Insets::Axes(16, 0));
  tile.Glyph(icon, 40, ink);
  return tile.Label(std::move(name), type::kSmallBold).Left().Flex();
}

void BuildInvite(Node& root) {
  auto [dialog, body] = Dialog<DlgSocialInviteFriend>(root, "TEXT_INVITE_TITLE", {.width = 670});
  // The picture for the invitation is loaded as soon as the dialog is built, so it is at hand when
  // the player shares.
  dialog.m_shareImage = Sprite::Load("social/invitation");
  dialog.prefabDlgEnterCode = PrefabAt("Dialogs/DlgSocialEnterInviteCode");
  dialog.prefabDlgGetReward = PrefabAt("Dialogs/DlgSocialGetReward");

  Bob(shop::AddSpotlight(body, 220, color::kSpeed).Picture("Friends", "social/friends", 240).node(), {0, 4});
  const Box promise = body.Row("Promise", 16).Justify(Align::Center);
  promise.Caption("TEXT_INVITE_BOTH_GET", type::kBody);
  dialog.textRewardAmount = promise.Amount("textRewardAmount", "icons/gem", type::kFigure).Ink(color::kGems);

  const Box code = body.Row("Code").On(surface::kLitCard).Pad({28, 0, 12, 0}).Height(104);
  // Reads colour tags, so the dialog can tint part of the text, and whatever it writes here is
  // parsed for them.
  dialog.textInviteCode = code.Label("textInviteCode", type::kFigure).ColorTags().Left().Flex();
  dialog.btnCopyCode =
      code.GlyphButton("btnCopyCode", "copy", color::kText).OnClick(dialog, &DlgSocialInviteFriend::OnBtnCopyCode);

  const Box tallies = body.Grid("Tallies", 2, 72);
  dialog.textAmountHaveInvited = Tally(tallies, "textAmountHaveInvited", "people", color::kGood);
  dialog.textHaveGetReward = Tally(tallies, "textHaveGetReward", "gem", color::kWhite);
  dialog.btnInviteFriend = body.PrimaryButton("btnInviteFriend", "TEXT_INVITE_SEND", "share")
                               .OnClick(dialog, &DlgSocialInviteFriend::OnBtnInviteFriend);

  body.Divider();
  // Holds two states of one matter: the prompt with its button for entering a code, and the note
  // that an invitation was accepted. All of them start visible, so the dialog has to hide what
  // does not apply. The fixed height keeps the layout from jumping when they change places.
  const Box inviter = body.Row("Inviter").Height(kButtonHeight);
  dialog.textEnterCodeDesc = inviter.Paragraph("textEnterCodeDesc").Left().Flex();
  dialog.btnEnterCode = inviter.SecondaryButton("btnEnterCode", "TEXT_INVITE_ENTER_CODE")
                            .Width(250)
                            .OnClick(dialog, &DlgSocialInviteFriend::OnBtnEnterCode);
  // Takes the room that the prompt and the button leave, and is cut off when the text is too long.
  dialog.textHaveAcceptInvite = inviter.Label("textHaveAcceptInvite", type::kBody).Ink(color::kGood).Cut().Flex();
}

// The parts of one offer that its caller still has to bind. They are returned together because
// every offer belongs to different fields of the dialog, so Offer cannot store them itself.
struct OfferParts {
  Widget<engine::Text> title;
  Widget<engine::Text> desc;
  Widget<engine::Button> button;
  Widget<engine::Text> label;
};

// Builds one row and leaves its texts blank. The name becomes part of the node names: "Invite"
// gives textInviteTitle and textInviteDesc, the same as the dialog's fields, so a node is easy to
// trace to its field.
OfferParts Offer(const Box& offers, const std::string& name, std::string_view picture, std::string buttonName) {
  const Box row = offers.CardRow(name).Pad(14).Gap(16);
  row.Portrait("Picture", picture, 120);
  const Box words = row.Column("Words", 2).Flex();
  const auto title = words.Label("text" + name + "Title", type::kFigure).Ink(color::kGems).Left();
  const auto desc = words.Paragraph("text" + name + "Desc", type::kSmall).Left();
  const auto button = row.Button(std::move(buttonName), look::kPrimary).Width(180).Pad({10, 0, 10, 5});
  // The label is created inside the button while the result is put together, so it moves and is
  // pressed along with it.
  return {title, desc, button, button.Label("Label", type::kName)};
}

void BuildFreeGems(Node& root) {
  auto [dialog, body] = Dialog<DlgSocialFreeHC>(root, "TEXT_SOCIAL_FREE_HC", {.width = kWideDialog});
  dialog.prefabDlgReward = PrefabAt("Dialogs/DlgSocialFollowReward");
  dialog.prefabDlgAccountSetting = PrefabAt("Dialogs/DlgAccountSetting");
  shop::AddSpotlight(body, 190, color::kGems).Picture("Gems", "shop/gems_3", 190);
  const Box offers = body.Column("Offers", kSmallGap);

  const OfferParts invite = Offer(offers, "Invite", "social/friends", "btnInvite");
  dialog.textInviteTitle = invite.title;
  dialog.textInviteDesc = invite.desc;
  // The only offer whose button text is fixed here. The other three hand their label to the
  // dialog, which can then change the wording with the state of the offer.
  invite.label.Key("TEXT_INVITE");
  // Opened by the component, so the dialog has no field or handler for this button, unlike those
  // below.
  OpensInvites(invite.button, Source::FreeDM);

  const OfferParts fanPage = Offer(offers, "Facebook", "social/fan_page", "btnFacebookFollow");
  dialog.textFacebookTitle = fanPage.title;
  dialog.textFacebookDesc = fanPage.desc;
  // OnClick gives the button back, so attaching the handler and storing the reference fit in one
  // step. The news and account offers below follow the same pattern.
  dialog.btnFacebookFollow = fanPage.button.OnClick(dialog, &DlgSocialFreeHC::OnBtnFacebookFollow);
  dialog.textBtnFBFollow = fanPage.label;

  const OfferParts news = Offer(offers, "Twitter", "social/news", "btnTwitterFollow");
  dialog.textTwitterTitle = news.title;
  dialog.textTwitterDesc = news.desc;
  dialog.btnTwitterFollow = news.button.OnClick(dialog, &DlgSocialFreeHC::OnBtnTwitterFollow);
  dialog.textBtnTwitterFollow = news.label;

  const OfferParts account = Offer(offers, "Account", "social/account", "btnAccountBind");
  dialog.textAccountTitle = account.title;
  dialog.textAccountDesc = account.desc;
  dialog.btnAccountBind = account.button.OnClick(dialog, &DlgSocialFreeHC::OnBtnAccountBind);
  dialog.textBtnAccountBind = account.label;
}

}  // namespace

// A bare button brings no look of its own, so the disc is added first as its background and the
// picture, 68 wide on a disc of 88, comes on top. The state component owns that picture and
// switches it between the usual sprite and the one for a waiting reward. The node is returned so
// that the caller can work with the whole button.
Node& AddInviteButton(const Box& column) {
  const auto button = column.BareButton("goInviteFriend", Vec2(88));
  OpensInvites(button, Source::Main);
  button.Picture("Disc", "kit/round_button", 88);
  auto& state = button.Add<UIActiveButtonSocial>();
  state.imgBtn = button.Picture("imgBtn", "", 68);
  state.sprBtnNormal = Sprite::Load("social/friends");
  state.sprBtnHaveReward = Sprite::Load("social/gift_waiting");
  return button.node();
}

void AddInviteEntry(const Box& settingsMenu) {
  // The menu entry needs no state of its own: the opener is all that is added to it.
  OpensInvites(settingsMenu.MenuButton("Invite", "person_add", "TEXT_INVITE"), Source::Setting);
}

// Builders in this code refer to each other by these paths and not by function, for instance when
// the invite dialog names the two it can open. A renamed entry has to be changed at each PrefabAt
// as well.
void ListSocialDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/DlgSocialFreeHC", BuildFreeGems},
      {"Dialogs/DlgSocialFollowReward", BuildFollowReward},
      {"Dialogs/DlgSocialInviteFriend", BuildInvite},
      {"Dialogs/DlgSocialEnterInviteCode", BuildEnterCode},
      {"Dialogs/DlgSocialGetReward", BuildInviteReward},
  });
}

}  // namespace templates
