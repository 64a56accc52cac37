#pragma once

#include "platform/engine/math/Math.h"
#include "platform/runtime/Delegate.h"

namespace Orvik {

using namespace Engine;

using DelegateMethod = Delegate<void(const Value&)>;
using DelegateBoolMethod = Delegate<void(bool)>;
using DelegateFloatMethod = Delegate<void(float)>;
using DelegateMsgMethod = Delegate<void(const Value& key, const Value& param)>;

}  // namespace Orvik
