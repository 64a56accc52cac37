local events, text, server, views = Lua.tools.events, Lua.tools.text, Lua.global.server, Lua.global.views
local preferences = Lua.model.preferences

local login, view = {}, nil

function login.open()
    view = views.show("login")
    view.news = Lua.datas.news[preferences.get("language")]
    view.player = preferences.get("name")
    print(view.news.text)
end

events.on("E_PLAY", function()
    preferences.set("name", view.player.text)
    view.play.interactable = false
    server.connect(function() server.send("LOGIN", preferences.get("name")) end)
end)

events.on("LOGIN", function(id)
    views.close(view)
    print("logged in as " .. Lua.model.meadow.actors[id].name)
end)

events.on("DISCONNECTED", function()
    Orvik.AlertDialogMgr.Show(text("warning"), text("quit"), text("disconnected"), function()
        Orvik.GlobalSettings.GameQuit()
    end)
end)

return login
