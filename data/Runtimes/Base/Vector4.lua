local Vector4 = Binding.VectorType("Vector4", {"x", "y", "z", "w"})

local function New(x, y, z, w) return setmetatable({x = x or 0, y = y or 0, z = z or 0, w = w or 0}, Vector4) end
Vector4.New = New

function Vector4.__add(a, b) return New(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w) end
function Vector4.__sub(a, b) return New(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w) end

function Vector4.__mul(v, k)
    if type(v) == "number" then v, k = k, v end
    return New(v.x * k, v.y * k, v.z * k, v.w * k)
end

function Vector4.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w end
function Vector4.Scale(a, b) return New(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w) end
function Vector4.Set(v, x, y, z, w) v.x, v.y, v.z, v.w = x or 0, y or 0, z or 0, w or 0 end
function Vector4.Get(v) return v.x, v.y, v.z, v.w end
