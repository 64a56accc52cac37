#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/Routine.h"

namespace Orvik {

// Decides GlobalSettings::IsAppNumB by asking the web service that the settings name, if they name one. It waits for
// a network as long as it takes, and gives up after twenty failed requests. From the eleventh try on, the player has
// to confirm each.
Routine CheckAppNum();

}  // namespace Orvik
