-- text("bag") is LAN_BAG of app_languages.ini, in the player's language. Further arguments fill its %s and %d.
return function(key, ...)
    return Orvik.AppLanguages.LValue("LAN_" .. key:upper()):format(...)
end
