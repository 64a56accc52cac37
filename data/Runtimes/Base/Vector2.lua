local Vector2, constants = Binding.VectorType("Vector2", {"x", "y"})

local function New(x, y) return setmetatable({x = x or 0, y = y or 0}, Vector2) end
Vector2.New = New

function Vector2.__add(a, b) return New(a.x + b.x, a.y + b.y) end
function Vector2.__sub(a, b) return New(a.x - b.x, a.y - b.y) end

function Vector2.__mul(v, k)
    if type(v) == "number" then v, k = k, v end
    return New(v.x * k, v.y * k)
end

function Vector2.Dot(a, b) return a.x * b.x + a.y * b.y end
function Vector2.Scale(a, b) return New(a.x * b.x, a.y * b.y) end
function Vector2.Min(a, b) return New(math.min(a.x, b.x), math.min(a.y, b.y)) end
function Vector2.Max(a, b) return New(math.max(a.x, b.x), math.max(a.y, b.y)) end
function Vector2.Set(v, x, y) v.x, v.y = x or 0, y or 0 end
function Vector2.Get(v) return v.x, v.y end

function constants.right() return New(1, 0) end
function constants.left() return New(-1, 0) end
function constants.up() return New(0, 1) end
function constants.down() return New(0, -1) end
