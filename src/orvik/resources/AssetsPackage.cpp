/*
 * Describes the asset list as a component field and searches it in order by name.
 */
#include "orvik/resources/AssetsPackage.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<AssetsPackage> kAssetsPackage;

void AssetsPackage::Describe(Fields<AssetsPackage>& fields) {
    fields.Base<ScriptComponent>();
    fields("Assets", &AssetsPackage::Assets);
}

Object* AssetsPackage::Find(std::string_view assetName) const {
    for (Asset* asset : Assets) {
        // An entry that is no longer alive is skipped before its name is read.
        if (Runtime::IsAlive(asset) && asset->Name() == assetName) return &asset->Content();
    }
    return nullptr;
}

}  // namespace Orvik
