// Printing flowcharts for authors.
#include "app/Inspector.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Boot.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/flow/Command.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/Flowchart.h"

namespace app {
namespace {

// Maps a colour component to 0..255, rounding to nearest: 0.5 gives 127.5 and so 128. Values
// outside 0..1 are clamped first, so 1.2 prints as 255 rather than as an impossible channel.
int Channel(float component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

// Alpha is scaled to 0..255 like the other channels here, whereas the HTML page writes it as a
// fraction.
std::string Rgba(const engine::Color& c) {
    return engine::Str("(", Channel(c.r), ", ", Channel(c.g), ", ", Channel(c.b), ", ", Channel(c.a), ")");
}

// Only ever adds spaces: text longer than `width` is returned whole and pushes the later columns
// to the right.
std::string Pad(std::string text, size_t width) {
    // Width in code points, so Chinese summaries line up no worse than ASCII ones.
    size_t points = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte Chinese
    // character counts once.
    for (unsigned char ch : text) points += (ch & 0xC0) != 0x80 ? 1 : 0;
    // Without this test the unsigned subtraction would wrap for long text and ask for an enormous
    // number of spaces.
    if (points < width) text.append(width - points, ' ');
    return text;
}

// Walks the object tree depth first, adding an object's own flowcharts before those of its
// children. Everything is copied out as text, numbers and colours, so the result holds no pointers
// into the engine's objects. An object with two flowcharts yields two entries with the same path.
void Collect(engine::GameObject& object, const std::string& path, std::vector<InspectedFlowchart>* out) {
    for (engine::Flowchart* flowchart : object.GetComponents<engine::Flowchart>()) {
        InspectedFlowchart inspected;
        inspected.object = path;
        for (const auto& variable : flowchart->variables().items()) {
            inspected.variables.push_back(variable->key() + ": " +
                                          engine::VariableTypeName(variable->type()) + " = " +
                                          engine::DescribeValue(variable->value()));
        }
        for (engine::Block* block : flowchart->blocks()) {
            InspectedBlock b;
            b.name = block->blockName;
            b.description = block->description;
            // Without a handler both strings stay empty, and the formatters take an empty
            // `handler` to mean there is none.
            if (engine::EventHandler* handler = block->eventHandler.get()) {
                b.handler = handler->DisplayName();
                b.handlerSummary = handler->GetSummary();
            }
            // Worked out once for the whole block, then read by command position, so it needs an
            // entry for every position, including those skipped below.
            std::vector<int> indents = block->Indents();
            for (int i = 0; i < block->commandCount(); ++i) {
                engine::Command* command = block->CommandAt(i);
                // An empty slot is left out but still uses up its number: with slot 1 empty the
                // listing shows 0 and 2, matching the positions in the block.
                if (!command) continue;
                // The values follow the field order of InspectedCommand, so reordering that struct
                // means changing this line as well. Disabled commands are kept and marked when
                // printed.
                b.commands.push_back({i, indents[static_cast<size_t>(i)], command->DisplayName(),
                                      command->GetSummary(), command->GetButtonColor(), command->enabled()});
            }
            inspected.blocks.push_back(std::move(b));
        }
        out->push_back(std::move(inspected));
    }
    engine::Transform* transform = object.transform();
    // The null test sits in the loop condition, so an object without a transform simply has no
    // children to visit.
    for (int i = 0; transform && i < transform->childCount(); ++i) {
        engine::GameObject* child = transform->GetChild(i)->gameObject();
        // A child "Logic" under "Level" is reported as "Level/Logic". Sibling names need not
        // differ, so a path is a label and not a unique key.
        Collect(*child, path + "/" + child->name(), out);
    }
}

// Goes over the input once and writes to a separate string, so the ampersands it adds are not
// escaped again. Multi-byte UTF-8 characters pass through unchanged, which suits the charset the
// page declares.
std::string EscapeHtml(const std::string& text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

// Just adds an s, as in "1 block" and "0 blocks", so it only suits nouns with a regular plural.
std::string Plural(size_t n, const char* one) {
    return engine::Str(n, " ", one, n == 1 ? "" : "s");
}

}  // namespace

// Appends to `out` without clearing it. A readable file with no flowcharts returns true and adds
// nothing, which the formatters report as "no flowcharts"; false is kept for a file that didn't
// load.
bool InspectFile(const std::string& file, std::vector<InspectedFlowchart>* out) {
    auto prefab = engine::Prefab::LoadFile(file, std::filesystem::path(file).filename().string());
    if (!prefab) return false;
    // Each root starts a path of its own, so a file with several roots lists them one after
    // another.
    for (const auto& root : prefab->templates()) Collect(*root, root->name(), out);
    return true;
}

std::string FormatInspection(const std::vector<InspectedFlowchart>& flowcharts, bool ansiColour) {
    std::string text;
    if (flowcharts.empty()) return "no flowcharts\n";
    for (const InspectedFlowchart& f : flowcharts) {
        text += engine::Str("Flowchart \"", f.object, "\" (", Plural(f.variables.size(), "variable"), ", ",
                            Plural(f.blocks.size(), "block"), ")\n");
        for (const std::string& variable : f.variables) text += "  variable " + variable + "\n";
        for (const InspectedBlock& b : f.blocks) {
            text += "  block \"" + b.name + "\"";
            if (!b.handler.empty()) {
                text += "  handler " + b.handler + (b.handlerSummary.empty() ? "" : ": " + b.handlerSummary);
            }
            text += "\n";
            if (!b.description.empty()) text += "    // " + b.description + "\n";
            for (const InspectedCommand& c : b.commands) {
                // The indent is part of the name column, so the summaries stay aligned at any
                // depth: at depth 1 "Set Active" takes 12 of the 20 columns. The depth must not be
                // negative, since the cast would turn it into a huge count.
                std::string name = std::string(static_cast<size_t>(c.indent) * 2, ' ') + c.name;
                if (!c.enabled) name += " (off)";
                // Pads one-digit indexes to two columns, so 9 and 10 line up on the right.
                std::string line = engine::Str("    ", c.index < 10 ? " " : "", c.index, "  ");
                if (ansiColour) {
                    // Sets a 24-bit background colour, prints two spaces in it and resets. The
                    // escape bytes are added outside Pad, which would otherwise count them as
                    // visible width. Alpha has no place in the swatch and shows only in the
                    // numbers.
                    line += engine::Str("\x1b[48;2;", Channel(c.colour.r), ";", Channel(c.colour.g), ";",
                                        Channel(c.colour.b), "m  \x1b[0m ");
                }
                line += Pad(name, 20) + " " + Pad(c.summary, 32) + " " + Rgba(c.colour);
                while (!line.empty() && line.back() == ' ') line.pop_back();
                text += line + "\n";
            }
        }
    }
    return text;
}

// Builds the whole page in memory, with its styles inline so that it needs no other file. Text
// taken from the flowcharts and the title goes through EscapeHtml; a new field should do the same,
// or a name containing an angle bracket would break the page.
std::string FormatInspectionHtml(const std::vector<InspectedFlowchart>& flowcharts,
                                 const std::string& title) {
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + EscapeHtml(title) +
                       "</title>\n<style>body{font-family:sans-serif;background:#f4f4f4}"
                       "table{border-collapse:collapse;margin:0 0 1em 1em}td{padding:2px 8px}"
                       ".cmd{border-radius:4px;border:1px solid #999}.off{opacity:.5}"
                       ".idx{color:#666;text-align:right}</style></head><body>\n";
    html += "<h1>" + EscapeHtml(title) + "</h1>\n";
    // An empty list still gives a complete page, with this line as its body.
    if (flowcharts.empty()) html += "<p>no flowcharts</p>\n";
    for (const InspectedFlowchart& f : flowcharts) {
        html += "<h2>Flowchart " + EscapeHtml(f.object) + "</h2>\n";
        if (!f.variables.empty()) {
            html += "<ul>";
            for (const std::string& v : f.variables) html += "<li>" + EscapeHtml(v) + "</li>";
            html += "</ul>\n";
        }
        for (const InspectedBlock& b : f.blocks) {
            html += "<h3>" + EscapeHtml(b.name);
            if (!b.handler.empty()) {
                html += " <small>(" + EscapeHtml(b.handler) +
                        (b.handlerSummary.empty() ? "" : ": " + EscapeHtml(b.handlerSummary)) + ")</small>";
            }
            html += "</h3>\n";
            if (!b.description.empty()) html += "<p>" + EscapeHtml(b.description) + "</p>\n";
            html += "<table>\n";
            for (const InspectedCommand& c : b.commands) {
                const engine::Color& k = c.colour;
                // CSS takes colour channels as 0..255 but alpha as 0..1, so `k.a` is written
                // without Channel. Depth becomes left padding: depth 2 gives 8 + 16 * 2 = 40
                // pixels. Disabled rows get the "off" class, which fades them.
                html += engine::Str("<tr class=\"", c.enabled ? "" : "off", "\"><td class=\"idx\">", c.index,
                                    "</td><td class=\"cmd\" style=\"background:rgba(", Channel(k.r), ",",
                                    Channel(k.g), ",", Channel(k.b), ",", engine::FormatShortest(k.a),
                                    ");padding-left:", 8 + 16 * c.indent, "px\">", EscapeHtml(c.name),
                                    "</td><td>", EscapeHtml(c.summary), "</td></tr>\n");
            }
            html += "</table>\n";
        }
    }
    return html + "</body></html>\n";
}

// Returns 1 when the file can't be read or the page can't be written. The text is printed before
// the page is tried, so a failed page doesn't cost the listing.
int RunInspect(const Options& options) {
    // Must come before InspectFile and stay alive through it: this registers the types a prefab is
    // built from and provides the current engine to load it in.
    auto engine = MakeEngine(options);
    std::vector<InspectedFlowchart> flowcharts;
    if (!InspectFile(options.inspectFile, &flowcharts)) {
        std::fprintf(stderr, "latchkey: %s holds no scene or prefab that could be read\n",
                     options.inspectFile.c_str());
        return 1;
    }
    // Colour swatches are used only when stdout is a terminal, so piped or redirected output has
    // no escape codes.
    std::string text = FormatInspection(flowcharts, isatty(fileno(stdout)) != 0);
    std::fputs(text.c_str(), stdout);
    if (!options.inspectHtml.empty()) {
        // Replaces an existing page. Binary mode keeps the line ends exactly as they were built.
        std::ofstream page(options.inspectHtml, std::ios::binary | std::ios::trunc);
        page << FormatInspectionHtml(flowcharts,
                                     std::filesystem::path(options.inspectFile).filename().string());
        // A failed open leaves the stream in a failed state and turns the insertion into a no-op,
        // so this one test after it covers the open as well.
        if (!page) {
            std::fprintf(stderr, "latchkey: cannot write %s\n", options.inspectHtml.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace app
