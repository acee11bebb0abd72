-- The side-by-side scene for the Lua engine; bench/peer_scene.cpp is the same scene on ours and
-- documents it. Modes: "start" (first frame presented, then exit), "sim N" (N frames, no window),
-- "render N" (N frames drawn and presented). Prints "overlaps C".
local WIDTH, HEIGHT, BOXES, BOX = 1280, 720, 25, 16
local FONT = os.getenv("PEER_FONT") or "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

local mode, frames = "render", 0
for i, a in ipairs(arg or {}) do
    if a == "start" or a == "sim" or a == "render" then
        mode = a
        frames = tonumber(arg[i + 1]) or 0
    end
end
if mode == "start" then frames = 1 end

local boxes = {}
for i = 0, BOXES - 1 do
    boxes[#boxes + 1] = {
        x = (i * 173) % (WIDTH - BOX), y = (i * 97) % (HEIGHT - BOX),
        vx = (i % 2 == 1 and 1 or -1) * (1 + i % 4), vy = (i % 3 ~= 0 and 1 or -1) * (1 + (i * 7) % 3),
    }
end
local overlaps = 0

-- Moves every box one frame and counts the pairs that overlap afterwards.
local function step()
    for _, b in ipairs(boxes) do
        b.x = b.x + b.vx
        b.y = b.y + b.vy
        if b.x < 0 or b.x > WIDTH - BOX then b.vx = -b.vx; b.x = b.x + 2 * b.vx end
        if b.y < 0 or b.y > HEIGHT - BOX then b.vy = -b.vy; b.y = b.y + 2 * b.vy end
    end
    local n = 0
    for i = 1, #boxes do
        local a = boxes[i]
        for j = i + 1, #boxes do
            local b = boxes[j]
            if a.x < b.x + BOX and b.x < a.x + BOX and a.y < b.y + BOX and b.y < a.y + BOX then n = n + 1 end
        end
    end
    overlaps = overlaps + n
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
    for _, b in ipairs(boxes) do love.graphics.rectangle("fill", b.x, b.y, BOX, BOX) end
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
