-- The side-by-side scene for the Lua engine (bench/peer_scene.cpp is the same scene on ours):
-- a 1280 x 720 window with vsync off, or no window at all for "sim".
local function mode()
    for _, a in ipairs(arg or {}) do
        if a == "start" or a == "sim" or a == "render" then return a end
    end
    return "render"
end

function love.conf(t)
    t.identity = "latchkey-peer-bench"
    t.console = false
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.video = false
    if mode() == "sim" then
        t.window = false
        t.modules.window = false
        t.modules.graphics = false
    else
        t.window.title = "peer scene"
        t.window.width = 1280
        t.window.height = 720
        t.window.vsync = 0
    end
end
