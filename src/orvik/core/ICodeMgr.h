#pragma once

#include "orvik/core/Lifecycle.h"

// Keeps a place in the manager table, and does nothing in it.
class ICodeMgr : public Runtime::Object, public Orvik::IManager {
public:
    static ICodeMgr& GetInstance() {
        static auto& instance = *new ICodeMgr;
        return instance;
    }
};
