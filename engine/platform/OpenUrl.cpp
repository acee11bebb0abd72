// posix_spawnp runs the opener with an argument vector; nothing is ever joined into a command line.
#include "engine/platform/OpenUrl.h"

#include <spawn.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace engine {
namespace {

bool SchemeIs(std::string_view url, std::string_view scheme) {
    if (url.size() < scheme.size() + 3) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return url.substr(scheme.size(), 3) == "://";
}

// A store link names the app by its package: letters, digits, dots and underscores only, so a link
// from content cannot smuggle anything else to the store's handler.
bool PackageOk(std::string_view url) {
    const size_t query = url.find('?');
    if (query == std::string_view::npos) return true;
    for (size_t at = query + 1; at < url.size();) {
        const size_t end = std::min(url.find('&', at), url.size());
        const std::string_view parameter = url.substr(at, end - at);
        if (parameter.starts_with("id=")) {
            const std::string_view package = parameter.substr(3);
            if (package.empty()) return false;
            for (char c : package) {
                const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '.' || c == '_';
                if (!ok) return false;
            }
        }
        at = end + 1;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    for (std::string_view scheme : {"http", "https", "market"}) {
        // Something must follow "scheme://": a bare scheme opens nothing useful.
        if (SchemeIs(url, scheme) && url.size() > scheme.size() + 3)
            return scheme != "market" || PackageOk(url);
    }
    return false;
}

std::optional<std::vector<std::string>> OpenUrlCommand(std::string_view url) {
    if (!IsOpenableUrl(url)) return std::nullopt;
    return std::vector<std::string>{"xdg-open", std::string(url)};
}

int SpawnProcess(const std::vector<std::string>& argv, std::string* error) {
    if (argv.empty()) {
        if (error) *error = "nothing to run";
        return -1;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        if (error) *error = std::string("cannot start ") + argv[0] + ": " + std::strerror(rc);
        return -1;
    }
    return pid;
}

}  // namespace engine
