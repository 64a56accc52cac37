-- Calls exported members at random, with good, wrong, extreme and destroyed arguments, also from inside callbacks and
-- with frames in between. Lua errors and log lines are what it expects; the game has to live through it.

local run, members = require "run", {}
local random = math.random
local CALLS_PER_FRAME, POOL_SIZE = 50, 12

-- Quitting ends the run, and a manager's OnApplicationQuit ends its part of the game for good, so that no later call
-- could show anything. The binding's own table is plumbing, not the game's.
local LEFT_ALONE = {"Quit", "^Binding%."}

local function Any(list) return list[random(#list)] end

local function Find(path)
    local found = _G
    for name in path:gmatch("[^.]+") do found = found and found[name] end
    return found
end

-- Parameters that must not go just anywhere, by member; a function that reads the stack itself names its own.
local NAMED = {["Orvik.GlobalSettings.ClearDirectory"] = {"folder"}}

for _, row in ipairs(require "members") do
    local path = row[1]:gsub("%.$", "")
    local member = {label = path .. "." .. row[2], path = path, name = row[2], role = row[3], names = {}}
    for i = 4, #row do
        local name, typeName = row[i]:match("^(%w+): (.+)$")
        member[i - 3], member.names[i - 3] = typeName or row[i], name or (NAMED[member.label] or {})[i - 3]
    end
    local wanted = true
    for _, pattern in ipairs(LEFT_ALONE) do wanted = wanted and not member.label:find(pattern) end
    wanted = wanted and member.label:find(run.only)
    if wanted then members[#members + 1] = member end
end

-- The network table is a small part of the members, and its calls need each other: a connection that lasts until the
-- network thread's next pass, and a buffer to send on it. So it gets a larger share, and those two more of it.
local networkMembers, NETWORK_SHARES = {}, {addConnection = 4, sendTo = 4}
for _, member in ipairs(members) do
    for _ = 1, member.path == "Network" and (NETWORK_SHARES[member.name] or 1) or 0 do
        networkMembers[#networkMembers + 1] = member
    end
end

-- What calls have returned so far, by every exported class that it is an instance of.
local pools, everything, types = {}, {io.stdout}, {}
-- The buffers and blobs that the network table and callbacks have given, alive or deleted.
local handles = {}

local function Put(pool, object) pool[#pool < POOL_SIZE and #pool + 1 or random(POOL_SIZE)] = object end

local function Remember(value)
    if type(value) == "table" then return Remember(rawget(value, 1)) end
    if type(value) ~= "userdata" or not IsAlive(value) then return value end
    Put(everything, value)
    for name, class in pairs(types) do
        if class:IsInstanceOfType(value) then Put(pools[name], value) end
    end
    return value
end

-- Scripts get no handle below 1, and callbacks' codes are no handles.
local function Keep(value)
    if type(value) ~= "number" or value % 1 ~= 0 or value < 1 then return end
    Put(handles, value)
    handles.latest = value
end

local function Build(className)
    local class, object = Engine[className] or Engine.UI[className] or Orvik[className], nil
    if rawget(class, "GetInstance") and random(4) > 1 then return class.GetInstance() end
    if rawget(class, "New") then return class.New() end
    if random(3) == 1 and #run.assets > 0 then object = Orvik.ResourceMgr.GetInstance():LoadObject(Any(run.assets)) end
    object = Remember(object or Engine.SceneObject.New("a"))
    if random(2) == 1 then object.transform:SetParent(Orvik.GameUIMgr.UIRootTransform, false) end
    return object:GetComponentInChildren(typeof(class), true) or object:AddComponent(typeof(class))
end

local function ObjectOf(className)
    local pool = pools[className]
    if not pool then return Any(everything) end
    local known = #pool > 0 and Any(pool) or nil
    if known and random(20) > 1 and (IsAlive(known) or random(8) == 1) then return known end
    local ok, made = pcall(Build, className)
    return ok and Remember(made) or known
end

local EXTREMES = {0 / 0, math.huge, -math.huge, 1e38, -1e38, 1e-38, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 53, 1e9, 65536}
local TEXTS = {"", "a", "b", "0", "1", "sound", "music", "LuaEventMsg", "CANVAS_SYSTEM", "E_X;1", "a;b,c|1,2", "a@b", "_",
               "yyyy", "{0}<1/0>", '{"a":[1]}', "<b><color=#f00>字</b><quad size=9e9/>", "\255\0\240", ("长"):rep(3000)}

local function Number()
    local kind = random(10)
    return kind == 1 and Any(EXTREMES) or kind < 6 and random(-1, 4) or kind < 9 and random() * 2 or random(-300, 300)
end

local Poke

local MAKERS = {
    number = Number,
    integer = Number,
    boolean = function() return random(2) == 1 end,
    string = function() return Any(#run.assets > 0 and random(2) == 1 and run.assets or TEXTS) end,
    Vector2 = function() return Vector2.New(Number(), Number()) end,
    Vector3 = function() return Vector3.New(Number(), Number(), Number()) end,
    Vector4 = function() return Vector4.New(Number(), Number(), Number(), Number()) end,
    Quaternion = function() return Quaternion.New(Number(), Number(), Number(), Number()) end,
    Color = function() return Color.New(Number(), Number(), Number(), Number()) end,
    Rect = function() return Rect.New(Number(), Number(), Number(), Number()) end,
    Ray = function() return Ray.New(Vector3.New(Number(), Number(), Number()), Vector3.New(Number(), 1, Number())) end,
    Type = function() return types[Any(members).path:match("[^.]*$")] end,
    ["function"] = function()
        return function(...)
            for _, value in ipairs({...}) do Keep(value) end
            if random(3) == 1 then Poke() end
            assert(random(10) > 1)
        end
    end,
}

-- Connections, requests and files go only to the servers that the test runs and into the game's home; the rest of
-- the world is no place for a monkey. A host is looked up on the main thread, so only names that the machine knows.
local servers, home = run.servers, Orvik.GlobalSettings.PersistentPath:gsub("/?$", "/")
local HOSTS = {"127.0.0.1", "127.0.0.1", "127.0.0.1", "::1&&ipv6", "127.0.0.1&&ipv6", "::1", "localhost", "0.0.0.0"}
local WEB_PATHS = {"/ok", "/big", "/cut", "/error", "/same", "/moved", "/loop", "/away", "/none", "/ok?a=1&b=2 3", ""}
local HOME_FILES = {"monkey/small", "monkey/deeper/large", "monkey/new", "monkey/deeper/new", "monkey/none/new",
                    "monkey/deeper"}
local HOME_FOLDERS = {"monkey", "monkey/deeper", "monkey/none", "Locals"}

local function Port()
    local web = tonumber(servers.web:match(":(%d+)$"))
    return Any({servers.echo, servers.echo, servers.echo, servers.drop, servers.stall, servers.refused, web, 0, -1,
                65536})
end

local function Url()
    local loopback = "http://127.0.0.1:"
    local base = random(3) > 1 and servers.web or Any({
        loopback .. servers.echo, loopback .. servers.drop, loopback .. servers.stall, loopback .. servers.refused,
        (servers.web:gsub("^http", "https")), (servers.web:gsub("127.0.0.1", "localhost")),
        (servers.web:gsub("127.0.0.1", "[::1]"))})
    return base .. Any(WEB_PATHS)
end

local AIMED = {
    host = function() return Any(HOSTS) end,
    port = Port,
    url = Url,
    path = function() return home .. Any(HOME_FILES) end,
    folder = function() return home .. Any(HOME_FOLDERS) end,
    -- The latest is the likeliest to be alive still.
    buffer = function()
        local kind = random(4)
        return #handles == 0 and Number() or kind == 1 and handles.latest or kind == 2 and Number() or Any(handles)
    end,
}
AIMED.blob = AIMED.buffer
-- Anything else could reach past the test's own machine and folder.
local ALWAYS_AIMED = {host = true, folder = true}
local WILD = {"number", "boolean", "string", "Vector3", "function", "Object", "SceneObject", "string[]"}

local function Argument(typeName)
    if typeName == "any" or random(40) == 1 then typeName = Any(WILD) end
    if random(typeName:find("?$") and 2 or 40) == 1 then return nil end
    typeName = typeName:match("^function") or typeName:gsub("?$", "")

    local element, list = typeName:match("(.*)%[%]$"), {}
    if element then
        for i = 1, random(0, 4) do list[i] = Argument(element) end
        return list
    end
    if MAKERS[typeName] then return MAKERS[typeName]() end
    -- What is neither a class nor an interface is an enumeration.
    if pools[typeName] or typeName:find("^I%u") or random(4) == 1 then return ObjectOf(typeName) end
    return random(0, 3)
end

local ROLES = {
    call = function(member, object, ...) return object[member.name](object, ...) end,
    get = function(member, object) return object[member.name] end,
    set = function(member, object, value) object[member.name] = value end,
    static = function(member, ...) return Find(member.path)[member.name](...) end,
    staticGet = function(member) return Find(member.path)[member.name] end,
    staticSet = function(member, value) Find(member.path)[member.name] = value end,
}

local calls, accepted, packets = 0, 0, 0

function Poke()
    if calls >= run.calls then return end
    calls = calls + 1
    local chosen = #networkMembers > 0 and random(5) == 1 and networkMembers or members
    local member, arguments, texts = Any(chosen), {}, {}
    for i, typeName in ipairs(member) do
        local name = member.names[i]
        arguments[i] = AIMED[name] and (ALWAYS_AIMED[name] or random(8) > 1) and AIMED[name]() or Argument(typeName)
        texts[i] = run.trace and tostring(arguments[i]):sub(1, 40)
    end
    if run.trace then print(calls, member.label, member.role, unpack(texts)) end
    local ok, result = pcall(ROLES[member.role], member, unpack(arguments, 1, #member))
    if ok then accepted = accepted + 1 end
    Remember(result)
    if member.label:find("^Network%.create") or member.label:find("^Network%.readbytes") then Keep(result) end
end

-- Scripts may destroy or hide anything, but without its root the game has no more frames to give the monkey.
local function SpareTheRoot()
    local root, remember = Engine.SceneObject.Find("GameMain"), Remember
    Remember = function(value)
        local ok, object = pcall(function() return value.sceneObject or value end)
        if not (ok and object == root) then return remember(value) end
    end
end

function OnMainStart()
    math.randomseed(run.seed)
    for _, member in ipairs(members) do
        local name = member.path:match("[^.]*$")
        local ok, class = pcall(typeof, Find(member.path))
        if ok then types[name], pools[name] = class, {} end
    end
    SpareTheRoot()
end

function OnHandleEventMsg()
    if random(3) == 1 then Poke() end
end

-- The buffer is the packet's, and is gone once this returns.
function OnHandleNetMsg(_, _, _, buffer)
    packets = packets + 1
    Keep(buffer)
    if random(2) == 1 then pcall(Any({Network.readstring, Network.readnumber, Network.readbytes}), buffer) end
    if random(3) == 1 then Poke() end
end

function OnUpdate()
    for _ = 1, CALLS_PER_FRAME do Poke() end
    if calls < run.calls then return end
    print(("the monkey is done: %d of %d calls were accepted, %d packets came in"):format(accepted, calls, packets))
    OnUpdate = nil
end
