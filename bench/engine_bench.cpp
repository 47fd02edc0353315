/*
 * Times two kinds of engine work on a virtual clock: frames in which many components each move
 * their node, and the whole life of a panel from building to destruction. Both bodies do one
 * untimed round before the measured loop and shut the world down after it, and both move time on
 * through the same Step. The median processor time of each is held against a target, and a miss
 * turns into the exit code.
 */
#include <string>

#include "engine/drawing/canvas.h"
#include "engine/drawing/image.h"
#include "engine/drawing/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/world.h"
#include "platform/clock.h"
#include "support/figures.h"

namespace {

using namespace engine;

constexpr int kMovers = 2000;
constexpr int kRows = 7;

class Mover final : public Component {
 public:
  void Update() override { node().SetPosition(node().Position() + Vec2(0.01f, 0.02f)); }
};

void Step() {
  platform::clock::Advance(1.0 / 45);
  World::Step();
}

void FrameOfMovers(benchmark::State& state) {
  for (int i = 0; i < kMovers; ++i) World::SceneRoot().AddChild("mover").Add<Mover>();
  // The first step with the new movers stays outside the loop, so that only later frames count.
  Step();
  for (auto _ : state) Step();
  // Google Benchmark calls the body again for each repetition, and movers left over would add to
  // the next 2,000.
  World::Shutdown();
}

/// Thirty widgets: a panel, its title, and seven rows that each hold an icon, a wrapped label and a button.
void BuildPanel(Node& panel) {
  panel.SetSize({640, 0}).Add<Image>().raycastTarget = true;
  panel.Add<Column>(12).SetPadding(Insets::All(24)).SetFit(Layout::Fit::Height);
  panel.AddChild("title").Add<Text>("Welcome back", 44);
  for (int i = 0; i < kRows; ++i) {
    Node& row = panel.AddChild("row");
    row.Add<Image>();
    row.Add<Row>(16).SetPadding(Insets::All(8));
    LayoutItem::Of(row.AddChild("icon").Add<Image>().node()).SetSize({64, 64});
    Text& label = row.AddChild("label").Add<Text>("Your ship flew on while you were away, row " + std::to_string(i));
    LayoutItem::Of(label.SetWrap().node()).SetFlex(1);
    Node& button = row.AddChild("button").Add<Text>("Collect").node();
    LayoutItem::Of(button).SetMinWidth(160).SetMinHeight(80);
    button.Add<Button>().onClick.Add([&panel] { panel.Destroy(); });
  }
}

void LifeOfAPanel(benchmark::State& state) {
  Node& canvas = World::SceneRoot().AddChild("Canvas").Add<Canvas>().node();
  const auto live = [&] {
    Node& panel = canvas.AddChild("panel", BuildPanel);
    Step();
    // Each button is at least 80 high, so seven rows need 560 or more. A lower panel means that
    // the layout work was not timed.
    if (panel.Size().y < kRows * 80) state.SkipWithError("The panel was not laid out");
    panel.Destroy();
    Step();
  };
  live();
  for (auto _ : state) live();
  World::Shutdown();
}

}  // namespace

int main() {
  platform::clock::UseVirtual(platform::clock::UtcNow());
  bench::Figures figures("Engine, without drawing");
  figures.AtMost("A frame in which 2,000 components each move their node", bench::MicrosPerIteration(FrameOfMovers), 40,
                 "µs");
  figures.AtMost("Building, laying out and destroying 30 widgets", bench::MicrosPerIteration(LifeOfAPanel), 100, "µs");
  return figures.ExitCode();
}
