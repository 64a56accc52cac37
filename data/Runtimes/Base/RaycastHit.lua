-- Where a ray met a collider.

local RaycastHit, properties = Binding.ValueType("RaycastHit", {"collider", "distance", "normal", "point"})

function RaycastHit.New(collider, distance, normal, point)
    local hit = {collider = collider, distance = distance or 0, normal = normal or Vector3.zero, point = point or Vector3.zero}
    hit.triangleIndex, hit.textureCoord = -1, Vector2.zero
    return setmetatable(hit, RaycastHit)
end

function properties.transform(hit) return IsAlive(hit.collider) and hit.collider.transform or nil end
