/*
 * Gives scripts the managers that load and release resources, scenes, textures and sounds. The
 * kResources lambda runs one export function per manager, all on the orvik module, and none of
 * them names another's class as a base. Most entries are direct member pointers. Lambdas and one
 * free function step in where a script argument must be turned into something else first: an
 * optional value into a default, or a script class into a native component type.
 */
#include "orvik/core/CurvePackage.h"
#include "orvik/resources/AudioMgr.h"
#include "orvik/resources/ResourceMgr.h"
#include "orvik/resources/SceneMgr.h"
#include "orvik/resources/TextureMgr.h"
#include "orvik/script/exports/Manager.h"
#include "platform/engine/scene/Fields.h"

namespace Orvik {
namespace {

using Name = const std::string&;
using OptionalName = const std::optional<std::string>&;

// Serves LoadObjectComponent when the script passes a class instead of a type name. The class is
// translated to its registered ComponentType, which the manager's own overload then takes.
Component* LoadComponentOfType(ResourceMgr& self, Name name, ScriptClass& type) {
    // Two cases end in null: a class without a kind, and a kind whose type Find does not know.
    // Testing the kind first keeps the second lookup from reading through a null pointer.
    const ComponentType* component = type.GetKind() ? ComponentType::Find(type.GetKind()->type) : nullptr;
    // Thrown before the load starts, so a wrong class costs no loading and the message names it.
    if (!component) throw Error(type.Name() + " is no component");
    return self.LoadObjectComponent(name, *component);
}

// LoadObjectComponent is registered twice, once for a script class and once for a type name; the
// name form passes its string on unchecked. Recover treats a missing delay as 0. The empty angle
// brackets on the package loaders pick their default template arguments, since a template needs an
// instantiation before its address can be bound. Entries under Static take no manager instance.
void ExportResourceMgr(const Module& module) {
    using Mgr = ResourceMgr;
    Manager<Mgr>(module, "ResourceMgr")
        .Method<&Mgr::GetBundleName>("GetBundleName")
        .Method<&Mgr::LoadAssetBundle>("LoadAssetBundle")
        .Method<&Mgr::LoadObject>("LoadObject")
        .Method<&Mgr::LoadObjectFromPool>("LoadObjectFromPool")
        .Method<&Mgr::PreLoadObject>("PreLoadObject")
        .Method<&LoadComponentOfType>("LoadObjectComponent")
        .Method("LoadObjectComponent",
                [](Mgr& self, Name name, Name type) { return self.LoadObjectComponent(name, type); })
        .Method<&Mgr::LoadObjectImage>("LoadObjectImage")
        .Method<&Mgr::LoadObjectImageFromBundle>("LoadObjectImageFromBundle")
        .Method<&Mgr::LoadObjectImageFromPath>("LoadObjectImageFromPath")
        .Method<&Mgr::LoadObjectImageFromResources>("LoadObjectImageFromResources")
        .Method<&Mgr::LoadFromResources>("LoadFromResources")
        .Method<&Mgr::LoadAssetsPackageObject<>>("LoadAssetsPackageObject")
        .Method<&Mgr::LoadCurvePackage>("LoadCurvePackage")
        .Method<&Mgr::LoadTextureFromAssetBundle>("LoadTextureFromAssetBundle")
        .Method<&Mgr::AsynLoadObject>("AsynLoadObject")
        .Method<&Mgr::AsynLoadObjectImage>("AsynLoadObjectImage")
        .Method<&Mgr::AsynLoadObjectImageFromBundle>("AsynLoadObjectImageFromBundle")
        .Method<&Mgr::AsynLoadObjectImageFromResource>("AsynLoadObjectImageFromResource")
        .Method<&Mgr::AsynLoadAssetsPackageObject<>>("AsynLoadAssetsPackageObject")
        .Method("Recover",
                [](Mgr& self, SceneObject* obj, std::optional<int> delay) { self.Recover(obj, delay.value_or(0)); })
        .Method<&Mgr::ReleaseObjectPool>("ReleaseObjectPool")
        .Method<&Mgr::SetResPoolParam>("SetResPoolParam")
        .Method<&Mgr::GetResPoolInfo>("GetResPoolInfo")
        .Method<&Mgr::UnloadUnusedAssets>("UnloadUnusedAssets")
        .Static<&Mgr::AddFlagInBundleUnload>("AddFlagInBundleUnload")
        .Static<&Mgr::AddFlagBundleUndependen>("AddFlagBundleUndependen")
        .Static<&Mgr::SetShaderLOD>("SetShaderLOD")
        .Static<&Mgr::PreLoadShader>("PreLoadShader")
        .Static<&Mgr::SetMapTypeShader>("SetMapTypeShader")
        .Static<&Mgr::GetMapTypeShader>("GetMapTypeShader")
        .Static<&Mgr::CreateSceneObject>("CreateSceneObject")
        .Static<&Mgr::CreateChildSceneObject>("CreateChildSceneObject");
}

// Progress has a getter only, so scripts can read it but not assign it.
void ExportSceneMgr(const Module& module) {
    Manager<SceneMgr>(module, "SceneMgr")
        .Method<&SceneMgr::LoadScene>("LoadScene")
        .Method<&SceneMgr::AsynLoadScene>("AsynLoadScene")
        .Property<&SceneMgr::Progress>("Progress");
}

// TimeReleaseUselessTexture is bound as a field, so a script can set it without a method call.
void ExportTextureMgr(const Module& module) {
    Manager<TextureMgr>(module, "TextureMgr")
        .Method<&TextureMgr::LoadTexture>("LoadTexture")
        .Method<&TextureMgr::LoadTextureAsync>("LoadTextureAsync")
        .Method<&TextureMgr::LoadLocalTexture>("LoadLocalTexture")
        .Method<&TextureMgr::LoadTextureFromCacheOrDownload>("LoadTextureFromCacheOrDownload")
        .Method<&TextureMgr::AddMapWebToLocal>("AddMapWebToLocal")
        .Method<&TextureMgr::RemoveMapWebToLocal>("RemoveMapWebToLocal")
        .Method<&TextureMgr::RetainTexture>("RetainTexture")
        .Method<&TextureMgr::ReleaseTexture>("ReleaseTexture")
        .Method<&TextureMgr::ClearUeslessTexture>("ClearUeslessTexture")
        .Method<&TextureMgr::Clear>("Clear")
        .Method<&TextureMgr::ToString>("ToString")
        .Field<&TextureMgr::TimeReleaseUselessTexture>("TimeReleaseUselessTexture");
}

// Play, BatchPlay and Stop accept a missing name and put the fallback literal in its place, so the
// manager gets a string either way. That string is a temporary which lives only until the call
// returns; a manager method that needs it later has to copy it. SetVolume has two versions, and
// Pick is what makes the address of each one unambiguous: one float or two.
void ExportAudioMgr(const Module& module) {
    Manager<AudioMgr>(module, "AudioMgr")
        .Method("Play", [](AudioMgr& self, OptionalName name) { self.Play(name.value_or("")); })
        .Method("BatchPlay", [](AudioMgr& self, OptionalName names) { self.BatchPlay(names.value_or("")); })
        .Method("Stop", [](AudioMgr& self, OptionalName name) { self.Stop(name.value_or("")); })
        .Method<&AudioMgr::SetTypeVolume>("SetTypeVolume")
        .Method<Pick<float>(&AudioMgr::SetVolume)>("SetVolume")
        .Method<Pick<float, float>(&AudioMgr::SetVolume)>("SetVolume")
        .Method<&AudioMgr::SetSPVolume>("SetSPVolume")
        .Method<&AudioMgr::ClearUeslessAduio>("ClearUeslessAduio")
        .Method<&AudioMgr::OnApplicationFocus>("OnApplicationFocus")
        .Method<&AudioMgr::ToString>("ToString")
        .Field<&AudioMgr::TimeReleaseUselessAudio>("TimeReleaseUselessAudio");
}

// A new manager needs its own export function and a call here; without the call, scripts do not
// see it.
const Exports kResources([](const ScriptModules& modules) {
    ExportResourceMgr(modules.orvik);
    ExportSceneMgr(modules.orvik);
    ExportTextureMgr(modules.orvik);
    ExportAudioMgr(modules.orvik);
});

}  // namespace
}  // namespace Orvik
