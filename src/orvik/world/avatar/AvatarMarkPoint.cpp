/*
 * Finds named points on an avatar and hangs widgets on them, keeping a list of what hangs where. A
 * widget becomes a child of its point, and its renderers are given to the render part under the
 * widget's instance id. To take widgets off, their entries first leave the list, then TakeOff
 * removes the renderers by that id and gives the objects back to ResourceMgr.
 */
#include "orvik/world/avatar/AvatarMarkPoint.h"

#include <algorithm>

#include "orvik/resources/ResourceMgr.h"
#include "orvik/world/avatar/AvatarController.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/InstanceID.h"

namespace Orvik {

void AvatarMarkPoint::Describe(Fields<AvatarMarkPoint>& fields) {
    fields("ListMarkPoint", &AvatarMarkPoint::ListMarkPoint);
}

void AvatarMarkPoint::OnAwake(AvatarController* controller) {
    mController = controller;
}

SceneObject* AvatarMarkPoint::Find(const std::string& strName) const {
    // These two names are settled before the list is searched, so a listed object called "root" or
    // "model" is not found by name. Before OnAwake and after Release they give null.
    if (strName == "root") return mController ? &mController->AvatarObject() : nullptr;
    if (strName == "model") return mController ? mController->ModelObject() : nullptr;
    for (SceneObject* point : ListMarkPoint) {
        // A listed object that is gone is passed over, and of two with one name the first counts.
        if (point && point->Name() == strName) return point;
    }
    return nullptr;
}

Vector3 AvatarMarkPoint::GetLocalPosition(const std::string& strName) const {
    const SceneObject* point = Find(strName);
    return point ? point->transform().LocalPosition() : Vector3();
}

Vector3 AvatarMarkPoint::GetPosition(const std::string& strName) const {
    const SceneObject* point = Find(strName);
    return point ? point->transform().Position() : Vector3();
}

Vector3 AvatarMarkPoint::GetEuler(const std::string& strName) const {
    const SceneObject* point = Find(strName);
    return point ? point->transform().EulerAngles() : Vector3();
}

void AvatarMarkPoint::AddWidget(const std::string& widgetName, const std::string& markPointName,
                                const std::string& spName) {
    // The point is checked before loading, or an object could be loaded that has nowhere to hang.
    if (widgetName.empty() || markPointName.empty() || !CheckExist(markPointName)) return;
    AddWidget(As<SceneObject>(ResourceMgr::GetInstance().LoadObject(widgetName)), markPointName, spName);
}

void AvatarMarkPoint::AddWidget(SceneObject* widget, const std::string& markPointName, const std::string& spName) {
    const SceneObject* point = Find(markPointName);
    if (!widget || !point) return;
    widget->transform().SetParent(&point->transform());
    // Local values count from the parent, so this has to follow SetParent for the widget to sit
    // exactly on the point.
    widget->transform().ResetLocal();
    const int id = InstanceID(*widget);
    // A widget with the same name and point as another is added beside it, and each removal then
    // takes one.
    mListWidgetPoint.push_back({spName, markPointName, widget, id});
    if (mController) mController->Render().AddRender(widget->GetComponentsInChildren<Renderer>(), id);
}

void AvatarMarkPoint::AddWidget(SceneObject* widget, const std::string& markPointName) {
    if (widget) AddWidget(widget, markPointName, widget->Name());
}

void AvatarMarkPoint::RemoveWidget(const std::string& markPointName, const std::string& spName) {
    const auto found = std::ranges::find_if(mListWidgetPoint, [&](const WidgetPoint& widget) {
        return widget.mpName == markPointName && widget.name == spName;
    });
    if (found == mListWidgetPoint.end()) return;
    // Erasing destroys the entry behind `found`, so it is moved out first.
    const WidgetPoint widget = std::move(*found);
    mListWidgetPoint.erase(found);
    TakeOff({widget});
}

void AvatarMarkPoint::ClearWidgets(const std::string& markPointName) {
    const auto hangsThere = [&](const WidgetPoint& widget) { return widget.mpName == markPointName; };
    std::vector<WidgetPoint> widgets;
    // Copied before erase_if, which destroys the entries that TakeOff still needs.
    std::ranges::copy_if(mListWidgetPoint, std::back_inserter(widgets), hangsThere);
    std::erase_if(mListWidgetPoint, hangsThere);
    TakeOff(widgets);
}

void AvatarMarkPoint::Reset() {
    // The member is empty before the first widget is put away, so one added by a call made
    // meanwhile stays on the list.
    TakeOff(std::exchange(mListWidgetPoint, {}));
}

// They have left the list by now, since putting an object away calls out.
void AvatarMarkPoint::TakeOff(const std::vector<WidgetPoint>& widgets) {
    for (const WidgetPoint& widget : widgets) {
        // Without a controller, as after Release, the objects are still given back.
        if (mController) mController->Render().RemoveRenderBaseID(widget.targetID);
        ResourceMgr::GetInstance().Recover(widget.target);
    }
}

}  // namespace Orvik
