#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "framework/behaviour.h"

namespace Tarnwell {

struct Coord {
  Coord(int row, int col) : row(static_cast<int16_t>(row)), col(static_cast<int16_t>(col)) {}

  bool Equals(Coord coord) const { return row == coord.row && col == coord.col; }

  int16_t row;
  int16_t col;
};

/// A piece on a board.
class Tile : public SceneBehaviour {
 public:
  int ID = 0;
};

/// A place on a board, which may hold a component T.
template <class T>
struct Cell {
  Cell(Coord coord, glm::vec3 position) : coord(coord), position(position) {}

  engine::Ref<T> tile;
  Coord coord;
  /// The cell's centre.
  glm::vec3 position;
};

/// A grid of cells, centred on its own origin, with row 0 at the bottom.
template <class T>
class SquareBoard : public SceneBehaviour {
 public:
  /// The lower left corner.
  glm::vec2 original() const { return -gridSize * glm::vec2(cols, rows) / 2.0f; }

  glm::vec3 CenterOfCoord(Coord coord) const {
    return {original() + gridSize * (glm::vec2(coord.col, coord.row) + 0.5f), 0};
  }

  /// (-1, -1) outside the board. The upper and right edges give a coordinate just past the last cell.
  Coord CoordByPosition(glm::vec3 pos) const {
    const glm::vec2 place = (glm::vec2(pos) - original()) / gridSize;
    const bool inside = place.x >= 0 && place.x <= cols && place.y >= 0 && place.y <= rows;
    return inside ? Coord(static_cast<int>(place.y), static_cast<int>(place.x)) : Coord(-1, -1);
  }

  /// Null outside the board.
  Cell<T>* GetCell(Coord coord) {
    if (coord.row < 0 || coord.row >= rows || coord.col < 0 || coord.col >= cols) return nullptr;
    return &_cells.at(coord.row * cols + coord.col);
  }

  /// Those above, below, left and right of it that exist.
  std::vector<Cell<T>*> GetAdjacentCells(const Cell<T>& cell) {
    const auto [row, col] = cell.coord;
    std::vector<Cell<T>*> adjacent = {GetCell({row + 1, col}), GetCell({row - 1, col}), GetCell({row, col - 1}),
                                      GetCell({row, col + 1})};
    std::erase(adjacent, nullptr);
    return adjacent;
  }

  std::vector<Cell<T>>& cells() { return _cells; }
  std::vector<Cell<T>*> emptyCells() { return CellsWhereOccupiedIs(false); }
  std::vector<Cell<T>*> nonEmptyCells() { return CellsWhereOccupiedIs(true); }

  int rows = 0;
  int cols = 0;
  /// A cell's width and height.
  glm::vec2 gridSize{1, 1};

 protected:
  void OnInit() override { createCells(); }

 private:
  void createCells() {
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) _cells.emplace_back(Coord(row, col), CenterOfCoord({row, col}));
    }
  }

  std::vector<Cell<T>*> CellsWhereOccupiedIs(bool occupied) {
    std::vector<Cell<T>*> found;
    for (Cell<T>& cell : _cells) {
      if (static_cast<bool>(cell.tile) == occupied) found.push_back(&cell);
    }
    return found;
  }

  std::vector<Cell<T>> _cells;
};

}  // namespace Tarnwell
