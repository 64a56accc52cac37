/*
 * Pans the shown part of a texture by changes in the gyroscope's attitude. Start centres it and
 * takes the first reading, Update turns each large enough change into a pan along one axis, and
 * ShowFrom clamps the result to the picture.
 */
#include "orvik/ui/widgets/UIGyro.h"

#include "platform/engine/DeviceInfo.h"
#include "platform/engine/Log.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

// Less than this is the hand's trembling.
constexpr float kSmallestTilt = 0.005f;

}  // namespace

const RegisterComponents<UIGyro> kUIGyro;

void UIGyro::Describe(Fields<UIGyro>& fields) {
    fields.Base<ScriptComponent>()("texture", &UIGyro::texture)("border", &UIGyro::border);
    fields("ShowWidthPercent", &UIGyro::ShowWidthPercent)("ShowHeightPercent", &UIGyro::ShowHeightPercent);
}

void UIGyro::Start() {
    if (!texture) return;
    ShowFrom(Room() / 2.f);
    Gyroscope& gyro = Input::Gyro();
    gyro.enabled = true;
    Log::Info(" Input.isGyroAvailable :" + ToText(DeviceInfo::HasGyroscope()));
    mTilt = {gyro.attitude.x, gyro.attitude.y};
}

void UIGyro::Update() {
    if (!texture) return;
    const Quaternion attitude = Input::Gyro().attitude;
    const Vector2 tilt(attitude.x, attitude.y), change = tilt - mTilt;
    const int axis = std::abs(change.x) > std::abs(change.y) ? 0 : 1;
    if (std::abs(change[axis]) < kSmallestTilt) return;
    // Stored only when it pans, so a slow tilt adds up until it passes the threshold.
    mTilt = tilt;

    Vector2 pan;
    // By default Room is 0.4 on both axes, so a change of 0.15 pans by 0.2, which is the way from
    // the middle to an edge.
    pan[axis] = Room()[axis] / 2 * change[axis] / border * (attitude.z > 0 ? -1.f : 1.f);
    // Turned that far, the device's axes are no longer the screen's.
    if (attitude.w < -0.5f) pan = {pan.y, -pan.x};
    ShowFrom(texture->UvRect().Min() + pan);
}

void UIGyro::ShowFrom(Vector2 corner) {
    const Vector2 room = glm::max(Room(), 0.f);
    texture->SetUvRect(
        {Clamp(corner.x, 0.f, room.x), Clamp(corner.y, 0.f, room.y), ShowWidthPercent, ShowHeightPercent});
}

}  // namespace Orvik
