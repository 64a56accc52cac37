-- Rotations, as the engine has them: angles in degrees, and Euler angles turning about z, then x, then y.

local Quaternion, properties, constants = Binding.ValueType("Quaternion", {"x", "y", "z", "w"})

local function New(x, y, z, w) return setmetatable({x = x or 0, y = y or 0, z = z or 0, w = w or 1}, Quaternion) end
Quaternion.New = New

local function Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w end
Quaternion.Dot = Dot

function Quaternion.__eq(a, b) return math.abs(Dot(a, b)) > 1 - 1e-6 end

-- By another rotation, which is applied first, or by a Vector3.
function Quaternion.__mul(q, other)
    local axis = Vector3.New(q.x, q.y, q.z)
    local cross = Vector3.Cross(axis, other)
    if not other.w then return other + (cross * q.w + Vector3.Cross(axis, cross)) * 2 end

    local v = axis * other.w + Vector3.New(other.x, other.y, other.z) * q.w + cross
    return New(v.x, v.y, v.z, q.w * other.w - Vector3.Dot(axis, other))
end

function Quaternion.Inverse(q) return New(-q.x, -q.y, -q.z, q.w) end
function Quaternion.Angle(a, b) return math.deg(2 * math.acos(math.min(math.abs(Dot(a, b)), 1))) end

function Quaternion.Normalize(q)
    local length = math.sqrt(Dot(q, q))
    return length > 1e-5 and New(q.x / length, q.y / length, q.z / length, q.w / length) or New()
end

function Quaternion.AngleAxis(angle, axis)
    local v = Vector3.Normalize(axis) * math.sin(math.rad(angle) / 2)
    return Quaternion.Normalize(New(v.x, v.y, v.z, math.cos(math.rad(angle) / 2)))
end

-- Three angles, or a Vector3 of them.
function Quaternion.Euler(x, y, z)
    if type(x) == "table" then x, y, z = x.x, x.y, x.z end
    local AngleAxis = Quaternion.AngleAxis
    return AngleAxis(y, Vector3.up) * AngleAxis(x, Vector3.right) * AngleAxis(z, Vector3.forward)
end

local function Degrees(y, x)
    local angle = math.deg(math.atan2(y, x))
    return math.abs(angle) < 1e-4 and 0 or angle % 360
end

local function Pitch(forward) return Degrees(-forward.y, math.sqrt(forward.x ^ 2 + forward.z ^ 2)) end

function Quaternion.ToEulerAngles(q)
    local right, up, forward = q * Vector3.right, q * Vector3.up, q * Vector3.forward
    -- Looking straight up or down, yaw and roll are the same turn: yaw takes it all.
    if forward.x ^ 2 + forward.z ^ 2 < 1e-10 then return Vector3.New(Pitch(forward), Degrees(-right.z, right.x), 0) end
    return Vector3.New(Pitch(forward), Degrees(forward.x, forward.z), Degrees(right.y, up.y))
end

function Quaternion.LookRotation(forward, up)
    local level = Quaternion.Euler(Pitch(forward), Degrees(forward.x, forward.z), 0)
    if not up then return level end
    local tilt = Quaternion.Inverse(level) * up
    return level * Quaternion.AngleAxis(Degrees(-tilt.x, tilt.y), Vector3.forward)
end

function Quaternion.FromToRotation(from, to)
    local axis = Vector3.Cross(Vector3.Normalize(from), Vector3.Normalize(to))
    if axis.magnitude <= 1e-5 then axis = Quaternion.LookRotation(from) * Vector3.up end
    return Quaternion.AngleAxis(Vector3.Angle(from, to), axis)
end

local function Blend(a, b, weightA, weightB)
    if Dot(a, b) < 0 then weightB = -weightB end
    return Quaternion.Normalize(New(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                                    a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB))
end

function Quaternion.Lerp(a, b, k)
    k = Mathf.Clamp01(k)
    return Blend(a, b, 1 - k, k)
end

function Quaternion.Slerp(a, b, k)
    local arc = math.rad(Quaternion.Angle(a, b)) / 2
    if arc < 1e-3 then return Quaternion.Lerp(a, b, k) end
    k = Mathf.Clamp01(k)
    return Blend(a, b, math.sin((1 - k) * arc) / arc, math.sin(k * arc) / arc)
end

function Quaternion.RotateTowards(from, to, maxDegrees)
    local angle = Quaternion.Angle(from, to)
    return Quaternion.Slerp(from, to, angle > 0 and maxDegrees / angle or 1)
end

properties.eulerAngles, properties.normalized = Quaternion.ToEulerAngles, Quaternion.Normalize
function constants.identity() return New() end
