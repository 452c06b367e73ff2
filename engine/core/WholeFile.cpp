/*
 * Reads and writes whole files, either in place through streams or, in replaceFileWhole, through a
 * temporary file that takes the target's name only once it is complete.
 */
#include "engine/core/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    // An empty file sets the fail bit on bytes, not on in, and still returns an empty string
    // rather than nothing.
    bytes << in.rdbuf();
    return bytes.str();
}

bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so a failure on the last bytes shows in the state tested next.
    out.close();
    return static_cast<bool>(out);
}

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool replaceFileWhole(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces) {
    // The process id separates processes, and the atomic counter separates threads and repeated
    // calls within one.
    static std::atomic<unsigned> writes{0};
    const std::filesystem::path temporary =
        file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool complete = true;
    for (std::string_view piece : pieces) complete = complete && writeAll(fd, piece);
    // The flush comes before the rename, so the new name never refers to data that has not been
    // flushed.
    complete = complete && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (complete && closed) std::filesystem::rename(temporary, file, error);
    if (complete && closed && !error) return true;
    std::filesystem::remove(temporary, error);
    return false;
}

}  // namespace engine
