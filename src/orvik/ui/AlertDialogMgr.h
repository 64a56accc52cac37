#pragma once

#include "orvik/core/Lifecycle.h"

namespace Orvik {

// The framework's own message box. It is made from the built-in resources, so it works before anything is installed,
// and it stays off the view stack, above everything else. A second call replaces the first one's texts and callback.
class AlertDialogMgr : public Object, public IManager {
public:
    static AlertDialogMgr& GetInstance();

    // The button closes the box, and then calls back.
    static void Show(const std::string& title, const std::string& btinfo, const std::string& content,
                     const DelegateMethod& callback);
    // The left button only closes it.
    static void ShowOkCancel(const std::string& title, const std::string& leftInfo, const std::string& rightInfo,
                             const std::string& content, const DelegateMethod& callback);
    static void Close();

private:
    static void Init();
};

}  // namespace Orvik
