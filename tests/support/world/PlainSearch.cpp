/*
 * Finds paths on a grid with eight neighbours by a plain A* search, and makes random grids to run
 * it on. A grid is a text of rows laid end to end, with cell (x, y) at x + y * width and '0' for
 * blocked. The constructor links the neighbours once; Find then works on the same nodes each time,
 * so scores and parents of an earlier search remain and count only after the current one has set
 * them. GridOf turns the same text into a WalkGrid.
 */
#include "support/world/PlainSearch.h"

#include <algorithm>
#include <random>
#include <unordered_set>

namespace Orvik {

PlainSearch::PlainSearch(const std::string& states, int width) : mNodes(states.size()), mWidth(width) {
    const int height = static_cast<int>(states.size()) / width;
    for (int i = 0; Node & node : mNodes) {
        node = {i % width, i / width, states[i] != '0'};
        for (int x = std::max(node.x - 1, 0); x <= std::min(node.x + 1, width - 1); ++x) {
            for (int y = std::max(node.y - 1, 0); y <= std::min(node.y + 1, height - 1); ++y) {
                // The neighbours are raw pointers into mNodes, which therefore must keep its size.
                // They are stored column by column, an order that helps to decide between equal
                // paths.
                if (x != node.x || y != node.y) node.neighbours.push_back(&mNodes[x + y * width]);
            }
        }
        ++i;
    }
}

PlainSearch::Cells PlainSearch::Find(int startX, int startY, int endX, int endY) {
    const auto distance = [](const Node* a, const Node* b) {
        const int dx = std::abs(a->x - b->x), dy = std::abs(a->y - b->y);
        // A diagonal step costs 14 and a straight one 10: for dx 3 and dy 1 that is 14 + 2 * 10 =
        // 34.
        return 14 * std::min(dx, dy) + 10 * (std::max(dx, dy) - std::min(dx, dy));
    };
    Node *start = &mNodes[startX + startY * mWidth], *end = &mNodes[endX + endY * mWidth];
    start->g = 0;
    start->parent = nullptr;
    std::vector<Node*> open{start};
    std::unordered_set<Node*> closed;

    while (!open.empty() && !closed.contains(end)) {
        Node* current = open.front();
        for (Node* node : open) {
            // A cell takes over only when its g + h is no greater and its h is smaller. Against g
            // 30 and h 20, a cell with 40 and 10 wins, but one with 10 and 30 does not, although
            // its sum is lower. Otherwise the earlier in the list stays.
            if (node->g + node->h <= current->g + current->h && node->h < current->h) current = node;
        }
        open.erase(std::ranges::find(open, current));
        closed.insert(current);

        for (Node* node : current->neighbours) {
            if (!node->isWalkable || closed.contains(node)) continue;
            const int g = current->g + distance(current, node);
            const bool isOpen = std::find(open.rbegin(), open.rend(), node) != open.rend();
            // The old g counts only for an open cell; for others it may stem from an earlier
            // search.
            if (g >= node->g && isOpen) continue;
            node->g = g;
            node->h = distance(node, end);
            node->parent = current;
            if (!isOpen) open.push_back(node);
        }
    }

    Cells path;
    // Without the end in `closed` the path stays empty, whatever parent an earlier search left
    // there. When start and end are the same, the path is that one cell.
    for (const Node* node = end; node && closed.contains(end); node = node->parent) path.emplace_back(node->x, node->y);
    std::ranges::reverse(path);
    return path;
}

std::string RandomStates(int width, int height, double blocked, unsigned seed) {
    constexpr size_t kLongestWall = 12;
    std::mt19937 random(seed);
    std::string states(static_cast<size_t>(width) * height, '1');
    // Each cell written counts, even one already blocked, and the last wall is finished. With 100
    // cells and a share of 0.2, walls of 12 and 9 make 21 writes. Walls run along a row or down a
    // column and wrap round at the end of the text.
    for (double left = blocked * static_cast<double>(states.size()); left > 0;) {
        const size_t first = random() % states.size(), length = 1 + random() % kLongestWall;
        const size_t stride = random() % 2 ? 1 : width;
        for (size_t i = 0; i < length; ++i, --left) states[(first + i * stride) % states.size()] = '0';
    }
    return states;
}

WalkGrid GridOf(const std::string& states, int width) {
    WalkGrid grid;
    for (int i = 0; i < std::ssize(states); ++i) {
        grid.push_back(std::make_unique<MapGridData>(i % width, i / width, MapGridData::WrapCharToSate(states[i])));
    }
    return grid;
}

}  // namespace Orvik
