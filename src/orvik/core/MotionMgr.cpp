#include "orvik/core/MotionMgr.h"

#include "orvik/core/GameMain.h"

namespace Orvik {

MotionMgr& MotionMgr::GetInstance() {
    static auto& instance = *new MotionMgr;
    return instance;
}

void MotionMgr::OnStart() {
    GameMain::Runables().Add(this);
}

}  // namespace Orvik
