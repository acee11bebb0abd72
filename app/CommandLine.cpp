// Command-line parsing with CLI11. Values with a shape of their own (a size, a rectangle, a
// language) are checked whole when parsed, so a typo fails at start with the option named instead
// of running with half a setting.
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/platform/PlatformServices.h"
#include "plugins/DesktopSdk.h"

namespace app {
namespace {

// Larger than any display, small enough that width * height never overflows.
constexpr int kMaxScreenSide = 16384;

// Succeeds only when the entire text is one number, so "12" passes while "12x" and an empty text
// fail. After a failure `out` may still have been written: "12x" stores 12 before the leftover "x"
// is noticed. Callers must go by the result, not by the value.
template <typename Number>
bool ParseWhole(std::string_view text, Number& out) {
    // from_chars accepts a leading minus for signed and floating types. Refusing it here is what
    // keeps frame counts, screen sides and rectangle corners non-negative, so the callers don't
    // test for that again.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // A number too large for the type shows up in `ec`, trailing characters in `ptr`; both have to
    // be checked.
    return ec == std::errc() && ptr == end;
}

// "WIDTHxHEIGHT", e.g. "750x1334".
std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    // The text is cut at the first x, so "750x1334" gives 750 and 1334. A second x, as in "1x2x3",
    // stays in the height part and makes it fail.
    size_t cut = text.find('x');
    if (cut == std::string_view::npos) return std::nullopt;
    ScreenSize size;
    if (!ParseWhole(text.substr(0, cut), size.width) || !ParseWhole(text.substr(cut + 1), size.height)) {
        return std::nullopt;
    }
    // Signs are already refused, so the lower bound only catches zero. At the upper bound the area
    // is 16384 * 16384 = 268435456, which fits an int.
    if (size.width < 1 || size.height < 1 || size.width > kMaxScreenSide || size.height > kMaxScreenSide) {
        return std::nullopt;
    }
    return size;
}

// "x,y,w,h" in pixels: a non-negative corner and a positive size.
std::optional<engine::Rect> ParseSafeArea(std::string_view text) {
    float values[4];
    for (int i = 0; i < 4; ++i) {
        size_t cut = text.find(',');
        // Rounds 0 to 2 need a comma ahead and round 3 must have none. "0,0,750" therefore fails
        // in round 2 and "0,0,750,1334,5" in round 3.
        if ((i < 3) == (cut == std::string_view::npos)) return std::nullopt;  // exactly three commas
        // In the last round `cut` is npos, and substr then takes all the remaining text.
        if (!ParseWhole(text.substr(0, cut), values[i])) return std::nullopt;
        text.remove_prefix(i < 3 ? cut + 1 : text.size());
    }
    engine::Rect area{values[0], values[1], values[2], values[3]};
    // from_chars also reads "inf" and "nan" as floats. A NaN width would slip through the size
    // test below, because comparisons with NaN are false.
    for (float v : values) {
        if (!std::isfinite(v)) return std::nullopt;
    }
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    return area;
}

// Channel names are short words such as "googleplay" or "m4399".
bool IsChannelName(const std::string& name) {
    if (name.empty() || name.size() > 32) return false;
    for (char c : name) {
        // Plain ASCII ranges keep the answer independent of the locale; dashes, dots and spaces
        // are refused.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// Turns a yes/no test into a CLI11 validator, which reports success as an empty string and failure
// as the message to show, e.g. "not a known language: xx". `valid` is a plain function pointer, so
// the lambdas passed in cannot capture anything. Both arguments are captured by value because the
// validator outlives this call.
CLI::Validator Check(bool (*valid)(const std::string&), std::string problem) {
    return CLI::Validator(
        [valid, problem](std::string& value) {
            return valid(value) ? std::string() : problem + ": " + value;
        },
        "");
}

}  // namespace

// Works in two stages: CLI11 fills the options and a few local strings while checking each value,
// then the strings are converted to their real types. When `exitCode` is set the second stage has
// not run and the options may be half filled, so look at `exitCode` first. `out` and `err` may be
// null.
ParseResult ParseCommandLine(const std::vector<std::string>& args, std::string* out, std::string* err) {
    ParseResult result;
    // CLI11 keeps references to the variables bound below and writes to them during parse, so they
    // must all live until then.
    Options& o = result.options;
    CLI::App cli{"Latchkey: a 2D escape-room puzzle game.", "latchkey"};
    cli.set_version_flag("--version", std::string("latchkey ") + LATCHKEY_VERSION);
    auto* headless =
        cli.add_flag("--headless", o.headless, "Run without a window (for tests and scripted runs)");
    // Read as text and converted here: CLI11's own number checks take 1e30 frames or a seed of -1
    // silently, and name a range of hundreds of digits when they do refuse.
    std::string frames, seed;
    cli.add_option("--frames", frames, "Run this many frames, then exit")
        ->type_name("N")
        ->check(Check(
            [](const std::string& v) {
                // This number is thrown away; only the verdict counts. Its type must match that of
                // `Options::frames`, or the conversion after parsing could fail on text that
                // passed here.
                long long n;
                return ParseWhole(v, n);
            },
            "not a whole number of frames from 0 to " +
                std::to_string(std::numeric_limits<long long>::max())));
    cli.add_option("--seed", seed, "Seed of the random generator, for reproducible runs")
        ->type_name("N")
        ->check(Check(
            [](const std::string& v) {
                // Has to stay the same type as `Options::seed`, for the same reason.
                uint64_t n;
                return ParseWhole(v, n);
            },
            "not a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max())));
    cli.add_option("--content", o.contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
    cli.add_option("--data-dir", o.dataDir, "Folder for saved progress and settings (created when needed)")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](std::string& v) {
                // Written out rather than made with Check, which would append the offending value,
                // and here that value is empty.
                return v.empty()
                           ? std::string("an empty folder name (leave the option out for the default one)")
                           : std::string();
            },
            ""));

    std::string lang, window, safeArea;
    cli.add_option("--lang", lang,
                   "Language instead of the locale's: a code such as en, ja, ko, zh-CN, zh-TW")
        ->type_name("CODE")
        ->check(Check([](const std::string& v) { return engine::ParseLanguageCode(v).has_value(); },
                      "not a known language"));
    // The value is optional, so an empty one passes the check. Giving both --window and --headless
    // is a parse error.
    cli.add_option("--window", window,
                   "Run in a window; a value such as 1080x1920 sets the screen size in pixels")
        ->expected(0, 1)
        ->excludes(headless)
        ->type_name("[WxH]")
        ->check(Check([](const std::string& v) { return v.empty() || ParseScreenSize(v).has_value(); },
                      "not a screen size WIDTHxHEIGHT"));
    cli.add_option("--safe-area", safeArea, "Safe area of the screen in pixels, origin bottom-left")
        ->type_name("x,y,w,h")
        ->check(Check([](const std::string& v) { return ParseSafeArea(v).has_value(); },
                      "not a rectangle x,y,width,height with a positive size"));

    // Not checked here: a scene that doesn't exist is only noticed when BootGame tries to load it.
    cli.add_option("--scene", o.scene, "The scene to start in (a content path such as Scenes/Demo)")
        ->type_name("PATH");
    cli.add_option("--play", o.playScript,
                   "Play a scripted session (headless unless --window) and exit 1 if an expectation fails")
        ->type_name("SCRIPT.json")
        ->check(CLI::ExistingFile);
    // The option is kept in a variable so that --inspect-html can name it as a requirement.
    auto* inspect =
        cli.add_option("--inspect", o.inspectFile,
                       "Print every flowchart of a scene or prefab file (blocks, handlers, commands)")
            ->type_name("FILE.prefab.json")
            ->check(CLI::ExistingFile);
    cli.add_option("--inspect-html", o.inspectHtml,
                   "With --inspect, also write the flowcharts to an HTML page")
        ->type_name("OUT.html")
        ->needs(inspect);
    // Stays text in the options; ApplyPluginOptions parses it again with the function used for
    // this check.
    cli.add_option(
           "--ads", o.ads,
           "How the desktop ads fill: fill (default), nofill, slow or fail-first (the first load fails)")
        ->type_name("FILL")
        ->check(Check([](const std::string& v) { return plugins::ParseAdFill(v).has_value(); },
                      "not one of fill, nofill, slow, fail-first"));
    cli.add_option("--channel", o.channel,
                   "The store channel the game runs for (default desktop; e.g. googleplay, oppo)")
        ->type_name("NAME")
        ->check(Check([](const std::string& v) { return IsChannelName(v); },
                      "not a channel name (letters and digits)"));
    // From one second to seven days, which is 604800 seconds.
    cli.add_option("--monkey", o.monkeySeconds,
                   "Play random sessions over every day for this many seconds (headless; --seed picks them)")
        ->type_name("SECONDS")
        ->check(CLI::Range(1.0, 7.0 * 24 * 3600));
    cli.add_option("--screenshot-dir", o.screenshotDir, "Folder for the screenshots a playthrough takes")
        ->type_name("DIR");
    cli.add_flag("--check-redraw", o.checkRedraw,
                 "With --play, draw every frame twice, redrawing only what changed and redrawing it all, "
                 "and fail where the two differ");

    // This overload of CLI11's parse wants the arguments last to first and without the program
    // name: {"latchkey", "--seed", "7"} becomes {"7", "--seed"}. An empty `args` has no program
    // name to drop, and stepping back from its rend() would leave the range.
    std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    try {
        // Help and version requests arrive as exceptions too, not only mistakes.
        cli.parse(reversed);
    } catch (const CLI::ParseError& e) {
        std::ostringstream outStream, errStream;
        // Writes the help or version text to the first stream or the error to the second, and
        // returns zero for the former and non-zero for errors.
        int code = cli.exit(e, outStream, errStream);
        if (out) *out = outStream.str();
        if (err) *err = errStream.str();
        result.exitCode = code;
        return result;
    }
    // No text means no limit, so the optional stays unset; "--frames 0" sets it to zero and runs
    // no frames. The result can be ignored because the validator has already accepted this text.
    if (!frames.empty()) ParseWhole(frames, o.frames.emplace());
    // Presence is counted rather than read from the value, since 0 is both a valid seed and the
    // default.
    o.seedGiven = cli.count("--seed") > 0;
    if (o.seedGiven) ParseWhole(seed, o.seed);
    if (!lang.empty()) o.language = engine::ParseLanguageCode(lang);
    // A bare --window sets this flag but leaves `screenSize` unset, and the window then takes the
    // engine's screen size.
    o.window = cli.count("--window") > 0;
    if (!window.empty()) o.screenSize = ParseScreenSize(window);
    if (!safeArea.empty()) o.safeArea = ParseSafeArea(safeArea);
    return result;
}

// Passes on only what was given, so anything left out keeps the value the services already have.
void ApplyPlatformOptions(const Options& options, engine::PlatformServices& services) {
    if (!options.dataDir.empty()) services.SetPersistentDataPath(options.dataDir);
    if (options.language) services.SetLanguage(options.language);
    if (options.screenSize) services.SetScreenSize(options.screenSize->width, options.screenSize->height);
    if (options.safeArea) services.SetSafeArea(options.safeArea);
}

// Starts from the default settings and overrides what was given. Ad text that doesn't parse leaves
// the default fill in place. Configure is called even when neither option was used.
void ApplyPluginOptions(const Options& options, engine::Engine& engine) {
    plugins::DesktopSdkSettings settings;
    if (std::optional<plugins::AdFill> fill = plugins::ParseAdFill(options.ads)) settings.fill = *fill;
    if (!options.channel.empty()) settings.channel = options.channel;
    plugins::DesktopSdk::Configure(engine, settings);
}

}  // namespace app
