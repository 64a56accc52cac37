-- The connection to the game server. A packet that arrives becomes an event of its name, with its fields.
local events, packets = Lua.tools.events, Lua.protols.packets

local OPEN = 3
local host = Orvik.GlobalSettings.GetGlobalValue("NETWORK", "GAME_HOST")
local port = tonumber(Orvik.GlobalSettings.GetGlobalValue("NETWORK", "GAME_PORT"))

local server, names = {}, {}
for name, packet in pairs(packets) do names[packet.id] = name end

function server.connect(onOpen)
    Network.addConnection(host, port, 10000, false, function(_, state)
        if state == OPEN then onOpen() end
        if state < 0 then events.emit("DISCONNECTED") end
    end)
end

function server.send(name, ...)
    local body = Network.createCBytesBuffer()
    for _, field in ipairs{...} do Network["write" .. type(field)](body, field) end
    Network.sendTo(host, port, packets[name].id, 0, body)
    Network.deleteCBytesBuffer(body)
end

function server.receive(id, body)
    local name, fields = names[id], {}
    if not name then return end
    for i, kind in ipairs(packets[name]) do fields[i] = Network["read" .. kind](body) end
    events.emit(name, unpack(fields))
end

return server
