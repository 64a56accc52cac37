-- The packets by name: the id, and the fields of the body that the server sends. The comments say what the client sends.
return {
    LOGIN = {id = 1, "number"},                                                   -- name
    ENTER = {id = 2, "number", "string", "string", "number", "number", "number"},
    LEAVE = {id = 3, "number"},
    WALK = {id = 4, "number", "number", "number"},                                -- x, y
    ATTACK = {id = 5, "number", "number", "number", "number"},                    -- target
    SAY = {id = 6, "string", "string"},                                           -- text
}
