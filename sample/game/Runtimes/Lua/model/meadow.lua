-- The map, its camera and everybody on it, as the server tells it.
local events, Actor = Lua.tools.events, Lua.struct.Actor
local navigation = Orvik.ASNavigationMgr.GetInstance()

local actors = {}
local meadow = {actors = actors}
-- The plates of those who have left, by name: the pool gives them back to whoever comes next.
local leftBehind = {}

function meadow.load()
    Orvik.SceneMgr.GetInstance():LoadScene("scene_meadow")
    Engine.RenderSettings.ambientLight = Color.New(0.7, 0.7, 0.74, 1)
    meadow.map = Orvik.ResourceMgr.GetInstance():LoadObjectComponent("map_meadow", typeof(Orvik.SceneMap))
    meadow.map:OnStart()
    navigation:SetSceneMap(meadow.map)
    meadow.camera = Orvik.MapCameraController.CreateToMainCamera()
    meadow.camera:SetSceneMap(meadow.map)
    meadow.camera:SetPosition(Vector3.New(19.5, 0, 27))
    events.emit("MEADOW_LOADED")
end

events.on("ENTER", function(id, name, look, x, y, health)
    local actor = Actor.new(id, name, look, meadow.map:AStarToWorldPoint(x, y, 0), health)
    actors[id] = actor
    if leftBehind[name] then
        local plate = actor.plate.sceneObject == leftBehind[name] and "the plate it left" or "a new plate"
        print(("%s is back, with %s"):format(name, plate))
        leftBehind[name] = nil
    end
end)

events.on("LEAVE", function(id)
    print(actors[id].name .. " has left")
    leftBehind[actors[id].name] = actors[id].plate.sceneObject
    actors[id]:remove()
    actors[id] = nil
end)

events.on("WALK", function(id, x, y)
    navigation:DriveAvatarTo(actors[id].avatar, Vector2.New(x, y), nil)
end)

events.on("ATTACK", function(id, targetId, damage, health)
    local attacker, target = actors[id], actors[targetId]
    target.health = health
    attacker:swingAt(target, function()
        if actors[targetId] ~= target then return end
        target:flinch(damage)
        events.emit("HIT", attacker, target, health)
    end)
end)

events.on("E_AVATAR_ACTION_EVENT", function(kind, _, avatar)
    local actor = actors[tonumber(avatar.ParamID)]
    if kind == "hit" and actor then actor:landBlow() end
end)

return meadow
