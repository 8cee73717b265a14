/*
 * Lays children out in equal cells. GridSize turns a child count into columns and rows, and both
 * PreferredSize and ApplyLayout build on it, so the measured block and the placed block agree.
 * With the flexible constraint the counts also depend on the group's current size, so a resize
 * between the two calls can change them.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include "platform/scene/ComponentFields.h"
#include <algorithm>
#include <cmath>

#include "platform/ui/layout/RectTransform.h"

namespace mg {

glm::ivec2 GridLayoutGroup::GridSize(int count) const {
  if (count <= 0) return {0, 0};
  const glm::vec2 inner = OwnSize() - padding.Size();
  const int fixed = std::max(1, constraintCount);
  int columns = 1, rows = 1;
  auto fits = [](float space, float cell, float gap) {
    // n cells take n * cell + (n - 1) * gap, so adding one gap to the space leaves a plain
    // division: space 320, cell 100, gap 10 gives 330 / 110 = 3. The 0.001 keeps rounding from
    // losing an exact fit.
    return std::max(1, int(std::floor((space + gap + 0.001f) / std::max(1e-3f, cell + gap))));
  };
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::min(fixed, count);
      // Rounds up, so a partly filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
      // rows.
      rows = (count + fixed - 1) / fixed;
      break;
    case Constraint::FixedRowCount:
      rows = std::min(fixed, count);
      columns = (count + fixed - 1) / fixed;
      break;
    case Constraint::Flexible:
      if (startAxis == Axis::Horizontal) {
        columns = std::min(count, fits(inner.x, cellSize.x, spacing.x));
        rows = (count + columns - 1) / columns;
      } else {
        rows = std::min(count, fits(inner.y, cellSize.y, spacing.y));
        columns = (count + rows - 1) / rows;
      }
      break;
  }
  return {columns, rows};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
  const glm::ivec2 grid = GridSize(int(LayoutChildren().size()));
  // Without this exit, grid - 1 would be -1 and take one spacing off the padding.
  if (grid.x == 0) return padding.Size();
  return glm::vec2(grid) * cellSize + glm::vec2(grid - 1) * spacing + padding.Size();
}

void GridLayoutGroup::ApplyLayout() {
  const auto children = LayoutChildren();
  const glm::ivec2 grid = GridSize(int(children.size()));
  if (grid.x == 0) return;
  const glm::vec2 inner = OwnSize() - padding.Size();
  const glm::vec2 block = glm::vec2(grid) * cellSize + glm::vec2(grid - 1) * spacing;
  const glm::vec2 origin = glm::vec2(padding.left, padding.top) + (inner - block) * AlignmentFraction(childAlignment);
  for (size_t i = 0; i < children.size(); ++i) {
    const int index = int(i);
    // Filling runs along the start axis; the constraint only fixes the counts.
    const glm::ivec2 cell = startAxis == Axis::Horizontal ? glm::ivec2(index % grid.x, index / grid.x)
                                                          : glm::ivec2(index / grid.y, index % grid.y);
    Place(*children[i], origin + glm::vec2(cell) * (cellSize + spacing), cellSize);
  }
}

void GridLayoutGroup::ReadFields(const nlohmann::json& fields) { ReadComponentFields(fields, *this); }

void GridLayoutGroup::WriteFields(nlohmann::json& fields) const { WriteComponentFields(*this, fields); }

}  // namespace mg
