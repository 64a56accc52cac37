-- Channels run from 0 to 1.

local Color, properties, constants = Binding.ValueType("Color", {"r", "g", "b", "a"})

local function New(r, g, b, a) return setmetatable({r = r or 0, g = g or 0, b = b or 0, a = a or 1}, Color) end
Color.New = New

function Color.__add(a, b) return New(a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a) end
function Color.__sub(a, b) return New(a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a) end
function Color.__div(color, k) return color * (1 / k) end

function Color.__mul(a, b)
    if type(a) == "number" then a, b = b, a end
    if type(b) == "number" then b = New(b, b, b, b) end
    return New(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a)
end

-- The host keeps colours in fewer digits than Lua does.
function Color.__eq(a, b)
    local gap = a - b
    return gap.r ^ 2 + gap.g ^ 2 + gap.b ^ 2 + gap.a ^ 2 < 1e-10
end

function Color.Lerp(a, b, k) return a + (b - a) * Mathf.Clamp01(k) end
function Color.Set(color, r, g, b, a) color.r, color.g, color.b, color.a = r, g, b, a or 1 end
function Color.Get(color) return color.r, color.g, color.b, color.a end

function properties.grayscale(color) return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b end

for name, channels in pairs({
    white = {1, 1, 1}, black = {0, 0, 0}, gray = {0.5, 0.5, 0.5}, clear = {0, 0, 0, 0}, red = {1, 0, 0},
    green = {0, 1, 0}, blue = {0, 0, 1}, yellow = {1, 1, 0}, cyan = {0, 1, 1}, magenta = {1, 0, 1},
}) do
    constants[name] = function() return New(unpack(channels)) end
end
