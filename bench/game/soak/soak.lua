-- The soak's part in the sample. When the server drops the connection, the player is back at the login screen, where
-- the sample itself would quit. At the end of a round the scripts let go of what they no longer hold, and the bench
-- counts, also how often the player's own words came back from the server.
local events, meadow = Lua.tools.events, Lua.model.meadow

local said = 0

events.on("SAY", function(name)
    if name == Lua.works.hero.name() then said = said + 1 end
end)

events.on("DISCONNECTED", function()
    Orvik.AlertDialogMgr.Close()
    for id, actor in pairs(meadow.actors) do
        actor:remove()
        meadow.actors[id] = nil
    end
    Lua.works.login.open()
    print("soak: dropped")
end)

events.on("E_SOAK_COLLECT", function()
    collectgarbage("collect")
end)

events.on("E_SOAK", function(round)
    Orvik.MessageMgr.GetInstance():Send("Soak", tonumber(round), said)
    said = 0
    print("soak round " .. round)
end)
