-- What the player has chosen. The framework writes the file when the game pauses or quits.
local store = Orvik.LocalDataMgr.GetInstance()

local DEFAULTS = {name = "Robin", volume = "0.6", language = "en"}
local preferences = {}

function preferences.get(key)
    local value = store:GetValue("preferences.ini", "player", key)
    return value ~= "" and value or DEFAULTS[key]
end

function preferences.set(key, value)
    store:SetValue("preferences.ini", "player", key, value)
    preferences.apply()
end

function preferences.apply()
    Orvik.AudioMgr.GetInstance():SetVolume(tonumber(preferences.get("volume")))
    Orvik.AppLanguages.LType(preferences.get("language"))
end

return preferences
