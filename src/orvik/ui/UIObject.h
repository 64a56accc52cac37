#pragma once

#include "orvik/ui/Updatable.h"

namespace Orvik {

// Gives any object a key, so that scripts can show, hide and move it.
class UIObject : public Updatable<ScriptComponent> {};

}  // namespace Orvik
