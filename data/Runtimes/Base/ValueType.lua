-- The rectangle, and a way to tell the value types apart.

local Rect, properties = Binding.ValueType("Rect", {"x", "y", "width", "height"})

-- (x, y) is the lower left corner.
function Rect.New(x, y, width, height)
    return setmetatable({x = x or 0, y = y or 0, width = width or 0, height = height or 0}, Rect)
end

function properties.min(rect) return Vector2.New(rect.x, rect.y) end
function properties.size(rect) return Vector2.New(rect.width, rect.height) end
function properties.max(rect) return rect.min + rect.size end
function properties.center(rect) return rect.min + rect.size / 2 end

function Rect.Contains(rect, point)
    return point.x >= rect.x and point.x < rect.x + rect.width and point.y >= rect.y and point.y < rect.y + rect.height
end

local names = {}
for name in ("Vector2 Vector3 Vector4 Quaternion Color Rect Ray Bounds RaycastHit Touch LayerMask Plane"):gmatch("%S+") do
    names[_G[name]] = name
end

-- "Vector3", "Color" and so on; nil for anything else.
function GetValueType(value)
    return names[getmetatable(value) or false]
end
