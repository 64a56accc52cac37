-- The object that stands for an exported class, as GetComponent and AddComponent take it.
function typeof(class)
    local metatable = type(class) == "table" and getmetatable(class)
    return (assert(metatable and metatable.__type, "typeof: expected an exported class"))
end
