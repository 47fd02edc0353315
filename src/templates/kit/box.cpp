/*
 * Implements the builder that the templates use to put together nodes, layouts, texts and images.
 * A Builder has two nodes: new children go into the inner one, while size and place are set on the
 * outer one. For simple elements both are the same; a list or a progress bar tells them apart, or
 * names a component on yet another node, so that one chain of calls still reaches the right part.
 * The larger elements are made of the smaller ones, down to Group, which adds the bare child.
 */
#include "templates/kit/box.h"

#include "framework/l10n_text.h"
#include "templates/kit/motion.h"

namespace kit {
namespace {

using engine::Image;
using engine::Text;

constexpr float kCardPadding = 14;
// A label of size 30 may shrink to 21 before its text no longer fits.
constexpr float kSmallestShrink = 0.7f;

Image& AddPicture(Node& node, std::string_view sprite) {
  return node.Add<Image>(engine::Sprite::Load(sprite), Image::Mode::KeepAspect);
}

}  // namespace

void SetSurface(Image& image, Surface surface) {
  image.sprite = engine::Sprite::Load(surface.sprite);
  image.mode = Image::Mode::Sliced;
  image.border = Insets::All(surface.border);
  image.color = surface.tint;
}

void Localise(Text& label, std::string key) { label.node().Add<Tarnwell::L10NText>().key = std::move(key); }

// Only for a builder whose inner node already is a row or a column.
engine::LinearLayout& Builder::Line() const { return *engine::Ref(inner_->Get<engine::LinearLayout>()); }

// A node that is pinned or docked must not also be placed by its parent's layout. Where the parent
// has none, there is nothing to leave.
void Builder::LeaveLayout() const {
  if (outer_->Parent()->Get<engine::Layout>()) Item().SetIgnored();
}

// The size is stored twice: in the node, for when it stands free, and in its layout item, for when
// a layout asks. Axis 0 is the width, any other the height; the other axis keeps its value.
void Builder::SetFixedSize(int axis, float size) const {
  Vec2 delta = outer_->SizeDelta();
  delta[axis] = size;
  outer_->SetSizeDelta(delta);
  if (axis == 0) {
    Item().SetWidth(size);
  } else {
    Item().SetHeight(size);
  }
}

Box Builder::Group(std::string name) const { return Box(inner_->AddChild(std::move(name))); }

Box Builder::Row(std::string name, float gap) const { return Group(std::move(name)).AsRow(gap); }

Box Builder::Column(std::string name, float gap) const { return Group(std::move(name)).AsColumn(gap); }

Box Builder::Grid(std::string name, int columns, float cellHeight, float gap) const {
  const Box grid = Group(std::move(name));
  grid->Add<engine::Grid>(columns, Vec2(0, cellHeight), Vec2(gap));
  return grid;
}

Box Builder::CardRow(std::string name) const { return Row(std::move(name), 16).On(surface::kCard).Pad(kCardPadding); }

Box Builder::Card(std::string name) const {
  return Column(std::move(name), kSmallGap).On(surface::kCard).Pad(kCardPadding);
}

Box Builder::Spacer() const { return Group("Spacer").Flex(); }

Box Builder::Divider() const { return Box(Fill("Divider", color::kEdge.WithAlpha(0.5f)).Height(2).node()); }

Widget<engine::ScrollView> Builder::List(std::string name, float gap, int columns) const {
  auto& view = engine::ScrollView::AddTo(*Group(std::move(name)));
  // The content gets exactly one layout: a grid from two columns up, otherwise a plain column.
  if (columns > 1) {
    view.Content().Add<engine::Grid>(columns, Vec2(0), Vec2(gap));
  } else {
    view.Content().Add<engine::Column>(gap);
  }
  // Children added to the result go into the scrolled content, while Flex and other sizing act on
  // the view around it.
  return Widget(view, view.node(), view.Content()).Flex();
}

Box Builder::Include(std::string name, const engine::Prefab& prefab) const {
  const Box box = Group(std::move(name));
  prefab.BuildOn(*box);
  return box;
}

Widget<Text> Builder::Label(std::string name, TextStyle style) const {
  Text& label = Group(std::move(name))->Add<Text>("", style.size);
  label.SetBold(style.bold).SetShrinkToFit(style.size * kSmallestShrink);
  label.color = style.ink;
  // Labels and glyphs carry this tag and plain pictures don't, so code that looks for it can
  // recolour a text with its icon and leave artwork alone.
  label.node().tag = kInkTag;
  return Widget<Text>(label);
}

Widget<Text> Builder::Paragraph(std::string name, TextStyle style) const {
  const auto paragraph = Label(std::move(name), style).Wrap();
  paragraph->SetLineSpacing(1.12f);
  return paragraph;
}

Widget<Text> Builder::Caption(std::string key, TextStyle style) const {
  return Label("Caption", style).Key(std::move(key));
}

Widget<Image> Builder::Picture(std::string name, std::string_view sprite, float size) const {
  return Widget<Image>(AddPicture(*Group(std::move(name)), sprite)).Size(size, size).AlignSelf(Align::Center);
}

Widget<Image> Builder::Glyph(std::string_view icon, float size, Color ink) const {
  const auto glyph = Picture("Glyph", "icons/" + std::string(icon), size).Ink(ink);
  glyph.node().tag = kInkTag;
  return glyph;
}

Box Builder::Emblem(std::string_view icon, Color ink) const {
  const Box emblem = Group("Emblem").Height(150);
  emblem.Picture("Glow", "effects/glow", 300).Ink(ink.WithAlpha(0.35f));
  emblem.Picture("Disc", "kit/disc", 140).Ink(color::kWell);
  emblem.Picture("Ring", "kit/ring", 140).Ink(ink.WithAlpha(0.6f));
  emblem.Glyph(icon, 78, ink);
  return emblem;
}

Widget<Image> Builder::Portrait(std::string name, std::string_view sprite, float size) const {
  const Box tile = Group("Portrait").On(surface::kWell).Size(size, size).AlignSelf(Align::Center);
  // The inset is 8 % on each side: a portrait of 100 shows a picture of 84.
  Image& picture = AddPicture(*tile.Group(std::move(name)).Stretch(Insets::All(size * 0.08f)), sprite);
  // Gives the picture as the component but the tile as the node, so that later sizing moves the
  // frame and the picture follows.
  return {picture, *tile, *tile};
}

Widget<Image> Builder::Panel(std::string name, Surface surface) const {
  Image& image = Group(std::move(name)).Add<Image>();
  SetSurface(image, surface);
  return Widget<Image>(image);
}

Widget<Image> Builder::Fill(std::string name, Color ink) const {
  return Widget<Image>(Group(std::move(name))->Add<Image>(ink));
}

Box Builder::Shade(Color ink, float height, Vec2 edge) const {
  const Box shade = Group("Shade");
  const auto fade = shade.Fill("Fade", ink).Stretch();
  fade->sprite = engine::Sprite::Load("kit/shade");
  // Only kTop docks at the top; every other edge ends up at the bottom.
  if (edge == anchor::kTop) return shade.DockTop(height);
  // The picture is turned over by a negative scale on the fade alone, so that children of the
  // shade itself stay upright.
  fade.node().SetScale({1, -1});
  return shade.DockBottom(height);
}

Widget<Image> Builder::ProgressBar(std::string name, Color ink, float height) const {
  const auto track = Panel("Track", surface::kBar.Tinted(color::kSky)).Height(height);
  const auto fill = track.Panel(std::move(name), surface::kBar.Tinted(ink)).Stretch();
  // Scales the sliced ends so that two borders just fill the height, which keeps the ends round.
  // With a border of 8 and a height of 8 the scale is 0.5, and the ends are 4 each.
  track->spriteScale = fill->spriteScale = height / (2 * surface::kBar.border);
  // Starts empty, until the owner sets the amount through the returned image.
  fill->fillAmount = 0;
  // The component is the fill, but size and place go to the track, which the fill is stretched
  // over.
  return {*fill, track.node(), track.node()};
}

Widget<Image> Builder::Spinner(float size) const {
  const auto spinner = Picture("Spinner", "kit/spinner", size).Ink(color::kSpeed);
  Spin(spinner.node(), -0.9f);
  return spinner;
}

Widget<Text> Builder::Amount(std::string name, std::string_view sprite, TextStyle style) const {
  const Box row = Row("Amount", 8).Justify(Align::Center);
  row.Picture("Icon", sprite, style.size * 1.2f);
  // The caller writes to the label, yet places the whole row, icon included.
  return {*row.Label(std::move(name), style), *row, *row};
}

Widget<Text> Builder::StatRow(std::string name, std::string_view sprite, std::string key) const {
  const Box row = Row("Stat", 16).On(surface::kWell).Pad(Insets::Axes(24, 8)).MinHeight(78);
  if (!sprite.empty()) row.Picture("Icon", sprite, 46);
  // Flex takes the spare width, which pushes the figure to the right end of the row.
  row.Caption(std::move(key)).Left().Flex();
  return {*row.Label(std::move(name), type::kFigure).Right(), *row, *row};
}

Widget<Text> Builder::Tag(std::string name, Color ink) const {
  const Box tag = Row("Tag", 8).On(surface::kCapsule.Tinted(ink.WithAlpha(0.2f))).Pad(Insets::Axes(18, 0));
  // The tag is mere decoration, so it must not catch taps meant for what lies behind it.
  tag.Height(40).Justify(Align::Center).AlignSelf(Align::Center)->graphic()->raycastTarget = false;
  return {*tag.Label(std::move(name), type::kSmallBold).Ink(ink), *tag, *tag};
}

}  // namespace kit
