-- Flags for saying which of a class's members are meant.
BindingFlags = {Default = 0, Instance = 1, Static = 2, Public = 4, NonPublic = 8}

function BindingFlags.Combine(...) return bit.bor(0, ...) end
