#pragma once
// A whole file mapped read-only into memory: its pages are read from disk as they are touched and
// belong to the system's file cache, so a long clip played from one streams instead of sitting whole
// in the process's memory.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

class MappedFile {
public:
    // nullptr when the file cannot be opened or mapped (or is empty).
    static std::shared_ptr<MappedFile> open(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::byte> bytes() const { return {data_, size_}; }
    // Lets go of the pages touched so far (they stay in the system's cache); reading again fetches them.
    void release(std::size_t offset, std::size_t length) const;

private:
    MappedFile(const std::byte* data, std::size_t size) : data_(data), size_(size) {}
    const std::byte* data_;
    std::size_t size_;
};

}  // namespace engine
