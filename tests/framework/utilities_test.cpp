/*
 * Covers four separate helpers: the state machine, the square board, the id counters and the saved
 * player record. The state machine tests write host calls and listener calls into one list, so
 * that their order can be compared as a whole. Frames are run by hand where a result depends on
 * time or on a component's first frame.
 */
#include "engine/frames.h"
#include "framework/fsm.h"
#include "framework/id_manager.h"
#include "framework/player.h"
#include "framework/square_board.h"

namespace Tarnwell {
namespace {

using testing::ElementsAre;
using Utilities = WorldTest;

// Offers its methods under a state's name plus a suffix. Idle_Exit is left out, so leaving Idle
// must work without it. The stored callbacks point back at the host, so it must stay where it was
// built.
struct RecordingHost final : FSMHost {
  RecordingHost() {
    for (const char* method : {"Idle_Enter", "Idle_Update", "Fly_Enter", "Fly_Update", "Fly_Exit"}) {
      AddMethod(method, [this, method] { calls.push_back(method); });
    }
  }

  std::vector<std::string> calls;
};

TEST_F(Utilities, AStateMachineCallsItsHostAndItsListenersInOrder) {
  RecordingHost host;
  FSM machine(host, "Idle");
  machine.addStates({"Fly"});
  machine.OnStateExit.Add([&](const FSMState& state) { host.calls.push_back("left " + state.name); });
  machine.OnStateChanged.Add(
      [&](const FSMState* from, const FSMState& to) { host.calls.push_back(from->name + " to " + to.name); });
  // The first update only enters the starting state; the second one runs Idle_Update.
  machine.updateState();
  machine.updateState();
  Frame();
  machine.ChangeState("Fly", 7);
  // Changing to the current state is ignored, so the parameter stays 7 and Fly is not entered
  // again. An unknown name throws and leaves the state as it is.
  machine.ChangeState("Fly", 8);
  Frame(0.25);
  EXPECT_THROW(machine.ChangeState("Land"), std::invalid_argument);
  EXPECT_EQ(std::any_cast<int>(machine.currentState()->parameter), 7);
  EXPECT_NEAR(machine.currentState()->runningTime(), 0.25, 1e-6);
  machine.Stop();
  machine.updateState();
  machine.ChangeState("Idle");
  // Nothing follows the stop, not even Fly_Exit. During a change the exit listener comes first,
  // then the host's enter method, then the change listener.
  EXPECT_THAT(host.calls, ElementsAre("Idle_Enter", "Idle_Update", "left Idle", "Fly_Enter", "Idle to Fly"));
}

TEST_F(Utilities, ANewHostTakesOverAtTheNextChange) {
  RecordingHost first, second;
  FSM machine(first, "Fly");
  machine.addState("Idle");
  machine.updateState();
  machine.SwitchHost(second);
  // The switch waits for a change of state, so this update still goes to the first host, which
  // also gets the exit. The second host begins with Idle_Enter.
  machine.updateState();
  machine.ChangeState("Idle");
  EXPECT_THAT(first.calls, ElementsAre("Fly_Enter", "Fly_Update", "Fly_Exit"));
  EXPECT_THAT(second.calls, ElementsAre("Idle_Enter"));
}

TEST_F(Utilities, ABoardMapsBetweenPositionsAndCells) {
  const auto build = [](engine::Node& node) {
    auto& board = node.Add<SquareBoard<Tile>>();
    board.rows = 2;
    board.cols = 3;
  };
  auto& board = *engine::World::SceneRoot().AddChild("board", build).Get<SquareBoard<Tile>>();
  Cell<Tile>& corner = board.cells().front();
  // Cells are one unit wide and centred on the origin, so three columns lie at x -1, 0 and 1, and
  // two rows at y -0.5 and 0.5.
  EXPECT_EQ(corner.position, glm::vec3(-1, -0.5, 0));
  // Coordinates are row, then column. A y of 0 is the border between the rows and counts to the
  // upper one, while a point off the board gives -1, -1.
  EXPECT_TRUE(board.CoordByPosition({1, 0, 0}).Equals({1, 2}));
  EXPECT_TRUE(board.CoordByPosition({5, 0, 0}).Equals({-1, -1}));
  EXPECT_EQ(board.GetCell(board.CoordByPosition({1.5, -1, 0})), nullptr);
  // Cells are stored row by row, three to a row, so index 3 lies above the corner and index 1
  // beside it. Neighbours outside the board are left out.
  EXPECT_THAT(board.GetAdjacentCells(corner), ElementsAre(&board.cells()[3], &board.cells()[1]));

  corner.tile = NewNode().Add<Tile>();
  EXPECT_THAT(board.nonEmptyCells(), ElementsAre(&corner));
  EXPECT_EQ(board.emptyCells().size(), 5);
}

TEST_F(Utilities, EachTypeCountsItsOwnIds) {
  EXPECT_THAT((std::array{IDManager<Tile>::newID(), IDManager<Tile>::newID(), IDManager<Coord>::newID()}),
              ElementsAre(1, 2, 1));
}

TEST_F(Utilities, ThePlayerRecordComesBackOnItsFirstFrame) {
  Player& saved = NewNode().Add<Player>();
  saved.coins = 12;
  saved.Save();
  const Player& loaded = NewNode().Add<Player>();
  // The record is read in the component's first frame, so the coins are not there before this.
  Frame();
  EXPECT_EQ(loaded.ToJson(), R"({"coins":12})");
}

}  // namespace
}  // namespace Tarnwell
