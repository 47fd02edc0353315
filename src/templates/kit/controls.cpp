/*
 * Builds the controls that take taps or typing, most of them from two nested nodes: an outer one
 * that carries the component and is placed by the layout, and a face inside it that holds the look
 * and the content. Sizes set on the returned widget go to the outer node, while rows, padding and
 * children go to the face. Handlers on `onStateChanged` then move, fade or repaint the face. Text
 * inputs differ: component and content share one frame, which neither dips nor clicks.
 */
#include "engine/drawing/draw_order.h"
#include "engine/tween.h"
#include "framework/efx.h"
#include "framework/ui.h"
#include "templates/kit/box.h"

namespace kit {
namespace {

using engine::Control;
using engine::Image;

constexpr float kLip = 5;
constexpr float kDisabledOpacity = 0.45f;
constexpr float kFieldHeight = 84;

// Walks the whole tree below the node, so content that was put on a button after it was made is
// coloured too. `Widget::Ink` clears the tag, and so a label or picture that was given its own
// colour keeps it here.
void PaintInk(const Node& node, Color ink) {
  if (node.tag == kInkTag && node.graphic()) node.graphic()->color = ink;
  for (const Node* child : node.Children()) PaintInk(*child, ink);
}

// The casts pick the sound component by the control's real type; a control that is neither a
// toggle nor a button gets none.
void AddClickSound(Control& control) {
  const auto click = engine::AudioClip::Load("click");
  if (dynamic_cast<engine::Toggle*>(&control)) control.node().Add<Tarnwell::EfxToggle>().audioClip = click;
  if (dynamic_cast<engine::Button*>(&control)) control.node().Add<Tarnwell::EfxButton>().audioClip = click;
}

/// A control whose face, a child that fills it, is what its children go into.
template <class T>
Widget<T> AddControl(const Builder& parent, std::string name) {
  const Box outer = parent.Column(std::move(name));
  // Only this child moves when the control is pressed, so the outer node keeps its place and size
  // in the parent's layout.
  const Box face = outer.Group("Face").Flex();
  T& control = outer.Add<T>();
  MakeTactile(control, *face);
  return {control, *outer, *face};
}

// For faces that have no second look to change to. The handler holds `face` by reference, so the
// node has to live as long as the control.
void FadeWhenDisabled(Control& control, Node& face) {
  control.onStateChanged.Add(
      [&face](Control::State state) { face.SetOpacity(state == Control::State::Disabled ? kDisabledOpacity : 1); });
}

}  // namespace

void MakeTactile(Control& control, Node& face) {
  AddClickSound(control);
  // Touches only the offset and the scale, so it can run beside the handlers that fade or repaint
  // the same face. Every state but Pressed puts the face back at rest.
  control.onStateChanged.Add([&face](Control::State state) {
    const bool pressed = state == Control::State::Pressed;
    face.SetOffset({0, pressed ? -3 : 0}).SetScale(pressed ? 0.96f : 1);
  });
}

void OpenOnClick(engine::Button& button, engine::Prefab dialog) {
  button.node().Add<OpenPrefabDlgButton>().prefabDlg = std::move(dialog);
}

Widget<engine::Button> Builder::Button(std::string name, ButtonLook look) const {
  const auto button = AddControl<engine::Button>(*this, std::move(name)).Height(kButtonHeight);
  // `AsRow` has to come first, because `Pad` looks up the layout on the face and uses it at once.
  button.AsRow(10).Justify(Align::Center).Pad({18, 0, 18, kLip});
  Image& face = button.Content().Add<Image>();
  SetSurface(face, look.face);
  button->onStateChanged.Add([&face, look, wasDisabled = std::make_shared<bool>()](Control::State state) {
    const bool disabled = state == Control::State::Disabled;
    const ButtonLook& shown = disabled ? look::kDisabled : look;
    // The surface is swapped only on the way into or out of Disabled. On a press the flag is false
    // before and after, so nothing is swapped; when the button is disabled, `exchange` gives the
    // old false and stores true, and the slate face is set. The ink is painted at every change,
    // which reaches children added since the last one.
    if (std::exchange(*wasDisabled, disabled) != disabled) SetSurface(face, shown.face);
    PaintInk(face.node(), shown.ink);
  });
  return button;
}

Widget<engine::Button> Builder::Button(std::string name, ButtonLook look, std::string key,
                                       std::string_view icon) const {
  const auto button = Button(std::move(name), look);
  if (!icon.empty()) button.Glyph(icon, 38);
  button.Caption(std::move(key), type::kButton);
  return button;
}

Widget<engine::Button> Builder::PrimaryButton(std::string name, std::string key, std::string_view icon) const {
  return Button(std::move(name), look::kPrimary, std::move(key), icon);
}

Widget<engine::Button> Builder::SecondaryButton(std::string name, std::string key, std::string_view icon) const {
  return Button(std::move(name), look::kSecondary, std::move(key), icon);
}

PriceButtonParts Builder::PriceButton(std::string name, std::string_view currencySprite, ButtonLook look) const {
  const auto button = Button(std::move(name), look).Size(190, kButtonHeight).Pad({10, 0, 10, kLip});
  const Box lines = button.Column("Lines", 2).Flex();
  const auto caption = lines.Label("Caption", type::kSmall);
  const Box row = lines.Row("Price", 8).Justify(Align::Center);
  // A braced list is evaluated from left to right, so the icon is made before the amount and comes
  // first in the row.
  return {button, caption, row.Picture("Icon", currencySprite, 32), row.Label("Amount", type::kName)};
}

Widget<engine::Button> Builder::BareButton(std::string name, Vec2 size) const {
  const auto button = AddControl<engine::Button>(*this, std::move(name)).Size(size.x, size.y);
  FadeWhenDisabled(*button, button.Content());
  return button;
}

Widget<engine::Button> Builder::RoundButton(std::string name, std::string_view icon, Color ink) const {
  const auto button = BareButton(std::move(name), Vec2(88));
  button.Picture("Disc", "kit/round_button", 88).Stretch();
  button.Glyph(icon, 48, ink);
  return button;
}

Widget<engine::Button> Builder::GlyphButton(std::string name, std::string_view icon, Color ink) const {
  const auto button = BareButton(std::move(name), Vec2(kFingerSize));
  button.Glyph(icon, 40, ink);
  return button;
}

Widget<engine::Button> Builder::CardButton(std::string name) const {
  const auto button = AddControl<engine::Button>(*this, std::move(name)).MinHeight(kFieldHeight);
  FadeWhenDisabled(*button, button.Content());
  return button.AsRow(18).On(surface::kCard).Pad(Insets::Axes(22, 12));
}

Widget<engine::Button> Builder::MenuButton(std::string name, std::string_view icon, std::string key) const {
  const auto button = CardButton(std::move(name));
  button.Glyph(icon, 42, color::kSpeed);
  button.Caption(std::move(key), type::kName).Left().Flex();
  button.Glyph("next", 28, color::kMuted);
  return button;
}

Widget<engine::Toggle> Builder::Switch(std::string name) const {
  const auto toggle = AddControl<engine::Toggle>(*this, std::move(name)).Size(96, 52);
  FadeWhenDisabled(*toggle, toggle.Content());
  toggle->shownWhenOff = toggle.Picture("Off", "kit/switch_off", 0).Stretch();
  toggle->shownWhenOn = toggle.Picture("On", "kit/switch_on", 0).Stretch();
  return toggle;
}

Widget<engine::Toggle> Builder::Segment(std::string name, std::string key) const {
  // The group lives on the parent's content node. The first segment adds it and the later ones
  // find it, so segments under one parent share a group, and those under another parent have their
  // own.
  auto* group = inner_->Get<engine::ToggleGroup>();
  if (!group) group = &inner_->Add<engine::ToggleGroup>();

  const auto segment = AddControl<engine::Toggle>(*this, std::move(name)).Height(64).Flex();
  segment.AsRow(8).Justify(Align::Center).Pad(Insets::Axes(6, 0)).On(surface::kWell);
  // Stretching takes the panel out of the row, so it covers the segment and does not push the
  // caption aside.
  segment->shownWhenOn = segment.Panel("Chosen", surface::kChosen).Stretch();
  if (!key.empty()) segment.Caption(std::move(key), type::kSmallBold);
  group->Add(*segment);

  // The chosen one stays bright even where it takes no taps.
  const auto paint = [toggle = &*segment, &face = segment.Content()](auto) {
    PaintInk(face, toggle->IsOn() ? color::kText : color::kMuted);
    // The opacity drops to 0.45 only for a segment that is both unchosen and not interactable.
    // `FadeWhenDisabled` would dim the chosen one as well.
    face.SetOpacity(toggle->IsOn() || toggle->Interactable() ? 1 : kDisabledOpacity);
  };
  // The look depends on both the value and the state, so a change of either repaints it. The
  // `auto` parameter lets one lambda take both kinds of argument.
  segment->onValueChanged.Add(paint);
  segment->onStateChanged.Add(paint);
  return segment;
}

Widget<engine::InputField> Builder::Input(std::string name, std::string placeholderKey, size_t characterLimit) const {
  const Box frame = Group(std::move(name)).On(surface::kField).Height(kFieldHeight);
  auto& field = frame.Add<engine::InputField>();
  field.characterLimit = characterLimit;
  FadeWhenDisabled(field, *frame);

  const auto focus = frame.Panel("Focus", surface::kOutline.Tinted(color::kSpeed)).Stretch().Hidden();
  focus->spriteScale = 0.8f;
  field.onFocusChanged.Add([&ring = focus.node()](bool focused) { ring.SetActive(focused); });

  const Box viewport = frame.Group("Viewport").Stretch(Insets::Axes(22, 14));
  viewport.Add<engine::RectMask>();
  field.selection = viewport.Fill("Selection", color::kSpeed.WithAlpha(0.3f));
  const auto placeholder = viewport.Label("Placeholder").Ink(color::kMuted.WithAlpha(0.7f)).Left().Stretch();
  if (!placeholderKey.empty()) placeholder.Key(std::move(placeholderKey));
  field.placeholder = placeholder;
  field.label = viewport.Label("Text").Left();
  field.label->SetShrinkToFit(0);
  field.caret = viewport.Fill("Caret", color::kSpeed).Size(3, 34);
  // Made from the field alone, the widget has the frame as both its outer and its inner node. A
  // later `Height`, as in `TextArea`, therefore replaces the 84 set above.
  return Widget<engine::InputField>(field);
}

Widget<engine::InputField> Builder::TextArea(std::string name, std::string placeholderKey,
                                             size_t characterLimit) const {
  const auto area = Input(std::move(name), std::move(placeholderKey), characterLimit).Height(200);
  area->multiLine = true;
  area->placeholder->Get<engine::Text>()->SetWrap().SetAlignment(engine::HorizontalAlign::Left,
                                                                 engine::VerticalAlign::Top);
  return area;
}

Widget<engine::Dropdown> Builder::Dropdown(std::string name) const {
  const auto dropdown = AddControl<engine::Dropdown>(*this, std::move(name)).Height(kFieldHeight);
  dropdown.AsRow(kSmallGap).On(surface::kField).Pad(Insets::Axes(22, 0));
  dropdown->caption = dropdown.Label("Chosen").Left().Cut().Flex();
  dropdown.Glyph("chevron_down", 32, color::kMuted);
  dropdown->dressList = [](Node& list) { Box(list).On(surface::kEdgedCard); };
  // The text is shown as it comes and is not looked up as a key. Its side inset of 22 is the same
  // as the padding of the closed field.
  dropdown->dressOption = [](Node& row, const std::string& text, bool chosen) {
    const auto label = Box(row).Label("Text").Literal(text).Left().Cut().Stretch(Insets::Axes(22, 0));
    if (chosen) label.Ink(color::kReward).Bold();
  };
  return dropdown;
}

}  // namespace kit
