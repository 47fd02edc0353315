#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/prefab.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "templates/kit/theme.h"

namespace kit {

namespace anchor = engine::anchor;
using engine::Align;
using engine::Node;

template <class T>
class Widget;

/// A widget that is only a place for others.
using Box = Widget<Node>;

struct PriceButtonParts;

/// The words in which templates are written. Each adds a widget inside this one and returns it; `name` names its node,
/// after the field that will hold it, and a `key` is a row of the texts table.
///
/// In a row, column or grid a widget is placed by the layout, unless it is pinned, docked or stretched.
class Builder {
 public:
  /// The outermost node of the widget.
  Node& node() const { return *outer_; }

  /// The node that its children go into: a list's content, a button's face.
  Node& Content() const { return *inner_; }

  // Places.

  Box Group(std::string name = "Group") const;
  Box Row(std::string name = "Row", float gap = kGap) const;
  Box Column(std::string name = "Column", float gap = kGap) const;
  Box Grid(std::string name, int columns, float cellHeight = 0, float gap = kSmallGap) const;
  /// A padded row or column on a card.
  Box CardRow(std::string name = "Card") const;
  Box Card(std::string name = "Card") const;
  /// Takes the room that a row or column has to spare.
  Box Spacer() const;
  Box Divider() const;
  /// A column that scrolls, or with `columns` a grid. It takes the height that its own column leaves.
  Widget<engine::ScrollView> List(std::string name, float gap = kSmallGap, int columns = 1) const;
  /// Builds another template in a new child.
  Box Include(std::string name, const engine::Prefab& prefab) const;

  // Texts. They are centred, and shrink a little when they do not fit.

  Widget<engine::Text> Label(std::string name, TextStyle style = type::kBody) const;
  /// A label that wraps.
  Widget<engine::Text> Paragraph(std::string name, TextStyle style = type::kNote) const;
  /// A label that shows a fixed text and follows the language.
  Widget<engine::Text> Caption(std::string key, TextStyle style = type::kNote) const;

  // Pictures.

  /// Keeps its proportions within a square of that size. The sprite may be left for the behaviour to set.
  Widget<engine::Image> Picture(std::string name, std::string_view sprite, float size) const;
  /// A white picture from "icons/", tinted. On a button it takes the button's ink.
  Widget<engine::Image> Glyph(std::string_view icon, float size, Color ink = color::kText) const;
  /// A large glowing glyph, to head a dialog that has no picture of its own.
  Box Emblem(std::string_view icon, Color ink) const;
  /// A picture on a dark tile of that size.
  Widget<engine::Image> Portrait(std::string name, std::string_view sprite, float size) const;
  Widget<engine::Image> Panel(std::string name, Surface surface) const;
  Widget<engine::Image> Fill(std::string name, Color ink) const;
  /// A colour that fades away from the top or the bottom edge, to set off what lies on it.
  Box Shade(Color ink, float height, Vec2 edge) const;
  /// Gives the bar's fill, whose `fillAmount` is the progress.
  Widget<engine::Image> ProgressBar(std::string name, Color ink = color::kReward, float height = 14) const;
  Widget<engine::Image> Spinner(float size) const;

  // Figures. Each gives its label.

  /// A full-colour icon and a number.
  Widget<engine::Text> Amount(std::string name, std::string_view sprite, TextStyle style = type::kName) const;
  /// A well with an icon (which may be empty), what is counted, and the figure at the right.
  Widget<engine::Text> StatRow(std::string name, std::string_view sprite, std::string key) const;
  /// A short word on a coloured capsule.
  Widget<engine::Text> Tag(std::string name, Color ink) const;

  // Buttons. They sink and click when pressed, and turn to slate when they are not interactable.

  /// A button with an empty face, which is a centred row.
  Widget<engine::Button> Button(std::string name, ButtonLook look) const;
  /// The same with a text, and a glyph before it if one is named.
  Widget<engine::Button> Button(std::string name, ButtonLook look, std::string key, std::string_view icon = {}) const;
  Widget<engine::Button> PrimaryButton(std::string name, std::string key, std::string_view icon = {}) const;
  Widget<engine::Button> SecondaryButton(std::string name, std::string key, std::string_view icon = {}) const;
  /// A small line above a currency's icon and a price.
  PriceButtonParts PriceButton(std::string name, std::string_view currencySprite,
                               ButtonLook look = look::kPrimary) const;
  /// A glyph on a dark disc.
  Widget<engine::Button> RoundButton(std::string name, std::string_view icon, Color ink = color::kText) const;
  /// A glyph alone.
  Widget<engine::Button> GlyphButton(std::string name, std::string_view icon, Color ink = color::kMuted) const;
  /// A card that can be pressed, with an empty row on it.
  Widget<engine::Button> CardButton(std::string name) const;
  /// A line of a menu: a glyph, a text and an arrow on a card.
  Widget<engine::Button> MenuButton(std::string name, std::string_view icon, std::string key) const;
  /// A button of that size with no look of its own, whose content dips when pressed.
  Widget<engine::Button> BareButton(std::string name, Vec2 size) const;

  // Other controls.

  Widget<engine::Toggle> Switch(std::string name) const;
  /// One of a row of choices. Those of one parent exclude each other. Give it a caption, or put a label inside.
  Widget<engine::Toggle> Segment(std::string name, std::string key = {}) const;
  Widget<engine::InputField> Input(std::string name, std::string placeholderKey, size_t characterLimit = 0) const;
  Widget<engine::InputField> TextArea(std::string name, std::string placeholderKey, size_t characterLimit) const;
  Widget<engine::Dropdown> Dropdown(std::string name) const;

 protected:
  Builder(Node& outer, Node& inner) : outer_(&outer), inner_(&inner) {}

  engine::LayoutItem& Item() const { return engine::LayoutItem::Of(*outer_); }
  engine::LinearLayout& Line() const;
  void LeaveLayout() const;
  void SetFixedSize(int axis, float size) const;

 private:
  Node* outer_;
  Node* inner_;
};

/// Nodes with this tag take the ink of the button or segment that they are on.
inline constexpr std::string_view kInkTag = "Ink";

void SetSurface(engine::Image& image, Surface surface);
void Localise(engine::Text& label, std::string key);
void OpenOnClick(engine::Button& button, engine::Prefab dialog);

/// Makes a control click, and dips `face` while it is pressed.
void MakeTactile(engine::Control& control, Node& face);

/// A widget whose main component is a T. It converts to what a behaviour's field holds: a Ref to the component, or to
/// the outermost node. The methods adjust it and can be chained.
template <class T>
class Widget : public Builder {
 public:
  explicit Widget(Node& node) requires std::same_as<T, Node> : Builder(node, node), part_(&node) {}
  explicit Widget(T& part) requires(!std::same_as<T, Node>) : Builder(part.node(), part.node()), part_(&part) {}
  Widget(T& part, Node& outer, Node& inner) : Builder(outer, inner), part_(&part) {}

  T* operator->() const { return part_; }
  T& operator*() const { return *part_; }
  operator engine::Ref<Node>() const { return node(); }
  operator engine::Ref<T>() const requires(!std::same_as<T, Node>) { return part_; }

  /// Adds a behaviour to the node of the main component.
  template <class Behaviour>
  Behaviour& Add() const {
    if constexpr (std::same_as<T, Node>) {
      return part_->template Add<Behaviour>();
    } else {
      return part_->node().template Add<Behaviour>();
    }
  }

  // Size and place.

  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget Width(float width) const { return SetFixedSize(0, width), *this; }
  Widget Height(float height) const { return SetFixedSize(1, height), *this; }
  Widget MinHeight(float height) const { return Item().SetMinHeight(height), *this; }
  Widget MaxHeight(float height) const { return Item().SetMaxHeight(height), *this; }
  Widget MaxWidth(float width) const { return Item().SetMaxWidth(width), *this; }
  /// Shares the spare room of its row or column.
  Widget Flex(float weight = 1) const { return Item().SetFlex(weight), *this; }
  Widget AlignSelf(Align align) const { return Item().SetAlign(align), *this; }
  Widget Pin(Vec2 point, Vec2 position = {0, 0}) const { return LeaveLayout(), node().Pin(point, position), *this; }
  Widget Stretch(Insets insets = {}) const { return LeaveLayout(), node().Stretch(insets), *this; }
  Widget DockTop(float height, float gap = 0, float sides = 0) const {
    return LeaveLayout(), node().DockTop(height, gap, sides), *this;
  }
  Widget DockBottom(float height, float gap = 0, float sides = 0) const {
    return LeaveLayout(), node().DockBottom(height, gap, sides), *this;
  }
  Widget Hidden() const { return node().SetActive(false), *this; }

  // What is inside.

  /// Makes a bare node, such as the root of a cell, lay out its children.
  Widget AsRow(float gap = kGap) const { return Content().template Add<engine::Row>(gap), *this; }
  Widget AsColumn(float gap = kGap) const { return Content().template Add<engine::Column>(gap), *this; }
  Widget Pad(Insets padding) const { return Content().template Get<engine::Layout>()->SetPadding(padding), *this; }
  Widget Pad(float padding) const { return Pad(Insets::All(padding)); }
  Widget Gap(float gap) const { return Line().SetSpacing(gap), *this; }
  Widget Justify(Align along) const { return Line().SetJustify(along), *this; }
  Widget AlignItems(Align across) const { return Line().SetAlign(across), *this; }
  /// For a row or column that no layout places: it takes its content's size.
  Widget Hug(engine::Layout::Fit fit = engine::Layout::Fit::Both) const { return Line().SetFit(fit), *this; }
  /// Gives a node that has no picture yet a background, which stops touches.
  Widget On(Surface surface) const {
    auto& image = Content().template Add<engine::Image>();
    SetSurface(image, surface);
    image.raycastTarget = true;
    return *this;
  }

  // For labels and pictures.

  Widget Ink(Color ink) const { return part_->color = ink, part_->node().tag.clear(), *this; }

  // For labels.

  Widget Key(std::string key) const { return Localise(*part_, std::move(key)), *this; }
  /// A text that is the same in every language.
  Widget Literal(std::string_view text) const { return part_->SetText(text), *this; }
  Widget Left() const { return part_->SetAlignment(engine::HorizontalAlign::Left), *this; }
  Widget Right() const { return part_->SetAlignment(engine::HorizontalAlign::Right), *this; }
  Widget Wrap() const { return part_->SetWrap(), *this; }
  Widget Bold() const { return part_->SetBold(), *this; }
  /// For what a player wrote, which can be of any length: it ends in "…" where it does not fit.
  Widget Cut() const { return part_->SetEllipsis(), *this; }
  Widget ColorTags() const { return part_->SetColorTags(), *this; }
  /// For a label that stands on the scene.
  Widget Shadowed() const { return part_->SetShadow(color::kSky.WithAlpha(0.8f)), *this; }

  // For buttons.

  template <class Owner, class Handler, class... Args>
  Widget OnClick(Owner& owner, Handler handler, Args... args) const {
    part_->onClick.Add(owner, [&owner, handler, args...] { std::invoke(handler, owner, args...); });
    return *this;
  }
  /// Opens the dialog that is listed under that path.
  Widget Opens(std::string_view path) const { return OpenOnClick(*part_, engine::PrefabAt(path)), *this; }

  // For toggles, input fields and dropdowns. The handler may take the new value.

  template <class Owner, class Handler>
  Widget OnChange(Owner& owner, Handler handler) const {
    part_->onValueChanged.Add(owner, [&owner, handler](const auto& value) {
      if constexpr (std::invocable<Handler, Owner&>) {
        std::invoke(handler, owner);
      } else {
        std::invoke(handler, owner, value);
      }
    });
    return *this;
  }

 private:
  T* part_;
};

struct PriceButtonParts {
  Widget<engine::Button> button;
  Widget<engine::Text> caption;
  Widget<engine::Image> icon;
  Widget<engine::Text> price;
};

}  // namespace kit
