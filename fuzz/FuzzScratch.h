#pragma once
// A scratch folder of the fuzzing process, under $LANEWAY_TEST_TMP (CTest) or the system's temporary
// folder, emptied when the process starts.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::filesystem::path& scratchFolder(const std::string& harness) {
    static const std::filesystem::path folder = [&] {
        const char* base = std::getenv("LANEWAY_TEST_TMP");
        std::filesystem::path path = (base && *base) ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        path /= "fuzz-" + harness + "-" + std::to_string(getpid());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

inline void writeFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
