-- Somebody on the meadow: an avatar, and the name plate that follows it.
local Actor = {}
Actor.__index = Actor

-- Along the camera's line of sight, so that no tree hides a plate.
local IN_FRONT = Quaternion.Euler(20, 0, 0) * Vector3.back * 40

-- A plate that was handed back comes out of the pool where it last stood in the world, and so with the scale and the
-- turn of "Plates" as its own: it is set in place as a new one is.
local function placeUnder(parent, transform)
    transform:SetParent(parent, false)
    transform.localPosition = Vector3.zero
    transform.localRotation = Quaternion.identity
    transform.localScale = Vector3.one
end

function Actor.new(id, name, look, position, health)
    local avatar = Orvik.AvatarController.LoadAvatar("ava_" .. look)
    avatar.ParamID = tostring(id)
    avatar.Capsule:SetActive(false) -- taps go through to the ground
    avatar.Motion.UseAction = true
    avatar.Motion:SetPosition(position)
    avatar.Motion:SetTurn(200)
    avatar.Actions:Play("idle")

    local plate = Orvik.GameUIMgr.GetInstance():LoadItem("ui_item_plate")
    placeUnder(Engine.SceneObject.Find("Plates").transform, plate.transform)
    plate.follow.Offset = Vector3.up * avatar.Height + IN_FRONT
    plate.follow = avatar.sceneObject
    plate.title = name

    local actor = setmetatable({id = id, name = name, health = health, avatar = avatar, plate = plate}, Actor)
    actor.isFoe = look == "slime"
    plate.bar = actor.isFoe
    actor:showHealth()
    avatar.Motion:SetMoveStateChangeEvent(function() actor:landBlow() end)
    return actor
end

function Actor:showHealth()
    self.plate.health.fillAmount = self.health / 100
end

function Actor:distanceTo(other)
    return Vector3.Distance(self.avatar.PosPoint, other.avatar.PosPoint)
end

-- `onHit` is called once: at the event "hit" of the action, or as soon as a step or another swing cuts that short.
function Actor:swingAt(target, onHit)
    self:landBlow()
    self.avatar.Motion:SetStay()
    self.avatar.Motion:TurnToPoint(target.avatar.PosPoint)
    self.avatar.Actions:PlayToQueue("attack;idle", true)
    self.onHit = onHit
end

function Actor:landBlow()
    local onHit = self.onHit
    self.onHit = nil
    if onHit then onHit() end
end

function Actor:flinch(damage)
    self:showHealth()
    Orvik.FXEffectMgr.GetInstance():Create("efx_hit@stars", 1, self.avatar.FocusPoint, Vector3.zero)
    Orvik.AudioMgr.GetInstance():Play("wav_hit")
    self.avatar.Actions:PlayToQueue("hurt;idle")
    self.plate.words:GenFloatWord("-" .. damage, 40, 1)
end

function Actor:remove()
    self:landBlow()
    self.avatar:Reset()
    self.plate:OnReset()
    Orvik.ResourceMgr.GetInstance():Recover(self.avatar.sceneObject)
    Orvik.ResourceMgr.GetInstance():Recover(self.plate.sceneObject)
end

return Actor
