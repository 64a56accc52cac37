local events, views = Lua.tools.events, Lua.global.views

local hits, slimes = 0, 0

events.on("HERO_HIT", function(healthLeft)
    hits = hits + 1
    if healthLeft == 0 then slimes = slimes + 1 end
end)

-- The view's UIModel spins the avatar under a finger, and hands it back to the pool when the view closes.
events.on("E_CHARACTER", function()
    local view = views.openWindow("character")
    view.model = Orvik.AvatarController.LoadAvatar("ava_teal").sceneObject
    view.model:PlayAnimation("idle")
    view.player, view.hits, view.slimes = Lua.works.hero.name(), tostring(hits), tostring(slimes)
    view.things = tostring(#Lua.datas.items)
    print(("%d hits so far"):format(hits))
end)

return {}
