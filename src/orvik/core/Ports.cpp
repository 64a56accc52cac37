#include "orvik/core/Ports.h"

#include "orvik/core/Debugger.h"

namespace Orvik {

Ports& Ports::Get() {
    static auto& ports = *new Ports;
    return ports;
}

Ports::Ports()
    : makeConsole([] { return nullptr; }),
      showAlert([](const auto&...) { Debugger::Error("AlertDialogMgr is not init"); }),
      setSafeOffset([](float) {}),
      checkUpgrade([](DelegateMethod checkFinish) -> Routine { co_return checkFinish(true); }),
      localAssetVersion([] { return ""; }),
      versionChunk([] { return ""; }),
      checkNeedUpgrade([](const DelegateBoolMethod& callback) { callback.CallIfSet(false); }),
      isLuaFrameworkInit([] { return false; }),
      sendLuaEventMsg([](const Value&, const Value::Array&) {}),
      loadCurvePackage([](const std::string&) { return nullptr; }) {}

}  // namespace Orvik
