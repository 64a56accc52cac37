local Ray = Binding.ValueType("Ray", {"origin", "direction"})

function Ray.New(origin, direction)
    direction = Vector3.Normalize(direction or Vector3.forward)
    return setmetatable({origin = Vector3.Clone(origin or Vector3.zero), direction = direction}, Ray)
end

function Ray.GetPoint(ray, distance) return ray.origin + ray.direction * distance end
