-- The host loads every file under Lua/ into the table `Lua`, folder by folder: datas, protols, tools, global, struct,
-- model, works. A module may use those of earlier folders as it loads, and any other once the game has started.

function OnMainStart()
    print("version " .. Orvik.GlobalSettings.AppAssetLocalVersion .. " has started")
    Orvik.GlobalSettings.SetAntiAliasing(4)
    Lua.model.preferences.apply()
    Lua.model.meadow.load()
    Lua.works.login.open()
end

function OnHandleEventMsg(key, ...)
    Lua.tools.events.emit(key, ...)
end

function OnHandleNetMsg(id, returnCode, correlationCode, body)
    Lua.global.server.receive(id, body)
end
