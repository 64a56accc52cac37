local events, text, views, preferences = Lua.tools.events, Lua.tools.text, Lua.global.views, Lua.model.preferences

local view

events.on("E_SETTINGS", function()
    view = views.openWindow("settings")
    view.volume = tonumber(preferences.get("volume"))
    view[preferences.get("language")].isOn = true
end)

events.on("E_VOLUME", function(slider)
    preferences.set("volume", ("%.2f"):format(slider.value))
end)

events.on("E_LANGUAGE", function(language)
    preferences.set("language", language)
    views.translate(view)
    events.emit("LANGUAGE")
    print(text("settings") .. ": volume " .. preferences.get("volume"))
end)

return {}
