#pragma once

#include <optional>

#include "orvik/ui/UIEffectTools.h"
#include "orvik/ui/Updatable.h"

namespace Orvik {

class AvatarController;

// Shows an object, as a rule an avatar, inside a view; what it showed before goes to the release pool. With
// `canDragRotate` and a collider on its own object, a drag spins it, and a short press is a click: the scripts get
// `EventKey` with this component.
class UIModel : public Updatable<ScriptComponent>, public IReset, public IUIColorEffectable {
public:
    static void Describe(Fields<UIModel>& fields);

    // Anything but an object clears it.
    void SetValue(const Value& value) override { SetModel(value.As<SceneObject>()); }
    void SetModel(SceneObject* model);
    SceneObject* GetModel() const { return mTarget; }
    AvatarController* GetAvatarController() const { return mTargetController; }
    void OnReset() override;
    void Clear() { OnReset(); }

    void PlayAnimation(const std::string& action);
    void SetEuler(Vector3 value) { transform().SetLocalEulerAngles(value); }

    void SetGrey(bool value) override;
    // A model is neither faded nor tinted with its view.
    void SetAlpha(float) override {}
    void SetAlpha(float, float, bool) override {}
    void SetColor(Color) override {}
    void SetColor(Color, float, bool) override {}

    std::string EventKey;
    bool canDragRotate = false;
    // The most degrees that a drag turns it in a frame.
    float speedRotate = 10;
    // The milliseconds within which a release is a click.
    float deadZoomClick = 200;
    // A press plays these actions, one after another.
    bool UseClickAnimation = false;
    std::string ClickAnimation = "attack;idle";
    // The middle of the avatar's capsule stands at the origin, not its feet.
    bool AvatarCenter = false;

private:
    void Update() override;
    void OnDisable() override { onInputUp(); }

    void Present(AvatarController& avatar);
    bool IsUnderFinger() const;
    void onInputDown();
    void onInputUp();

    Handle<SceneObject> mTarget;
    Handle<AvatarController> mTargetController;
    bool mIsDrag = false;
    float mYaw = 0;
    // The tick count at the press that has not been released yet.
    std::optional<int32_t> mPressedAt;
};

}  // namespace Orvik
