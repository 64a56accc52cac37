-- What Lua's own `math` lacks. Angles are in degrees.

local Mathf = {PI = math.pi, Deg2Rad = math.pi / 180, Rad2Deg = 180 / math.pi, Epsilon = 1.4e-45, Infinity = math.huge}
_G.Mathf = Mathf

function Mathf.Clamp(value, min, max) return value < min and min or value > max and max or value end
function Mathf.Clamp01(value) return Mathf.Clamp(value, 0, 1) end
function Mathf.Round(value) return math.floor(value + 0.5) end
function Mathf.Sign(value) return value < 0 and -1 or 1 end
function Mathf.Approximately(a, b) return math.abs(a - b) <= 1e-6 * math.max(1, math.abs(a), math.abs(b)) end

function Mathf.LerpUnclamped(from, to, k) return from + (to - from) * k end
function Mathf.Lerp(from, to, k) return from + (to - from) * Mathf.Clamp01(k) end
function Mathf.InverseLerp(from, to, value) return from == to and 0 or Mathf.Clamp01((value - from) / (to - from)) end

function Mathf.SmoothStep(from, to, k)
    k = Mathf.Clamp01(k)
    return Mathf.Lerp(from, to, k * k * (3 - 2 * k))
end

function Mathf.MoveTowards(from, to, maxStep)
    return math.abs(to - from) <= maxStep and to or from + Mathf.Sign(to - from) * maxStep
end

function Mathf.Repeat(value, length) return value % length end
function Mathf.PingPong(value, length) return length - math.abs(value % (2 * length) - length) end

-- The shorter turn, from -180 to 180.
function Mathf.DeltaAngle(from, to)
    local turn = (to - from) % 360
    return turn > 180 and turn - 360 or turn
end

function Mathf.LerpAngle(from, to, k) return from + Mathf.DeltaAngle(from, to) * Mathf.Clamp01(k) end
