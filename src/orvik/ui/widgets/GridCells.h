#pragma once

// What the grids that make their own cells share.

#include "orvik/ui/UIUpdateGroup.h"

namespace Orvik {

// As an anchor or a pivot.
inline constexpr Vector2 kUpperLeft{0, 1};
// Turns distances from the upper left corner into a position, and back.
inline constexpr Vector2 kRightAndDown{1, -1};

// The group at the root of an instance of the template, under that key. Null when there is no template or no group.
UIUpdateGroup* LoadCell(const std::string& templateName, const std::string& key);
// Hands them all to the release pool.
void RecoverChildren(const Transform& grid);

}  // namespace Orvik
