#pragma once

#include "orvik/core/GameMain.h"

namespace Orvik {

// From the first frame to a running game: settings, managers, installation and upgrade, resources, scripts. An error
// in any step ends the sequence there, but not the frames.
class StartUp {
public:
    static Routine Run(GameMain& root);

    // Whether the sequence has come to its end.
    static bool IsOver();
};

}  // namespace Orvik
