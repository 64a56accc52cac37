-- What every script state has, whatever the game.

local IsDestroyed, rawget, globals = Binding.IsDestroyed, rawget, _G

-- False for nil and for an object that has been destroyed.
function IsAlive(object)
    return object ~= nil and not IsDestroyed(object)
end

-- The host calls this once a frame.
function Binding.Update(deltaTime, unscaleDeltaTime)
    local update = rawget(globals, "OnUpdate")
    if update then update(deltaTime, unscaleDeltaTime) end
end

-- Makes the global table that is both the class and the metatable of a value type. What `properties` holds is worked
-- out at each read from a value, and what `constants` holds at each read from the class, so that nobody shares it.
function Binding.ValueType(name, fields)
    local class, properties, constants = {}, {}, {}

    function class.__index(value, key)
        local property = properties[key]
        if property then return property(value) end
        return rawget(class, key)
    end

    -- A value's fields are its own keys, so setting one comes here only after it was set to nil; a property is worked
    -- out from them. The tail call makes the error point at the script's line.
    function class.__newindex(value, key, new)
        if properties[key] then return assert(false, string.format("%s.%s: cannot be set", name, tostring(key))) end
        rawset(value, key, new)
    end

    function class.__eq(a, b)
        for _, field in ipairs(fields) do
            if a[field] ~= b[field] then return false end
        end
        return true
    end

    function class.__tostring(value)
        local texts = {}
        for i, field in ipairs(fields) do
            local part = value[field]
            texts[i] = type(part) == "number" and string.format("%.7g", part) or tostring(part)
        end
        return "(" .. table.concat(texts, ", ") .. ")"
    end

    function class.Clone(value)
        local copy = {}
        for _, field in ipairs(fields) do
            local part = value[field]
            copy[field] = type(part) == "table" and part:Clone() or part
        end
        return setmetatable(copy, class)
    end

    globals[name] = setmetatable(class, {
        __call = function(_, ...) return class.New(...) end,
        __index = function(_, key) return constants[key] and constants[key]() end,
    })
    return class, properties, constants
end

-- What the three kinds of vector share, given their operators and Dot.
function Binding.VectorType(name, fields)
    local Vector, properties, constants = Binding.ValueType(name, fields)

    function Vector.SqrMagnitude(v) return Vector.Dot(v, v) end
    function Vector.Magnitude(v) return math.sqrt(Vector.Dot(v, v)) end
    function Vector.Distance(a, b) return Vector.Magnitude(a - b) end
    function Vector.LerpUnclamped(a, b, k) return a + (b - a) * k end
    function Vector.Lerp(a, b, k) return a + (b - a) * Mathf.Clamp01(k) end
    function Vector.Project(v, onto) return Vector.Normalize(onto) * Vector.Dot(v, Vector.Normalize(onto)) end
    function Vector.__unm(v) return v * -1 end
    function Vector.__div(v, k) return v * (1 / k) end
    function Vector.__eq(a, b) return Vector.SqrMagnitude(a - b) < 1e-10 end

    function Vector.Normalize(v)
        local length = Vector.Magnitude(v)
        return length > 1e-5 and v / length or Vector.New()
    end

    function Vector.ClampMagnitude(v, longest)
        return Vector.Normalize(v) * math.min(Vector.Magnitude(v), longest)
    end

    function Vector.MoveTowards(from, to, maxStep)
        if Vector.Distance(from, to) <= maxStep then return Vector.Clone(to) end
        return from + Vector.Normalize(to - from) * maxStep
    end

    -- Unsigned, in degrees.
    function Vector.Angle(a, b)
        local lengths = Vector.Magnitude(a) * Vector.Magnitude(b)
        return lengths < 1e-15 and 0 or math.deg(math.acos(Mathf.Clamp(Vector.Dot(a, b) / lengths, -1, 1)))
    end

    properties.magnitude, properties.sqrMagnitude = Vector.Magnitude, Vector.SqrMagnitude
    properties.normalized = Vector.Normalize
    function constants.zero() return Vector.New() end
    function constants.one() return Vector.New(1, 1, 1, 1) end
    return Vector, constants
end
