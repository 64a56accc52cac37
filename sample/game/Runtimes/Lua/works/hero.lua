-- The player's own avatar: it walks at once, and tells the server. Whether a blow lands is the server's to say.
local events, server, meadow = Lua.tools.events, Lua.global.server, Lua.model.meadow
local navigation = Orvik.ASNavigationMgr.GetInstance()

local REACH = 1.6
local hero, me = {}, nil

local function report()
    local cell = meadow.map:WorldToAStarPoint(me.avatar.PosPoint)
    print(("walked to %d,%d"):format(cell.x, cell.y))
end

local function nearestFoe()
    local nearest
    for _, actor in pairs(meadow.actors) do
        local isNearer = not nearest or me:distanceTo(actor) < me:distanceTo(nearest)
        if actor.isFoe and actor.health > 0 and isNearer then nearest = actor end
    end
    return nearest
end

function hero.name()
    return me.name
end

function hero.steer(direction)
    local motion, ahead = me.avatar.Motion, me.avatar.PosPoint + direction * 0.5
    if meadow.map:CheckWorldPointWalkable(ahead) then motion:AddPathPoint(ahead, report) end
end

events.on("LOGIN", function(id)
    me = meadow.actors[id]
    me.plate.title.color = Color.New(1, 0.88, 0.45, 1)
    me.avatar.Motion.UseStateTrack = true
    me.avatar.Motion:SetMapPointChangeEvent(function(_, cell) server.send("WALK", cell.x, cell.y) end)
    meadow.camera:SetTarget(me.avatar.sceneObject, true)
end)

events.on("E_RAYCAST_HIT", function(hit)
    if me then navigation:DriveAvatarOnMap(me.avatar, meadow.map:WorldToMapPoint(hit.point), report) end
end)

events.on("E_ATTACK", function()
    local foe = nearestFoe()
    if not foe then return end
    local function strike() server.send("ATTACK", foe.id) end
    if me:distanceTo(foe) < REACH + 0.5 then return strike() end
    navigation:DriveAvatarToTarget(me.avatar, meadow.map:WorldToAStarPoint(foe.avatar.PosPoint), REACH, strike)
end)

events.on("HIT", function(attacker, target, healthLeft)
    if attacker ~= me then return end
    meadow.camera:Shake(0.12, 0.02, 0.015)
    events.emit("HERO_HIT", healthLeft)
    print(("hit %s, who has %d left"):format(target.name, healthLeft))
end)

return hero
