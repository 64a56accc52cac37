/*
 * Registers the controller as a component and exposes its four control calls by name; being
 * virtual, they reach a subclass's override.
 */
#include "orvik/core/BaseController.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<BaseController> kBaseController;

void BaseController::Describe(Fields<BaseController>& fields) {
    fields.Base<ScriptComponent>();
    fields.Call("Init", &BaseController::Init).Call("Play", &BaseController::Play);
    fields.Call("Stop", &BaseController::Stop).Call("Reset", &BaseController::Reset);
}

}  // namespace Orvik
