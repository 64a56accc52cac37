-- A thousand items in forty-two cells: the grid hands a cell that has scrolled out of sight back to `fill`.
local events, text, views, items = Lua.tools.events, Lua.tools.text, Lua.global.views, Lua.datas.items

local view, chosen

local function fill(index, cell)
    local id = index + 1
    cell.tile.color = items[id].rarity.color
    cell.icon = "item@" .. items[id].kind
    cell.count = tostring(items[id].count)
    cell.button = tostring(id)
    cell.mark = id == chosen
end

local function choose(id)
    chosen = id
    for i = 0, view.grid.ChildCount - 1 do
        local cell = view.grid:GetUpdatableItem(view.grid.transform:GetChild(i))
        fill(tonumber(cell.UpdateKey), cell)
    end

    local item = items[id]
    view.tile.color = item.rarity.color
    view.icon = "item@" .. item.kind
    view.title = text(item.rarity.name, text(item.kind))
    view.about = text("about_" .. item.kind)
    view.place = text("place", id, #items)
    print(("item %d of %d, in %d cells"):format(id, view.grid.ItemCount, view.grid.ChildCount))
end

local function open(id)
    view = views.openWindow("bag")
    view.grid:SetOnItemResposListner(fill)
    for _ = 1, #items do view.grid:GenItem() end
    view.grid:SetToIndex(id - 1)
    choose(id)
end

events.on("E_BAG", function() open(1) end)
events.on("E_ITEM", function(id) open(tonumber(id)) end)
events.on("E_CHOOSE", function(id) choose(tonumber(id)) end)

return {}
