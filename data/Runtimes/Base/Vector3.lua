local Vector3, constants = Binding.VectorType("Vector3", {"x", "y", "z"})

local function New(x, y, z) return setmetatable({x = x or 0, y = y or 0, z = z or 0}, Vector3) end
Vector3.New = New

function Vector3.__add(a, b) return New(a.x + b.x, a.y + b.y, a.z + b.z) end
function Vector3.__sub(a, b) return New(a.x - b.x, a.y - b.y, a.z - b.z) end

function Vector3.__mul(v, k)
    if type(v) == "number" then v, k = k, v end
    return New(v.x * k, v.y * k, v.z * k)
end

function Vector3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
function Vector3.Cross(a, b) return New(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x) end
function Vector3.Scale(a, b) return New(a.x * b.x, a.y * b.y, a.z * b.z) end
function Vector3.Min(a, b) return New(math.min(a.x, b.x), math.min(a.y, b.y), math.min(a.z, b.z)) end
function Vector3.Max(a, b) return New(math.max(a.x, b.x), math.max(a.y, b.y), math.max(a.z, b.z)) end
function Vector3.Reflect(direction, normal) return direction - normal * (2 * Vector3.Dot(direction, normal)) end
function Vector3.Set(v, x, y, z) v.x, v.y, v.z = x or 0, y or 0, z or 0 end
function Vector3.Get(v) return v.x, v.y, v.z end

function constants.right() return New(1, 0, 0) end
function constants.left() return New(-1, 0, 0) end
function constants.up() return New(0, 1, 0) end
function constants.down() return New(0, -1, 0) end
function constants.forward() return New(0, 0, 1) end
function constants.back() return New(0, 0, -1) end
