-- A thousand things, made up on the spot. `kind` and `rarity` are keys of the language table.
local KINDS = {"potion", "gem", "sword", "shield", "herb", "mushroom", "key", "apple", "scroll", "ring", "coin"}
local RARITIES = {
    {name = "plain", color = Color.New(0.92, 0.86, 0.72, 1)},
    {name = "fine", color = Color.New(0.72, 0.88, 0.76, 1)},
    {name = "rare", color = Color.New(0.72, 0.84, 0.96, 1)},
    {name = "royal", color = Color.New(1.00, 0.84, 0.56, 1)},
}

local items, seed = {}, 1

local function roll(sides)
    seed = seed * 16807 % 2147483647
    return seed % sides + 1
end

for id = 1, 1000 do
    items[id] = {kind = KINDS[roll(#KINDS)], rarity = RARITIES[math.min(roll(4), roll(5))], count = roll(20)}
end

return items
