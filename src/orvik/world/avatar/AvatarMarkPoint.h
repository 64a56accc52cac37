#pragma once

#include "orvik/core/Delegates.h"
#include "platform/engine/scene/SceneObject.h"

namespace Orvik {

class AvatarController;

// The named places on an avatar, and the widgets that hang on them: a sword in a hand. A widget changes its look with
// the avatar, and goes to the release pool when it is taken off.
class AvatarMarkPoint : public Object {
public:
    static void Describe(Fields<AvatarMarkPoint>& fields);

    void OnAwake(AvatarController* controller);
    // Takes every widget off.
    void Reset();
    void Release() { mController = nullptr; }

    // "root", "model" or the name of a listed object; null for any other.
    SceneObject* Find(const std::string& strName) const;
    bool CheckExist(const std::string& strName) const { return Find(strName) != nullptr; }
    // Zero for a point that is not there.
    Vector3 GetLocalPosition(const std::string& strName) const;
    Vector3 GetPosition(const std::string& strName) const;
    Vector3 GetEuler(const std::string& strName) const;

    // `spName` is the key by which it is removed. Nothing happens when the point is not there.
    void AddWidget(const std::string& widgetName, const std::string& markPointName, const std::string& spName);
    void AddWidget(SceneObject* widget, const std::string& markPointName, const std::string& spName);
    void AddWidget(SceneObject* widget, const std::string& markPointName);
    // Only the first that matches.
    void RemoveWidget(const std::string& markPointName, const std::string& spName);
    void ClearWidgets(const std::string& markPointName);

    std::vector<Handle<SceneObject>> ListMarkPoint;

private:
    struct WidgetPoint {
        std::string name;
        std::string mpName;
        Handle<SceneObject> target;
        // Outlasts the target, whose renderers are recorded under it.
        int targetID = 0;
    };

    void TakeOff(const std::vector<WidgetPoint>& widgets);

    Handle<AvatarController> mController;
    std::vector<WidgetPoint> mListWidgetPoint;
};

}  // namespace Orvik
