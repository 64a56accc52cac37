#include "orvik/script/CLuaNetwork.h"

#include <memory>

#include "orvik/core/Debugger.h"
#include "orvik/core/GameMain.h"
#include "orvik/core/TUniqueTable.h"
#include "orvik/net/CBytesBufferConverter.h"
#include "orvik/net/NetworkMgr.h"
#include "platform/binding/Module.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

using Binding::LuaFunction;
using Binding::Stack;
using Codec = CBytesBufferConverter;

struct State {
    TUniqueTable<std::shared_ptr<CDataBuffer>> buffers;
    TUniqueTable<std::shared_ptr<const Bytes>> blobs;
    std::vector<NetworkMgr::Packet> handOff;
};

State& state = *new State;

NetworkMgr& Network() {
    return NetworkMgr::GetInstance();
}

// One call from a script. Unlike the exported classes, these functions take any value anywhere, as scripts rely on:
// what is no number counts as 0, and what is no text or no function as none.
class Call {
public:
    explicit Call(Stack stack) : mStack(stack) {}

    int Last() const { return std::max(lua_gettop(mStack), 1); }

    template <class Int = int>
    Int Number(int place) const {
        return ToInt<Int>(lua_tonumber(mStack, place));
    }
    bool Flag(int place) const { return lua_toboolean(mStack, place) != 0; }
    bool HasText(int place) const { return lua_isstring(mStack, place) != 0; }
    std::string Text(int place) const { return std::string(Binding::TextAt(mStack, place)); }
    Ref<LuaFunction> Function(int place) const {
        return lua_isfunction(mStack, place) ? New<LuaFunction>(mStack, place) : nullptr;
    }
    // Tells later whether the interpreter is still there.
    Ref<Binding::ScriptValue> Globals() const { return New<Binding::ScriptValue>(mStack, LUA_GLOBALSINDEX); }

    std::shared_ptr<const Bytes> Blob(int place) const { return state.blobs.Get(Number<uint32_t>(place)); }
    CDataBuffer* Buffer(int place = 1) const {
        CDataBuffer* buffer = state.buffers.Get(Number<uint32_t>(place)).get();
        if (!buffer) throw Error("CDataBuffer is Null");
        return buffer;
    }

private:
    Stack mStack;
};

template <class Function>
void Define(const Binding::Module& table, const char* name, const char* signature, Function) {
    table.Function(name, signature, [](Stack stack) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, Call>>) {
            Function()(Call(stack));
            return 0;
        } else {
            Binding::Push(stack, Function()(Call(stack)));
            return 1;
        }
    });
}

uint32_t NewBlob(Bytes bytes) {
    return state.blobs.Push(std::make_shared<const Bytes>(std::move(bytes)));
}

std::optional<uint32_t> BlobUnlessEmpty(Bytes bytes) {
    return bytes.empty() ? std::nullopt : std::optional(NewBlob(std::move(bytes)));
}

void DefineBuffers(const Binding::Module& table) {
    Define(table, "createCBytesBuffer", "(): integer",
           [](Call) { return state.buffers.Push(std::make_shared<CDataBuffer>()); });
    Define(table, "deleteCBytesBuffer", "(buffer: integer)",
           [](Call c) { state.buffers.Remove(c.Number<uint32_t>(1)); });
    Define(table, "clearCBytesBuffer", "(buffer: integer)", [](Call c) { c.Buffer()->clear(); });
    Define(table, "getCBytesBufferSize", "(buffer: integer): integer", [](Call c) { return c.Buffer()->getSize(); });

    Define(table, "readnumber", "(buffer: integer): integer", [](Call c) { return Codec::readnumber(c.Buffer()); });
    Define(table, "writenumber", "(buffer: integer, integer)",
           [](Call c) { Codec::writenumber(c.Buffer(), c.Number<uint64_t>(c.Last())); });
    Define(table, "readnumber64", "(buffer: integer): string",
           [](Call c) { return std::to_string(Codec::readnumber(c.Buffer())); });
    Define(table, "writenumber64", "(buffer: integer, digits: string)", [](Call c) {
        CDataBuffer* buffer = c.Buffer();
        Codec::writenumber(buffer, c.HasText(c.Last()) ? Codec::ParseUnsigned(c.Text(c.Last())) : 0);
    });
    Define(table, "readstring", "(buffer: integer): string", [](Call c) { return Codec::readstring(c.Buffer()); });
    Define(table, "writestring", "(buffer: integer, string)", [](Call c) {
        CDataBuffer* buffer = c.Buffer();
        if (!c.HasText(c.Last())) throw Error("There is no text to write");
        Codec::writestring(buffer, c.Text(c.Last()));
    });
}

void DefineBlobs(const Binding::Module& table) {
    Define(table, "readbytes", "(buffer: integer): integer?", [](Call c) {
        CDataBuffer* buffer = c.Buffer();
        return BlobUnlessEmpty(Codec::readbytes(buffer, Codec::readsize(buffer)));
    });
    Define(table, "writebytes", "(buffer: integer, blob: integer)", [](Call c) {
        CDataBuffer* buffer = c.Buffer();
        if (const auto blob = c.Blob(c.Last())) Codec::writebytes(buffer, *blob);
    });
    Define(table, "deletebytes", "(blob: integer)", [](Call c) { state.blobs.Remove(c.Number<uint32_t>(c.Last())); });
    Define(table, "readbytes_fromfile", "(path: string): integer?", [](Call c) {
        const std::string path = c.Text(c.Last());
        Bytes bytes;
        if (Files::Exists(path)) Debugger::Guard([&] { bytes = Files::ReadAll(path); });
        return BlobUnlessEmpty(std::move(bytes));
    });
    Define(table, "writebytes_tofile", "(blob: integer, path: string)", [](Call c) {
        if (const auto blob = c.Blob(1)) Debugger::Guard([&] { Files::Replace(c.Text(2), *blob); });
    });
}

void ConnectionStateChange(Binding::LuaState& lua, const Value& hostPort, const Value& newState) {
    const Ref<LuaFunction> handler = lua.GetFunction("OnHandleEventMsg");
    if (!handler) throw Error("There is no OnHandleEventMsg to take E_CONNECTION_STATE_CHANGE");
    handler->Call("E_CONNECTION_STATE_CHANGE", hostPort, newState);
}

// The handler runs on whichever thread changed the state, under the network's lock, so it only posts.
DelegateMsgMethod StateHandler(const Ref<Binding::ScriptValue>& globals, const Ref<LuaFunction>& fn) {
    return [=](const Value& hostPort, const Value& newState) {
        const Action tell = [=] {
            if (fn) fn->Call(hostPort, newState);
            if (Binding::LuaState* lua = globals->State()) ConnectionStateChange(*lua, hostPort, newState);
        };
        GameMain::AddDelegateCallMethod([=](const Value&) {
            if (Binding::LuaState* lua = globals->State()) lua->WhenAtHand(tell);
        });
    };
}

void DefineConnections(const Binding::Module& table) {
    Define(table, "addConnection",
           "(host: string, port: integer, timeout: integer, block: boolean, function(string, integer)?): boolean",
           [](Call c) {
               return Network().AddConnection(c.Text(1), c.Number(2), c.Number(3), c.Flag(4),
                                              StateHandler(c.Globals(), c.Function(5)));
           });
    Define(table, "closeConnection", "(host: string, port: integer)",
           [](Call c) { Network().CloseConnection(c.Text(1), c.Number(2)); });
    Define(table, "checkConnectionExist", "(host: string, port: integer): boolean",
           [](Call c) { return Network().GetConnection(c.Text(1), c.Number(2)) != nullptr; });
    Define(table, "checkConnected", "(host: string, port: integer): boolean",
           [](Call c) { return Network().CheckNetConnected(c.Text(1), c.Number(2)); });
    Define(table, "sendTo", "(host: string, port: integer, protocol: integer, correlation: integer, buffer: integer)",
           [](Call c) {
               Network().SendProtocolMessage(c.Text(1), c.Number(2), c.Number(3), c.Number(4), c.Buffer(5)->Buffer());
           });
    Define(table, "getSpeed", "(): integer", [](Call) { return Network().NetSpeed(); });

    Define(table, "setHeartBeatInternal", "(integer)", [](Call c) { Network().HeartBeatInternal = c.Number(1); });
    Define(table, "setHeartBeatProtocode", "(integer)", [](Call c) { Network().HeartBeatProtocode = c.Number(1); });
    Define(table, "setMaxNetPackageBufferCount", "(integer)",
           [](Call c) { Network().MaxNetPackageBufferCount = c.Number(1); });
    Define(table, "addIgnorableProtocode", "(integer)", [](Call c) { Network().AddIgnorableProtocode(c.Number(1)); });
}

DelegateMsgMethod AsText(const Ref<LuaFunction>& fn) {
    if (!fn) return nullptr;
    return [fn](const Value& code, const Value& body) {
        fn->Call(code, body.IsNull() ? std::string() : Text::FromUtf8(*body.If<Bytes>()));
    };
}

DelegateMsgMethod AsBlob(const Ref<LuaFunction>& fn) {
    if (!fn) return nullptr;
    return [fn](const Value& code, const Value& body) {
        body.IsNull() ? fn->Call(code) : fn->Call(code, NewBlob(*body.If<Bytes>()));
    };
}

DelegateMsgMethod CodeOnly(const Ref<LuaFunction>& fn) {
    if (!fn) return nullptr;
    return [fn](const Value& code, const Value&) { fn->Call(code); };
}

void DefineHttp(const Binding::Module& table) {
    Define(table, "httpRequest", "(url: string, head: string, timeout: integer, function(integer, string)?)",
           [](Call c) { Network().HttpGetRequest(c.Text(1), c.Text(2), c.Number(3), AsText(c.Function(4))); });
    Define(table, "httpRequestPost",
           "(url: string, form: string, head: string, timeout: integer, function(integer, string)?)", [](Call c) {
               Network().HttpPostRequest(c.Text(1), c.Text(2), c.Text(3), c.Number(4), AsText(c.Function(5)));
           });
    Define(table, "httpUploadFile",
           "(url: string, path: string, head: string, timeout: integer, function(integer, string)?)", [](Call c) {
               Network().HttpUploadFile(c.Text(1), c.Text(2), c.Text(3), c.Number(4), AsText(c.Function(5)));
           });
    Define(table, "httpDownload", "(url: string, head: string, timeout: integer, function(integer, blob: integer?)?)",
           [](Call c) { Network().HttpGetRequest(c.Text(1), c.Text(2), c.Number(3), AsBlob(c.Function(4))); });
    Define(table, "httpDownloadTo", "(url: string, head: string, timeout: integer, path: string, function(integer)?)",
           [](Call c) {
               Debugger::Guard([&] { Files::CreateFolder(Files::FolderOf(c.Text(4))); });
               Network().HttpDownloadRequest(c.Text(1), c.Text(2), c.Number(3), c.Text(4), CodeOnly(c.Function(5)));
           });
}

}  // namespace

void CLuaNetwork::Register(Binding::LuaState& lua) {
    const Binding::Module table = Binding::Module(lua).Open("Network");
    DefineBuffers(table);
    DefineBlobs(table);
    DefineConnections(table);
    DefineHttp(table);
}

void CLuaNetwork::Loop(LuaFunction* luafunction) {
    if (!luafunction) return;
    Network().TakeReceivedPackets(state.handOff);
    for (const NetworkMgr::Packet& packet : state.handOff) {
        // A pointer without an owner: the body stays the packet's.
        const uint32_t body = state.buffers.Push({std::shared_ptr<void>(), &packet->BodyBuffer()});
        Debugger::Guard([&] { luafunction->Call(packet->ProtocolID(), packet->RetCode(), packet->CorCode(), body); });
        state.buffers.Remove(body);
    }
    Network().RecoverNetDataPacket(state.handOff);
}

}  // namespace Orvik
