#pragma once

#include "orvik/core/Lifecycle.h"
#include "platform/runtime/WalkList.h"

namespace Orvik {

// An ordered set that calls its elements in turn. One that is added meanwhile waits for the next round; one that is
// removed or has ended is not called any more. An element's error ends the round. Main thread only.
template <class T>
class InterfaceCollecter : public Object {
public:
    // False when it is there already.
    bool Add(const Held<T>& item) {
        if (!item) throw Error("Only a living Object can join a list of " + Runtime::TypeName(typeid(T)));
        if (Contains(item)) return false;
        mItems.Add(item);
        return true;
    }
    // False when it is not there.
    bool Remove(const Held<T>& item) { return mItems.Remove(item); }
    bool Contains(const Held<T>& item) const { return mItems.Contains(item); }

    std::vector<Held<T>> Items() {
        std::vector<Held<T>> items;
        mItems.Walk([&](const Held<T>& item) { items.push_back(item); });
        return items;
    }

protected:
    template <class... Args>
    void FanOut(void (T::*operation)(Args...), Args... args) {
        mItems.Walk([&](T* item) { (item->*operation)(args...); });
    }

private:
    WalkList<Held<T>> mItems;
};

class ManagerCollection : public InterfaceCollecter<IManager>, public IManager {
public:
    void OnStart() override { FanOut(&IManager::OnStart); }
    void OnApplicationPause(bool state) override { FanOut(&IManager::OnApplicationPause, state); }
    void OnApplicationQuit() override { FanOut(&IManager::OnApplicationQuit); }
};

class RunableCollection : public InterfaceCollecter<IRunable>, public IRunable {
public:
    void Run(float deltaTime, float unscaleDeltaTime) override { FanOut(&IRunable::Run, deltaTime, unscaleDeltaTime); }
};

class GUIDrawableCollection : public InterfaceCollecter<IGUIDrawable>, public IGUIDrawable {
public:
    void OnDraw() override { FanOut(&IGUIDrawable::OnDraw); }
    void OnDrawGizmos() override { FanOut(&IGUIDrawable::OnDrawGizmos); }
};

}  // namespace Orvik
