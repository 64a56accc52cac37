#pragma once

#include <string>
#include <utility>
#include <vector>

#include "orvik/world/map/MapGridData.h"

namespace Orvik {

// The rule of the path search, written down as plainly as can be, which is how a server would have it.
class PlainSearch {
public:
    using Cells = std::vector<std::pair<int, int>>;

    PlainSearch(const std::string& states, int width);

    // Empty when there is no path.
    Cells Find(int startX, int startY, int endX, int endY);

private:
    struct Node {
        int x = 0, y = 0;
        bool isWalkable = false;
        int g = 0, h = 0;
        Node* parent = nullptr;
        std::vector<Node*> neighbours;
    };

    std::vector<Node> mNodes;
    int mWidth;
};

// A walk-grid text in which about that share of the cells is blocked: singly, and in short walls.
std::string RandomStates(int width, int height, double blocked, unsigned seed);
WalkGrid GridOf(const std::string& states, int width);

}  // namespace Orvik
