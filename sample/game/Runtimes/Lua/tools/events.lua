-- One place to hear of everything: the framework's events, the server's packets and the game's own news.
local events, listeners = {}, {}

function events.on(key, listener)
    listeners[key] = listeners[key] or {}
    table.insert(listeners[key], listener)
end

function events.emit(key, ...)
    for _, listener in ipairs(listeners[key] or {}) do listener(...) end
end

return events
