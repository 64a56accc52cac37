-- Flags and music. Both bundles come with the upgrade, as this file does.
Lua.tools.events.on("MEADOW_LOADED", function()
    Orvik.ResourceMgr.GetInstance():LoadObject("prop_fair")
    Orvik.AudioMgr.GetInstance():Play("wav_fair")
    print("the fair has come")
end)

return {}
