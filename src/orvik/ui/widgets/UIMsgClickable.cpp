/*
 * Turns the presses of a widget into messages: each handler sends its own key through MessageMgr,
 * under EventListener and with the record itself as the message. The parameters travel inside the
 * record, and Arguments lists them in order.
 */
#include "orvik/ui/widgets/UIMsgClickable.h"

#include <fmt/core.h>

#include "orvik/resources/AudioMgr.h"
#include "platform/engine/scene/Fields.h"

// Lets a parameter in the data be null, which stays distinct from an empty text through reading
// and copying.
template <>
struct Engine::FieldCodec<std::optional<std::string>> {
    using Field = std::optional<std::string>;

    static void Read(const Data& data, Field& field, References&) { field = data.IsNull() ? Field() : data.Text(); }
    static void Copy(const Field& from, Field& to, const Cloning&) { to = from; }
};

namespace Orvik {

void UIMsgClickable::Describe(Fields<UIMsgClickable>& fields) {
    using Self = UIMsgClickable;
    fields("EventListener", &Self::EventListener)("ExtendParam", &Self::ExtendParam);
    fields("EnvetPressClickKey", &Self::EnvetPressClickKey)("EnvetDoubleClickKey", &Self::EnvetDoubleClickKey);
    fields("EnvetPressDownKey", &Self::EnvetPressDownKey)("EnvetPressUpKey", &Self::EnvetPressUpKey);
    fields("PressEnbleInterval", &Self::PressEnbleInterval)("TriggerSound", &Self::TriggerSound);
}

void UIMsgClickable::OnPressDown() {
    // A handler may give the widget another record.
    const Ref<UIMsgClickable> running = this;
    // The sound comes after the message, so a handler that changes TriggerSound changes it for
    // this very press.
    Send(EnvetPressDownKey);
    AudioMgr::GetInstance().Play(TriggerSound);
}

void UIMsgClickable::SetExtenParam(int index, const std::string& param) {
    if (index < 0) return;
    if (index >= kMaxParams) throw RangeError(fmt::format("A click carries at most {} parameters", kMaxParams));
    // With one parameter present, index 3 grows the list to four, and 1 and 2 stay null.
    if (index >= std::ssize(ExtendParam)) ExtendParam.resize(index + 1);
    ExtendParam[index] = param;
}

std::string UIMsgClickable::GetExtenParam(int index) const {
    // Null and missing both read as empty here, while Arguments passes a null on as a null value.
    return index >= 0 && index < std::ssize(ExtendParam) ? ExtendParam[index].value_or("") : "";
}

Value::Array UIMsgClickable::Arguments() const {
    Value::Array arguments;
    for (const auto& param : ExtendParam) arguments.push_back(param ? Value(*param) : Value());
    return arguments;
}

void UIMsgClickable::Send(const std::string& key) {
    if (!key.empty()) MessageMgr::GetInstance().Send(EventListener, key, this);
}

}  // namespace Orvik
