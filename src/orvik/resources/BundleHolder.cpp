/*
 * Takes a bundle reference in Hold and gives it back in Retire.
 */
#include "orvik/resources/BundleHolder.h"

#include "orvik/resources/AssetBundleMgr.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<BundleHolder> kBundleHolder;

void BundleHolder::Hold(std::string bundleName) {
    mBundleName = std::move(bundleName);
    AssetBundleMgr::GetInstance().RetainRefCount(mBundleName);
}

void BundleHolder::Retire() {
    // The name is emptied before the call, so a second Retire releases nothing.
    if (!mBundleName.empty()) AssetBundleMgr::GetInstance().RelaseRefCount(std::exchange(mBundleName, {}));
}

}  // namespace Orvik
