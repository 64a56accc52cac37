/*
 * Registers the component, whose behaviour comes entirely from its Updatable base.
 */
#include "orvik/ui/UIObject.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIObject> kUIObject;

}  // namespace Orvik
