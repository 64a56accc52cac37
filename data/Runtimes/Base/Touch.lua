local Touch = Binding.ValueType("Touch", {"fingerId", "phase", "position", "deltaPosition"})

TouchPhase = {Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4}

function Touch.New(fingerId, phase, position, deltaPosition)
    return setmetatable({
        fingerId = fingerId or 0,
        phase = phase or TouchPhase.Began,
        position = position or Vector2.zero,
        deltaPosition = deltaPosition or Vector2.zero,
    }, Touch)
end
