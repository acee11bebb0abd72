// Opening a link in the desktop's browser or store handler. Only web and store links are allowed,
// and the link is handed to the opener as one argument of a directly spawned process, never through
// a shell, so text from content or a server cannot run commands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True for http://, https:// and market:// links (scheme case ignored) without control characters;
// a market link's package ("id=") must be letters, digits, '.' and '_'.
bool IsOpenableUrl(std::string_view url);

// The argv that opens `url` ({"xdg-open", url}); nothing when the link is not openable.
std::optional<std::vector<std::string>> OpenUrlCommand(std::string_view url);

// Starts argv[0] (looked up in PATH) with the arguments as given and returns its process id, or -1
// with the reason in `error`. The caller reaps it.
int SpawnProcess(const std::vector<std::string>& argv, std::string* error);

}  // namespace engine
