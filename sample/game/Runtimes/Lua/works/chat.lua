local events, text, server, items = Lua.tools.events, Lua.tools.text, Lua.global.server, Lua.datas.items

local LINES = 3
local FACES = {[":)"] = "{face@smile}", [":D"] = "{face@laugh}", [":3"] = "{face@heart}", [":*"] = "{face@star}"}

local chat, lines, view = {}, {}, nil

local function link(number)
    local item = items[tonumber(number)]
    if not item then return nil end
    return ("<color=#8FE3D8><u=E_ITEM v=%s>%s</u></color>"):format(number, text(item.rarity.name, text(item.kind)))
end

-- Other players write this, so their own markup is taken out before ours goes in.
local function plain(words)
    return (words:gsub("[<>{}]", ""))
end

-- Each login shows the hud again, and may give the same one: its field must not send a line twice.
function chat.attach(hud)
    if hud == view then return end
    view = hud
    view.input.onEndEdit:AddListener(function(words)
        if words ~= "" then server.send("SAY", words) end
        view.input = ""
    end)
end

-- Escape ends the editing too, and must not send what was typed.
events.on("E_GAME_QUIT", function()
    if view then view.input = "" end
end)

events.on("SAY", function(name, words)
    local rich = plain(words):gsub(":.", FACES):gsub("#(%d+)", link)
    table.insert(lines, ("<color=#F5C84B>%s</color>  %s"):format(plain(name), rich))
    if #lines > LINES then table.remove(lines, 1) end
    view.log = table.concat(lines, "\n")
    print(name .. ": " .. words)
end)

return chat
