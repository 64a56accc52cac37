#pragma once

#include <optional>

#include "orvik/core/MessageMgr.h"

namespace Engine {
template <class T>
class Fields;
}

namespace Orvik {

// What a button or a toggle says when it is pressed: a key, with this record as the message. The scripts get the key
// and then each extension parameter. An empty key sends nothing. Counted.
class UIMsgClickable : public Object {
public:
    static constexpr int kMaxParams = 256;

    static void Describe(Fields<UIMsgClickable>& fields);

    void OnClick() { Send(EnvetPressClickKey); }
    void OnDoubleClick() { Send(EnvetDoubleClickKey); }
    void OnPressDown();
    void OnPressUp() { Send(EnvetPressUpKey); }

    void SetExtenParam(const std::string& param) { SetExtenParam(0, param); }
    // The parameters that this skips are null. A negative index is ignored.
    void SetExtenParam(int index, const std::string& param);
    // Empty where there is none.
    std::string GetExtenParam(int index) const;
    void ClearExtenParam() { ExtendParam = {""}; }
    // As the scripts get them.
    Value::Array Arguments() const;

    std::string EventListener = kLuaEventMsg;
    std::string EnvetPressClickKey;
    std::string EnvetDoubleClickKey;
    std::string EnvetPressDownKey;
    std::string EnvetPressUpKey;
    // Seconds after a button's click in which no other counts.
    float PressEnbleInterval = 0.35f;
    std::string TriggerSound = "wav_click";
    std::vector<std::optional<std::string>> ExtendParam{""};
    // Of a button's last click, in screen pixels.
    Vector2 ClickPosition;

private:
    void Send(const std::string& key);
};

}  // namespace Orvik
