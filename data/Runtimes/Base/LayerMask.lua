-- A set of layers, one bit each. The host takes and gives the plain number, `mask.value`.

local LayerMask = Binding.ValueType("LayerMask", {"value"})

function LayerMask.New(value) return setmetatable({value = value or 0}, LayerMask) end

-- The number for the given layers.
function LayerMask.GetMask(...)
    local value = 0
    for _, layer in ipairs({...}) do value = bit.bor(value, bit.lshift(1, layer)) end
    return value
end

function LayerMask.Contains(mask, layer) return bit.band(mask.value, bit.lshift(1, layer)) ~= 0 end
