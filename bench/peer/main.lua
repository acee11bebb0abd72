-- The side-by-side scene for the Lua engine; bench/peer_scene.cpp is the same scene on ours and
-- documents it. Modes: "start" (first frame presented, then exit), "sim N" (N frames, no window),
-- "render N" (N frames drawn and presented). Prints "overlaps C".
local WIDTH, HEIGHT, STEP = 1280, 720, 1 / 60
local FONT = os.getenv("PEER_FONT") or "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

local mode, frames = "render", 0
for i, a in ipairs(arg or {}) do
    if a == "start" or a == "sim" or a == "render" then
        mode = a
        frames = tonumber(arg[i + 1]) or 0
    end
end
if mode == "start" then frames = 1 end

-- The shooter workload (bench/PeerWorkload.h): 15 falling objects and 10 bullets as trigger
-- boxes (sensors of the engine's physics world, which finds their contacts each step), (x, y) the
-- lower-left corner with y up, kept in doubles like ours, so both engines count the same.
local world = love.physics.newWorld(0, 0, false)
local function object(x, y, vx, vy, w, h)
    local body = love.physics.newBody(world, x + w / 2, y + h / 2, "dynamic")
    love.physics.newFixture(body, love.physics.newRectangleShape(w, h)):setSensor(true)
    return { x = x, y = y, vx = vx, vy = vy, w = w, h = h, body = body }
end
local falling, bullets = {}, {}
for i = 0, 14 do falling[#falling + 1] = object(40 + 80 * i, (37 * i) % 720, 0, 60 + 12 * i, 32, 32) end
for i = 0, 9 do bullets[#bullets + 1] = object((131 * i) % 1280, 60 + 64 * i, 300 + 25 * i, 0, 8, 4) end
local overlaps = 0

local function move(list)
    for _, m in ipairs(list) do
        m.x = m.x + m.vx * STEP
        m.y = m.y + m.vy * STEP
        if m.x >= WIDTH + m.w then m.x = m.x - (WIDTH + m.w) end
        if m.y >= HEIGHT + m.h then m.y = m.y - (HEIGHT + m.h) end
        m.body:setPosition(m.x + m.w / 2, m.y + m.h / 2)
    end
end

-- One fixed step: the physics world's contacts, every falling object against every bullet, then
-- everything moves.
local function step()
    world:update(STEP)
    local n = 0
    for _, a in ipairs(falling) do
        for _, b in ipairs(bullets) do
            if a.x < b.x + b.w and b.x < a.x + a.w and a.y < b.y + b.h and b.y < a.y + a.h then n = n + 1 end
        end
    end
    overlaps = overlaps + n
    move(falling)
    move(bullets)
end

local picture, font, labels

local function build()
    local data = love.image.newImageData(64, 64)
    for y = 0, 63 do
        for x = 0, 63 do
            local r, g, b = x / 63, y / 63, 0.8
            if x < 3 or y < 3 or x > 60 or y > 60 then r, g, b = r * 0.5, g * 0.5, b * 0.5 end
            data:setPixel(x, y, r, g, b, 1)
        end
    end
    picture = love.graphics.newImage(data)
    -- The engine's own file system reads only inside the game folder: the system font is read
    -- here and handed over as bytes.
    local file = assert(io.open(FONT, "rb"))
    local bytes = file:read("*a")
    file:close()
    font = love.graphics.newFont(love.filesystem.newFileData(bytes, "wqy-microhei.ttc"), 20)
    labels = {}
    for i = 0, 19 do
        labels[#labels + 1] = love.graphics.newText(font, i == 0 and "第 1 天" or ("Label " .. (i + 1) .. ": drawer key"))
    end
end

local function draw()
    love.graphics.clear(0.1, 0.1, 0.12)
    for i = 0, 59 do
        love.graphics.setColor(1, 0.55 + 0.09 * (i % 5), 0.6 + 0.1 * (i % 4), 1)
        love.graphics.draw(picture, 20 + (i % 12) * 104, 20 + math.floor(i / 12) * 104)
    end
    love.graphics.setColor(1, 1, 1, 1)
    for i = 0, 19 do
        love.graphics.draw(labels[i + 1], 20 + (i % 4) * 310, 560 + math.floor(i / 4) * 30)
    end
    love.graphics.setColor(1, 0.85, 0.1, 1)
    for _, list in ipairs({ falling, bullets }) do
        for _, m in ipairs(list) do love.graphics.rectangle("fill", m.x, HEIGHT - m.y - m.h, m.w, m.h) end
    end
end

-- A mistake ends the run with its message instead of the engine's error screen (which would
-- wait for someone to close it).
function love.errorhandler(message)
    io.stderr:write("peer scene: " .. tostring(message) .. "\n" .. debug.traceback() .. "\n")
    os.exit(1)
end

-- Our own loop: a fixed number of frames as fast as they go, then exit.
function love.run()
    if mode ~= "sim" then build() end
    return function()
        if mode == "sim" then
            for _ = 1, frames do step() end
        else
            for _ = 1, frames do
                love.event.pump()
                for _ in love.event.poll() do end
                step()
                draw()
                love.graphics.present()
            end
        end
        print("overlaps " .. overlaps)
        io.stdout:flush()
        return 0
    end
end
