-- The points p with Dot(normal, p) + distance = 0.

local Plane = Binding.ValueType("Plane", {"normal", "distance"})

-- From a normal, and either that distance or a point on the plane.
function Plane.New(normal, place)
    normal = Vector3.Normalize(normal or Vector3.up)
    local distance = type(place) == "table" and -Vector3.Dot(normal, place) or place or 0
    return setmetatable({normal = normal, distance = distance}, Plane)
end

function Plane.GetDistanceToPoint(plane, point) return Vector3.Dot(plane.normal, point) + plane.distance end
function Plane.GetSide(plane, point) return plane:GetDistanceToPoint(point) > 0 end

-- Whether the ray meets the plane, and how far along.
function Plane.Raycast(plane, ray)
    local approach = Vector3.Dot(plane.normal, ray.direction)
    if math.abs(approach) < 1e-7 then return false, 0 end
    local distance = -plane:GetDistanceToPoint(ray.origin) / approach
    return distance > 0, distance
end
