#pragma once

// The estimates of the way between two cells, in tenths of a cell. They also give the cost of a step.

#include <algorithm>
#include <cmath>

#include "orvik/world/map/MapGridData.h"
#include "platform/runtime/Numbers.h"

namespace Orvik {

enum class AlgorithmType { Diagonal, Euclidian, Manhattan };

class AlgoBase {
public:
    virtual ~AlgoBase() = default;
    virtual int GetDistanceNodes(const MapGridData& a, const MapGridData& b) const = 0;
};

class Diagonal final : public AlgoBase {
public:
    int GetDistanceNodes(const MapGridData& a, const MapGridData& b) const override {
        const int dx = std::abs(a.X - b.X), dy = std::abs(a.Y - b.Y);
        return 14 * std::min(dx, dy) + 10 * std::abs(dx - dy);
    }
};

class Euclidian final : public AlgoBase {
public:
    int GetDistanceNodes(const MapGridData& a, const MapGridData& b) const override {
        const double dx = a.X - b.X, dy = a.Y - b.Y;
        return Runtime::ToInt(10 * std::sqrt(dx * dx + dy * dy));
    }
};

class Manhattan final : public AlgoBase {
public:
    int GetDistanceNodes(const MapGridData& a, const MapGridData& b) const override {
        return 10 * (std::abs(a.X - b.X) + std::abs(a.Y - b.Y));
    }
};

}  // namespace Orvik
