#pragma once

#include "orvik/core/Lifecycle.h"
#include "platform/engine/scene/Component.h"

namespace Orvik {

class FXController;
class IUIUpdatable;

// Creates and plays effects by name. It keeps none: each belongs to the scene, and then to the release pool.
//
// The empty name, "null" and "efx_null" mean no effect: nothing happens, and the result is null. Any other name that
// cannot be loaded gets the built-in fallback, with a warning.
class FXEffectMgr : public Object, public IManager {
public:
    static FXEffectMgr& GetInstance();

    // Leaves an instance in the pool.
    void PreCreate(const std::string& efxName);
    // The effect comes active, and so is playing unless it was authored not to.
    FXController* Create(const std::string& efxName, float size = 1);
    FXController* Create(const std::string& efxName, float size, Vector3 startPos, Vector3 startEuler);

    void PlayFXEffect(const std::string& efxName, float size, Vector3 startPos, Vector3 startEuler,
                      DelegateMethod eventFXOver);
    // At the widget, or without one at the UI root.
    void PlayFXEffectOnUI(const std::string& efxName, IUIUpdatable* ui);

    // `chainFxName` names one of the effect's chain players; any other name leaves its lines as they are.
    void PlayChainEfx(const std::string& efxName, const std::string& chainFxName, float size, Vector3 form, Vector3 to);
    FXController* CreateChainLine(const std::string& efxName, const std::string& chainFxName, SceneObject* goFrom,
                                  SceneObject* goTo, Vector3 offHead, Vector3 offTail);

    // Plays it after `delay` seconds of game time. The second form creates it at once and keeps it hidden until then.
    void AddToDelayList(FXController* controller, float delay);
    void AddToDelayList(float delay, const std::string& efxName, float size, Vector3 startPos, Vector3 startEuler,
                        DelegateMethod eventFXOver);

    static void RecoverEfx(FXController* controller);
    static std::string getBundleName(const std::string& name) { return name.substr(0, name.find('@')); }
};

}  // namespace Orvik
