-- A box along the axes; `extents` is half its size.

local Bounds, properties = Binding.ValueType("Bounds", {"center", "extents"})

function Bounds.New(center, size)
    return setmetatable({center = Vector3.Clone(center or Vector3.zero), extents = (size or Vector3.zero) / 2}, Bounds)
end

function properties.size(box) return box.extents * 2 end
function properties.min(box) return box.center - box.extents end
function properties.max(box) return box.center + box.extents end

function Bounds.SetMinMax(box, min, max) box.center, box.extents = (min + max) / 2, (max - min) / 2 end
function Bounds.Encapsulate(box, point) box:SetMinMax(Vector3.Min(box.min, point), Vector3.Max(box.max, point)) end
function Bounds.ClosestPoint(box, point) return Vector3.Max(box.min, Vector3.Min(box.max, point)) end
function Bounds.Contains(box, point) return box:ClosestPoint(point) == Vector3.Clone(point) end
function Bounds.Intersects(box, other) return Bounds.New(box.center, box.size + other.size):Contains(other.center) end
