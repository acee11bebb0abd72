// The file is opened without blocking and checked through its descriptor, so what is checked is
// what is read: a FIFO opens at once (a blocking open would wait for a writer), and a file
// swapped for something else between a check by name and the open cannot slip through. The
// size is checked again while reading, for a file that grows.
#include "engine/platform/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::string TooLarge(std::uintmax_t size, std::uintmax_t maxBytes) {
    return Str("it holds ", size, " bytes, more than the ", maxBytes, " a file may hold");
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& file, std::string* bytes, std::string* error,
                   std::uintmax_t maxBytes) {
    bytes->clear();
    std::string reason;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        reason = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
        reason = "a folder is in its place";
    } else if (!S_ISREG(status.st_mode)) {
        reason = "it is not a regular file";
    } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        reason = TooLarge(static_cast<std::uintmax_t>(status.st_size), maxBytes);
    } else {
        bytes->reserve(static_cast<size_t>(status.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0) {
                if (errno == EINTR) continue;
                reason = std::strerror(errno);
                break;
            }
            if (got == 0) break;
            if (bytes->size() + static_cast<size_t>(got) > maxBytes) {
                reason = TooLarge(bytes->size() + static_cast<size_t>(got), maxBytes);
                break;
            }
            bytes->append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    if (reason.empty()) return true;
    bytes->clear();
    bytes->shrink_to_fit();
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace engine
