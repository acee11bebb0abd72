// The rename is the commit point: rename(2) replaces the target in one step on POSIX file systems.
// The data is fsynced before it, so after a power cut the new name never points at empty blocks,
// and the folder is fsynced after it so the rename itself survives. Moving aside links the file
// under its new name first: link(2) fails rather than replace a name that exists, so two runs (or
// two faults) can never pick the same ".corrupt" name and overwrite each other's copy.
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

std::string Reason(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error) {
    const std::filesystem::path temp = TemporaryPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = Reason("cannot create", temp);
        return false;
    }
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    if (!ok && error) *error = Reason("cannot write", temp);
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = Reason("cannot write", temp);
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        if (error) *error = Reason("cannot replace", path);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);  // best effort: the new contents are in place whatever this says
        ::close(dir);
    }
    return true;
}

std::string SavedNote(const std::filesystem::path& path, std::string_view contents) {
    uint32_t hash = 0x811C9DC5u;
    for (unsigned char byte : contents) hash = (hash ^ byte) * 0x01000193u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
    return "saved " + path.string() + " (" + std::to_string(contents.size()) + " bytes, checksum " + hex +
           ")";
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool RemoveStaleTemporary(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path temp = TemporaryPathFor(path);
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(temp, ec))) return false;
    return std::filesystem::remove(temp, ec);
}

bool MoveAsideAsCorrupt(const std::filesystem::path& path, std::filesystem::path* aside, std::string* error) {
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path target = path;
        target += n == 1 ? std::string(".corrupt") : "." + std::to_string(n) + ".corrupt";
        if (::link(path.c_str(), target.c_str()) == 0) {
            if (::unlink(path.c_str()) != 0) {
                // Both names now hold the file; keep the original so nothing changes underneath.
                const std::string reason = Reason("cannot remove", path);
                ::unlink(target.c_str());
                if (error) *error = reason;
                return false;
            }
            if (aside) *aside = target;
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) {
            if (error) *error = Reason("cannot move aside", path);
            return false;
        }
        // A file system without hard links: a check then a rename, which is as safe as it gets there.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) continue;
        if (std::rename(path.c_str(), target.c_str()) != 0) {
            if (error) *error = Reason("cannot move aside", path);
            return false;
        }
        if (aside) *aside = target;
        return true;
    }
    if (error) *error = "too many earlier copies beside " + path.string();
    return false;
}

}  // namespace engine
