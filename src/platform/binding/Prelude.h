#pragma once

#include <string_view>

namespace Binding {

// The part of the binding that is written in Lua, because the compiler makes member look-ups there cheaper than a call
// into C. It is given the host's own functions, a table to fill with those that the host calls, and the check of the
// C stack.
inline constexpr std::string_view kPrelude = R"lua(
local host, prelude, RequireCStack = ...
local FUNCTIONS, GETTERS, SETTERS, STATIC_GETTERS, STATIC_SETTERS = 1, 2, 3, 4, 5
local raise, type, pairs, rawget, rawset, select, tostring = error, type, pairs, rawget, rawset, select, tostring
local getmetatable, setmetatable, pcall, concat, format = getmetatable, setmetatable, pcall, table.concat, string.format

-- Native code is not offered.
package.preload.ffi, package.loaded.ffi, package.loadlib, package.cpath, package.path = nil, nil, nil, "", ""
package.loaders[4], package.loaders[3] = nil, nil

-- The interpreter bounds its own stack, but recursion through these three uses up the C stack instead.
local create, wrap, gsub = coroutine.create, coroutine.wrap, string.gsub
function coroutine.create(body) RequireCStack() return create(body) end
function coroutine.wrap(body) RequireCStack() return wrap(body) end
function string.gsub(text, pattern, replacement, most)
    if type(replacement) ~= "string" then RequireCStack() end
    return gsub(text, pattern, replacement, most)
end

-- A finalizer runs wherever memory is taken, also where nothing could catch its error. So scripts get a stand-in for
-- a proxy's metatable, which guards the `__gc` that they set.
local function Guarded(finalizer)
    return function(proxy)
        local ok, complaint = pcall(finalizer, proxy)
        if not ok then pcall(function() Logger.LogError(complaint) end) end
    end
end

local plainProxy = newproxy
function newproxy(model)
    local proxy = plainProxy(model)
    if model ~= true then return proxy end
    local metatable = getmetatable(proxy)
    metatable.__metatable = setmetatable({}, {
        __index = metatable,
        __newindex = function(_, key, value) metatable[key] = key == "__gc" and value and Guarded(value) or value end,
    })
    return proxy
end

function print(...)
    local texts = {...}
    for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
    host.Print(concat(texts, "\t"))
end

local function Inherited(record, shelf, key)
    while record do
        local found = rawget(record[shelf], key)
        if found ~= nil then return found end
        record = record.base
    end
end

local function Flatten(record, shelf)
    local flat = record and Flatten(record.base, shelf) or {}
    for key, member in pairs(record and record[shelf] or {}) do flat[key] = member end
    return flat
end

local function Refuse(className, key, isReadOnly)
    raise(format("%s.%s: %s", className, tostring(key), isReadOnly and "cannot be set" or "no such member"), 3)
end

function prelude.Link(record, base, typeObject)
    record.base = base
    setmetatable(record[FUNCTIONS], {
        __type = typeObject,
        __index = function(_, key)
            local getter = Inherited(record, STATIC_GETTERS, key)
            if getter then return getter() end
            return Inherited(base, FUNCTIONS, key)
        end,
        -- A script may add functions of its own to a class.
        __newindex = function(class, key, value)
            local setter = Inherited(record, STATIC_SETTERS, key)
            if setter then return setter(value) end
            local isReadOnly = Inherited(record, STATIC_GETTERS, key)
            if isReadOnly or type(value) ~= "function" then Refuse(record.name, key, isReadOnly) end
            rawset(class, key, value)
        end,
    })
end

-- `record` is nil for an object of which no class is exported.
function prelude.NewMetatable(typeName, record)
    local functions, getters, setters = Flatten(record, FUNCTIONS), Flatten(record, GETTERS), Flatten(record, SETTERS)
    local class, getOther, setOther = record and record[FUNCTIONS] or {}, functions[".gui"], functions[".sui"]
    return {
        __metatable = typeName,
        __tostring = host.ToString,
        __index = function(object, key)
            local member = functions[key]
            if member then return member end
            local getter = getters[key]
            if getter then return getter(object) end
            member = class[key]
            if member == nil and getOther then return getOther(object, key) end
            return member
        end,
        __newindex = function(object, key, value)
            local setter = setters[key]
            if setter then return setter(object, value) end
            setter = Inherited(record, STATIC_SETTERS, key)
            if setter then return setter(value) end
            if setOther and setOther(object, key, value) then return end
            Refuse(typeName, key, getters[key] or functions[key])
        end,
    }
end

-- Any function serves as a callback. One that is bound to a table gets it as its first argument, and is the same
-- function each time, so that it can be removed from a list again.
local bound = setmetatable({}, {__mode = "v"})

function prelude.NewCallbackConstructor(name)
    return function(callback, ...)
        local self = ...
        if type(callback) ~= "function" then raise(format("%s: expected a function, got %s", name, type(callback)), 2) end
        if select("#", ...) == 0 then return callback end
        if type(self) ~= "table" then raise(format("%s: argument 2: expected a table, got %s", name, type(self)), 2) end

        local key = format("%p %p", callback, self)
        local method = bound[key] or function(...) return callback(self, ...) end
        bound[key] = method
        return method
    end
end

)lua";

}  // namespace Binding
