-- Somebody on the meadow: an avatar, and the name plate that follows it.
local Actor = {}
Actor.__index = Actor

-- Along the camera's line of sight, so that no tree hides a plate.
local IN_FRONT = Quaternion.Euler(20, 0, 0) * Vector3.back * 40

function Actor.new(id, name, look, position, health)
    local avatar = Orvik.AvatarController.LoadAvatar("ava_" .. look)
    avatar.Capsule:SetActive(false) -- taps go through to the ground
    avatar.Motion.UseAction = true
    avatar.Motion:SetPosition(position)
    avatar.Motion:SetTurn(200)
    avatar.Actions:Play("idle")

    local plate = Orvik.GameUIMgr.GetInstance():LoadItem("ui_item_plate")
    plate.transform:SetParent(Engine.SceneObject.Find("Plates").transform, false)
    plate.follow.Offset = Vector3.up * avatar.Height + IN_FRONT
    plate.follow = avatar.sceneObject
    plate.title = name

    local actor = setmetatable({id = id, name = name, avatar = avatar, plate = plate, isFoe = look == "slime"}, Actor)
    plate.bar = actor.isFoe
    actor:setHealth(health)
    return actor
end

function Actor:setHealth(health)
    self.health = health
    self.plate.health.fillAmount = health / 100
end

function Actor:distanceTo(other)
    return Vector3.Distance(self.avatar.PosPoint, other.avatar.PosPoint)
end

-- `onHit` is called at the event "hit" of the action.
function Actor:swingAt(target, onHit)
    self.onHit = onHit
    self.avatar.Motion:SetStay()
    self.avatar.Motion:TurnToPoint(target.avatar.PosPoint)
    self.avatar.Actions:PlayToQueue("attack;idle", true)
end

function Actor:flinch(damage)
    Orvik.FXEffectMgr.GetInstance():Create("efx_hit@stars", 1, self.avatar.FocusPoint, Vector3.zero)
    Orvik.AudioMgr.GetInstance():Play("wav_hit")
    self.avatar.Actions:PlayToQueue("hurt;idle")
    self.plate.words:GenFloatWord("-" .. damage, 40, 1)
end

function Actor:remove()
    self.avatar:Reset()
    Orvik.ResourceMgr.GetInstance():Recover(self.avatar.sceneObject)
    self.plate.sceneObject:Destroy()
end

return Actor
