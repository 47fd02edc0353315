// The dialogs of sharing, feedback, rating and promoted apps.

#include "services/feedback/feedback.h"
#include "services/promotion/promotion_screens.h"
#include "services/rating/rate_manager.h"
#include "services/share/screenshot.h"
#include "services/share/share_sheet.h"
#include "templates/kit/kit.h"
#include "templates/shop/shop_parts.h"
#include "templates/tables.h"
#include "ui/settings/dlg_orvalis_rate_us.h"

namespace templates {
namespace {

using namespace kit;

// Counts the stars of the plea alone. The star rating dialog has five separate image fields and
// does not read this, so changing it there takes new fields as well.
constexpr int kStarCount = 5;

// Name, message, link and path get no text here; their widgets are stored in the sheet's fields,
// through which it can fill them.
void BuildShareSheet(Node& root) {
  auto [sheet, body] = Dialog<ShareSheet>(root, "TEXT_SHARE");
  const Box post = body.Card("Post").Gap(kSmallGap);
  const Box sender = post.Row("Sender", 14);
  sender.Picture("Icon", "icons/app", 60);
  sheet.textName = sender.Label("textName", type::kFigure).Left().Flex();
  sheet.textMessage = post.Paragraph("textMessage", type::kBody).Left();
  sheet.textLink = post.Paragraph("textLink", type::kSmallBold).Ink(color::kSpeed).Left();

  // Frame, caption and path share this one column, so switching off goPicture removes the whole
  // block and its gap together.
  const Box picture = body.Column("goPicture", kSmallGap);
  sheet.goPicture = picture;
  sheet.imgPicture =
      picture.Group("Frame").On(surface::kWell).Height(320).Picture("imgPicture", "", 0).Stretch(Insets::All(12));
  picture.Caption("TEXT_SHARE_PICTURE_AT", type::kSmallBold);
  sheet.textPath = picture.Paragraph("textPath", type::kSmall);
  body.PrimaryButton("OnBtnCopy", "TEXT_SHARE_COPY", "copy").OnClick(sheet, &ShareSheet::OnBtnCopy);
}

void BuildScreenshotPreview(Node& root) {
  // The stock close button is turned off because closing has to run the preview's own OnBtnClose,
  // which the button below is bound to.
  auto [preview, body] = Dialog<CanvasScreenshot>(root, "TEXT_PHOTO_TITLE", {.height = 1140, .closeButton = false});
  body.GlyphButton("OnBtnClose", "close")
      .Pin(anchor::kTopRight, {-10, -10})
      .OnClick(preview, &CanvasScreenshot::OnBtnClose);
  // The dialog's height is fixed at 1140, and the frame takes whatever the title and the buttons
  // leave of it.
  const Box frame = body.Group("Frame").On(surface::kWell).Flex();
  preview.imgScreenshot = frame.Picture("imgScreenshot", "", 0).Stretch(Insets::All(14));
  const Box buttons = body.Row("Buttons");
  buttons.SecondaryButton("OnBtnDownload", "TEXT_PHOTO_SAVE", "download")
      .Flex()
      .OnClick(preview, &CanvasScreenshot::OnBtnDownload);
  buttons.PrimaryButton("OnBtnShare", "TEXT_SHARE", "share").Flex().OnClick(preview, &CanvasScreenshot::OnBtnShare);
}

// The two inputs are stored in the dialog's fields, but the button is bound to no handler here.
// Its name is all that this template gives other code to find it by, so keep the name.
void BuildFeedback(Node& root) {
  auto [dialog, body] = Dialog<Tarnwell::FeedbackDialog>(root, "TEXT_FEEDBACK_TITLE");
  body.Emblem("mail", color::kSpeed);
  dialog.fbContent = body.TextArea("fbContent", "TEXT_FEEDBACK_CONTENT", 1000);
  dialog.contactInfo = body.Input("contactInfo", "TEXT_FEEDBACK_CONTACT", 100);
  body.PrimaryButton("ButtonConfirm", "TEXT_FEEDBACK_SEND", "send");
}

// A centred icon of 170 in a spotlight of 220 leaves 25 on each side, so a bob of 5 either way
// stays well within it.
void AddAppIcon(const Box& body) {
  Bob(shop::AddSpotlight(body, 220, color::kReward).Picture("Icon", "icons/app", 170).node(), {0, 5});
}

/// The game's icon over a row of stars, and the plea, which it returns.
Widget<engine::Text> AddPlea(const Box& body) {
  AddAppIcon(body);
  const Box stars = body.Row("Stars", kSmallGap).Justify(Align::Center);
  // These stars are plain glyphs without buttons; the ones that can be tapped are built in
  // BuildStarRating.
  for (int star = 0; star < kStarCount; ++star) stars.Glyph("star", 60, color::kReward);
  return body.Paragraph("textRate", type::kBody).Key("TEXT_RATE_PLEA");
}

// With no close button and no closing by an outside tap, the two answers are the ways out that the
// player is offered. Neither is bound here, so their names matter.
void BuildLikeGame(Node& root) {
  auto [dialog, body] = Dialog<Tarnwell::Dialog>(root, "TEXT_LIKE_TITLE", {.closeButton = false});
  // It is asked only once, and often in the middle of a flurry of taps.
  dialog.touchOutsideClose = false;
  AddAppIcon(body);
  body.Paragraph("TextContent", type::kBody).Key("TEXT_LIKE_QUESTION");
  const Box buttons = body.Row("Buttons");
  buttons.SecondaryButton("ButtonCancel", "TEXT_LIKE_NO").Flex();
  buttons.PrimaryButton("ButtonConfirm", "TEXT_LIKE_YES", "heart").Flex();
}

// Uses the plain dialog type, which has no field for the plea, so the returned text is dropped and
// keeps its fixed key.
void BuildRateGame(Node& root) {
  const Box body = Dialog<Tarnwell::Dialog>(root, "TEXT_RATE_US", {.closeButton = false}).body;
  AddPlea(body);
  const Box buttons = body.Row("Buttons");
  buttons.SecondaryButton("ButtonCancel", "TEXT_RATE_LATER").Flex();
  buttons.PrimaryButton("ButtonConfirm", "TEXT_RATE_GO").Flex();
}

// Looks like BuildRateGame but serves a dialog class of its own: that class gets hold of the
// plea's text, and both buttons call its methods directly.
void BuildTimedRatePrompt(Node& root) {
  using Tarnwell::DlgRateUs;
  auto [dialog, body] = Dialog<DlgRateUs>(root, "TEXT_RATE_US");
  dialog.textRate = AddPlea(body);
  const Box buttons = body.Row("Buttons");
  buttons.SecondaryButton("OnBtnRemindLater", "TEXT_RATE_LATER").Flex().OnClick(dialog, &DlgRateUs::OnBtnRemindLater);
  buttons.PrimaryButton("OnBtnGo", "TEXT_RATE_GO").Flex().OnClick(dialog, &DlgRateUs::OnBtnGo);
}

void BuildStarRating(Node& root) {
  auto [dialog, body] = Dialog<DlgOrvalisRateUs>(root, "TEXT_RATE_US");
  // Marks the dialog as opened from the settings, where the "Rate" entry of AddSettingsEntries
  // leads to it.
  dialog.source = DlgOrvalisRateUs::Source::Setting;
  AddAppIcon(body);
  body.Paragraph("Question", type::kBody).Key("TEXT_RATE_STARS");

  const Box stars = body.Row("Stars", 6).Justify(Align::Center);
  int count = 0;
  // The order of this list decides the rating. The third pass raises the count to 3, names the
  // button "OnBtnStar3", passes 3 to OnBtnStar and stores the lit picture in imgStar3.
  for (auto* field : {&dialog.imgStar1, &dialog.imgStar2, &dialog.imgStar3, &dialog.imgStar4, &dialog.imgStar5}) {
    const std::string number = std::to_string(++count);
    const auto star =
        stars.BareButton("OnBtnStar" + number, {96, 96}).OnClick(dialog, &DlgOrvalisRateUs::OnBtnStar, count);
    // Two stars lie on the same spot: this dull one stays visible, and the gold one over it starts
    // disabled, so the dialog opens with no star lit.
    star.Picture("Empty", "icons/star", 86).Ink(color::kEdge);
    *field = star.Picture("imgStar" + number, "icons/star", 86).Ink(color::kReward);
    (*field)->SetEnabled(false);
  }

  // The place is kept, so that the stars stay under the finger when a button appears.
  const Box answer = body.Group("Answer").Height(kButtonHeight);
  // The hint is not handed to the dialog, so nothing there hides it. Both buttons stretch over the
  // same group and cover it once one of them is shown.
  answer.Caption("TEXT_RATE_TAP_A_STAR");
  dialog.btnRate = answer.PrimaryButton("btnRate", "TEXT_RATE_GO", "star")
                       .Stretch()
                       .Hidden()
                       .OnClick(dialog, &DlgOrvalisRateUs::OnBtnRate);
  dialog.btnFeedback = answer.SecondaryButton("btnFeedback", "TEXT_RATE_TELL_US", "mail")
                           .Stretch()
                           .Hidden()
                           .OnClick(dialog, &DlgOrvalisRateUs::OnBtnFeedback);
}

/// A tile that stays empty until the app's icon has arrived.
Widget<engine::Image> AddIconTile(const Builder& parent, std::string name, float size) {
  // Disables the image and not its node, so the tile keeps its size and the layout does not jump
  // when the icon comes.
  const auto icon = parent.Portrait(std::move(name), "", size);
  icon->SetEnabled(false);
  return icon;
}

void BuildPopoutApp(Node& root) {
  auto [dialog, body] = Dialog<Tarnwell::DlgPopoutApp>(root, "");
  // Title and text come from the promoted app and may be of any length, so the title is cut at 470
  // by 60 and the text at a height of 400.
  body.Label("TextTitle", type::kTitle).Size(470, 60).AlignSelf(Align::Center).Cut();
  dialog.appIcon = AddIconTile(body, "appIcon", 220);
  body.Paragraph("TextContent", type::kBody).MaxHeight(400).Cut();
  body.PrimaryButton("ButtonConfirm", "TEXT_PROMOTE_GET", "download");
}

// The component goes on the root and the card inside it, so each copy of the prefab is one cell
// that handles its own click.
void BuildMoreGameCell(Node& root) {
  auto& cell = root.Add<Tarnwell::MoreGameCell>();
  const auto card = Box(root).AsColumn().CardButton("OnBtnClick").OnClick(cell, &Tarnwell::MoreGameCell::OnBtnClick);
  cell.imgIcon = AddIconTile(card, "imgIcon", 116);
  // Takes the width that the icon of 116 and the glyph of 40 leave over, which gives the two texts
  // an edge to be cut at.
  const Box words = card.Column("Words", 2).Flex();
  cell.textName = words.Label("textName", type::kName).Left().Cut();
  cell.textDesc = words.Paragraph("textDesc", type::kSmall).Left().Height(60).Cut();
  card.Glyph("download", 40, color::kReward);
}

void BuildMoreGames(Node& root) {
  auto [dialog, body] = Dialog<Tarnwell::DlgMoreGames>(root, "TEXT_MORE_GAMES", {.width = kWideDialog});
  dialog.transContent = body.List("transContent").Content();
  // The cell is handed over as its build function, so it needs no path in the list of prefabs.
  dialog.prefabCell = BuildMoreGameCell;
}

}  // namespace

// Registers functions, not finished nodes, so listing the dialogs builds none of them. Services
// and buttons ask for these same paths, and a renamed path has to change on both sides.
void ListMarketingDialogs() {
  engine::RegisterPrefabs({
      {"Dialogs/ShareSheet", BuildShareSheet},
      {"Dialogs/CanvasScreenshot", BuildScreenshotPreview},
      {"Dialogs/FeedbackDialog", BuildFeedback},
      {"Dialogs/DlgLikeGame", BuildLikeGame},
      {"Dialogs/DlgRateGame", BuildRateGame},
      {"Dialogs/DlgRateUs", BuildTimedRatePrompt},
      {"Dialogs/DlgOrvalisRateUs", BuildStarRating},
      {"Dialogs/DlgPopoutApp", BuildPopoutApp},
      {"Dialogs/DlgMoreGames", BuildMoreGames},
  });
}

}  // namespace templates
