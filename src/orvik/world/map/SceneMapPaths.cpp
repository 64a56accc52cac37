// The part of SceneMap that turns a path of cells into the few points that an avatar walks through.

#include "orvik/world/map/SceneMap.h"

namespace Orvik {
namespace {

constexpr int kShortcutPasses = 5;
constexpr int kMaxStepsBack = 1000;

glm::ivec2 getPointForward(const MapGridData& from, const MapGridData& to) {
    return {to.X - from.X, to.Y - from.Y};
}

int StepsBetween(int startX, int startY, int endX, int endY) {
    return std::max(std::abs(endX - startX), std::abs(endY - startY));
}

}  // namespace

std::optional<std::vector<Vector3>> SceneMap::FindPathPoint(int startX, int startY, int endX, int endY) {
    CellPath& path = mListTempGrids;
    path.clear();
    if (fixReasonablePoint(startX, startY, endX, endY)) mPathFinder.FindingPath(startX, startY, endX, endY, path);
    if (path.empty()) return std::nullopt;
    OptimizeForCuttingForward(path);
    OptimizeForCuttingMiddle(path, kShortcutPasses);

    const auto corners = std::span(path).subspan(path.size() > 1 ? 1 : 0);
    std::vector<Vector3> points;
    points.reserve(corners.size());
    for (const MapGridData* cell : corners) points.push_back(AStarToWorldPoint(cell->X, cell->Y, Horizon));
    return points;
}

bool SceneMap::fixReasonablePoint(int x, int y, int& tx, int& ty) const {
    if (!CellAt(tx, ty)) return false;
    if (SampleCheckWalkable(tx, ty)) return true;

    const Vector2 start(x, y);
    Vector2 probe(tx, ty);
    if (probe == start) return false;
    const Vector2 step = (start - probe) / glm::distance(start, probe);
    for (int steps = 0; steps <= kMaxStepsBack; ++steps) {
        if (probe == start) return true;
        probe = glm::max(probe + step, 0.f);
        const MapGridData* cell = CellAt(ToInt(probe.x), ToInt(probe.y));
        if (!cell || probe == Vector2()) return false;
        if (AStarPathTool::CanPass(cell->State)) {
            tx = cell->X;
            ty = cell->Y;
            return true;
        }
    }
    return false;
}

// Keeps the two ends and the cells where the way bends.
void SceneMap::OptimizeForCuttingForward(CellPath& path) {
    size_t kept = 1;
    const MapGridData* previous = path.front();
    for (size_t i = 1; i < path.size(); ++i) {
        const MapGridData* cell = path[i];
        if (i + 1 == path.size() || getPointForward(*previous, *cell) != getPointForward(*cell, *path[i + 1])) {
            path[kept++] = cell;
        }
        previous = cell;
    }
    path.resize(kept);
}

// Drops the bends that a straight line can skip, though never two in a row in one pass.
void SceneMap::OptimizeForCuttingMiddle(CellPath& path, int iterations) const {
    for (int pass = 0; pass < iterations && path.size() >= 3; ++pass) {
        size_t kept = 1;
        for (size_t i = 1; i < path.size(); ++i) {
            const MapGridData& anchor = *path[kept - 1];
            if (i + 1 < path.size() && CanDirectPass(anchor.X, anchor.Y, path[i + 1]->X, path[i + 1]->Y)) ++i;
            path[kept++] = path[i];
        }
        path.resize(kept);
    }
}

// A leg may go straight when the line between the cells' middles passes through walkable cells only, and on a slope
// also the line between the way's points, which an avatar walks.
bool SceneMap::CanDirectPass(int startX, int startY, int endX, int endY) const {
    const glm::ivec2 start(startX, startY), end(endX, endY);
    const double walked = PointInRow();
    const bool isSloped = walked > 0 && walked < 0.5;
    return IsClearLine(start, end, 0.5) && (!isSloped || IsClearLine(start, end, walked));
}

// Follows the line through every cell that it passes through. One that it meets only at a corner, where it leaves a
// column and a row at once, is not among them, as the search's own diagonal steps go between two cells that touch at a
// corner too.
bool SceneMap::IsClearLine(glm::ivec2 start, glm::ivec2 end, double along) const {
    const glm::ivec2 step = glm::sign(end - start);
    const int64_t columns = std::abs(end.x - start.x), rows = std::abs(end.y - start.y);
    // Twice the share of a row from the start to the first row that the line enters.
    const double firstRow = 2 * (step.y > 0 ? 1 - along : along);
    glm::ivec2 cell = start;
    // The line leaves its n-th column at (2n + 1) / (2 * columns) of its length, and its n-th row at
    // (2n + firstRow) / (2 * rows): both are compared times 2 * columns * rows. Between the middles they are whole
    // numbers, which a double holds exactly.
    for (int64_t column = 0, row = 0; column < columns || row < rows;) {
        const double leavesColumn = static_cast<double>((2 * column + 1) * rows);
        const double leavesRow = (static_cast<double>(2 * row) + firstRow) * static_cast<double>(columns);
        const bool isNextColumn = column < columns && (row == rows || leavesColumn <= leavesRow);
        const bool isNextRow = row < rows && (column == columns || leavesRow <= leavesColumn);
        if (isNextColumn) {
            cell.x += step.x;
            ++column;
        }
        if (isNextRow) {
            cell.y += step.y;
            ++row;
        }
        if (cell != end && !CheckAStarPointWalkable(cell.x, cell.y)) return false;
    }
    return true;
}

std::optional<CellPath> SceneMap::DirectPathPoint(int startX, int startY, int endX, int endY) const {
    if (!CellAt(startX, startY) || !CellAt(endX, endY)) return std::nullopt;
    const int steps = StepsBetween(startX, startY, endX, endY);
    const Vector3 from = AStarToWorldPoint(startX, startY, Horizon), to = AStarToWorldPoint(endX, endY, Horizon);

    CellPath path;
    for (int i = 1; i < steps; ++i) {
        const Location sample = LocateWorldPoint(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        if (StateAt(sample) == kBlocked) return std::nullopt;
        const int index = i - 1;
        if (index > 0 && DirectDisCull > 0 && index % DirectDisCull == 0) {
            path.push_back(CellAt(ToInt(sample.cell.x), ToInt(sample.cell.y)));
        }
    }
    path.push_back(CellAt(endX, endY));
    return path;
}

Vector2 SceneMap::GetReasonablePointNearby(int x, int y) const {
    static constexpr std::array<glm::ivec2, 8> kDirections{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};

    if (!CellAt(x, y)) return {};
    const int reach = std::min(std::max(GridWidth(), GridHeight()), MapGridData::kMaxCells);
    for (int distance = 2; distance <= reach; ++distance) {
        for (const glm::ivec2& direction : kDirections) {
            const glm::ivec2 probe = glm::ivec2(x, y) + direction * distance;
            if (SampleCheckWalkable(probe.x, probe.y)) return probe;
        }
    }
    return {};
}

}  // namespace Orvik
