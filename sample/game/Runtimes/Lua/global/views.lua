-- Shows the templates bundles/ui_view_<name>. One window at a time lies over the rest.
local events = Lua.tools.events
local ui = Orvik.GameUIMgr.GetInstance()

local views, window = {}, nil

-- A label whose key is one of the language table's gets that text.
function views.translate(view)
    for _, element in ipairs(view.ListUpdateUI) do
        local key = element.UpdateKey
        if key:find("^LAN_") then view[key] = Orvik.AppLanguages.LValue(key) end
    end
end

function views.show(name)
    if not ui:CheckCanvasPanelExist("screens") then ui:AddCanvasPanel("screens", 10) end
    ui:ShowView("screens", "ui_view_" .. name, true)
    local view = ui:GetView("ui_view_" .. name)
    views.translate(view)
    return view
end

function views.close(view)
    ui:CloseView(view, true, true)
end

function views.closeWindow()
    if window then views.close(window) end
    window = nil
end

function views.openWindow(name)
    views.closeWindow()
    window = views.show(name)
    return window
end

events.on("E_CLOSE", views.closeWindow)
-- The Escape key, or a phone's back button.
events.on("E_GAME_QUIT", views.closeWindow)

return views
