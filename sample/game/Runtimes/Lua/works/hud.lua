-- What lies over the meadow: the player's card, the buttons, the stick and the chat.
local events, views = Lua.tools.events, Lua.global.views

local view, stick

local function steer(back)
    -- At the release this gets a place on the screen instead.
    if stick.IsPress then Lua.works.hero.steer(Vector3.New(-back.x, 0, -back.z).normalized) end
end

local function rest()
    stick.enabled = false
    view.stick:SetAnchoredPosition(Vector2.zero)
    view.knob:SetAnchoredPosition(Vector2.zero)
end

events.on("LOGIN", function(id)
    view = views.show("hud")
    view.player = Lua.model.meadow.actors[id].name
    Lua.works.chat.attach(view)

    stick = view.stick:GetComponent(typeof(Orvik.JoystickController))
    stick:SetUICamera(Orvik.GameUIMgr.UICamera)
    stick:SetEventJoyPressMove(steer)
    stick:SetEventJoyPressUp(rest)
end)

-- The stick takes any touch while it is on, so only a touch on its pad switches it on.
events.on("E_STICK", function() stick.enabled = true end)
events.on("LANGUAGE", function() views.translate(view) end)
-- The developer console's GM button: a game would open its own cheats here.
events.on("E_DEBUG_VIEW", function(wish) print("the console asks for " .. wish) end)

return {}
