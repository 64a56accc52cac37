/*
 * Exposes the message manager and the JSON helper to scripts through the orvik module.
 */
#include "orvik/core/MessageMgr.h"
#include "orvik/script/JsonToLua.h"
#include "orvik/script/exports/Manager.h"
#include "platform/engine/scene/SceneObject.h"

namespace Orvik {
namespace {

const Exports kMessages([](const ScriptModules& modules) {
    // SendMessage is static and takes a target SceneObject, with or without an extra string, while
    // the other sending methods need the manager instance, which scripts get from GetInstance.
    Manager<MessageMgr>(modules.orvik, "MessageMgr")
        .Method<&MessageMgr::AddReceicer>("AddReceicer")
        .Method<&MessageMgr::RemoveReceicer>("RemoveReceicer")
        .Method<&MessageMgr::ClearReceiver>("ClearReceiver")
        .Method<&MessageMgr::Send>("Send")
        .Method<&MessageMgr::SendArgs>("SendArgs")
        .Method<&MessageMgr::SendDelay>("SendDelay")
        .Method<&MessageMgr::ReceiveExternalMessage>("ReceiveExternalMessage")
        .Static<Pick<SceneObject*, const std::string&>(&MessageMgr::SendMessage)>("SendMessage")
        .Static<Pick<SceneObject*, const std::string&, const std::string&>(&MessageMgr::SendMessage)>("SendMessage");

    // CheckIsJson and ParseLua are static, so scripts can call them without creating an object.
    modules.orvik.Class<JsonToLua>("JsonToLua")
        .New<>()
        .Static<&JsonToLua::CheckIsJson>("CheckIsJson")
        .Static<&JsonToLua::ParseLua>("ParseLua");
});

}  // namespace
}  // namespace Orvik
