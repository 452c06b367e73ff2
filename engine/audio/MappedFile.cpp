/*
 * Wraps a POSIX file mapping in a shared object: the pages stay mapped until the last shared_ptr
 * goes, and only then does the destructor unmap them.
 */
#include "engine/audio/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<MappedFile> MappedFile::open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* data = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file leaves data at MAP_FAILED.
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);  // the mapping keeps the file
    if (data == MAP_FAILED) return nullptr;
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<MappedFile>(new MappedFile(static_cast<const std::byte*>(data), static_cast<std::size_t>(info.st_size)));
}

MappedFile::~MappedFile() { ::munmap(const_cast<std::byte*>(data_), size_); }

void MappedFile::release(std::size_t offset, std::size_t length) const {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t first = (offset + page - 1) / page * page;  // whole pages inside the range only
    // With 4096-byte pages, offset 5000 and length 10000 give first 8192 and end 12288: one page
    // goes.
    const std::size_t end = std::min(offset + length, size_) / page * page;
    if (end > first) ::madvise(const_cast<std::byte*>(data_) + first, end - first, MADV_DONTNEED);
}

}  // namespace engine
