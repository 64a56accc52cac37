-- Each packet's id, and the fields of the body that the server sends. What the client sends is in brackets.
return {
    -- (name) the player's own actor
    LOGIN = {id = 1, "number"},
    -- actor, name, look, x, y, health
    ENTER = {id = 2, "number", "string", "string", "number", "number", "number"},
    -- actor
    LEAVE = {id = 3, "number"},
    -- (x, y) actor, x, y
    WALK = {id = 4, "number", "number", "number"},
    -- (target) attacker, target, damage, health left
    ATTACK = {id = 5, "number", "number", "number", "number"},
    -- (words) name, words
    SAY = {id = 6, "string", "string"},
}
