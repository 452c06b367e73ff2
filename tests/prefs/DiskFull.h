#pragma once
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

namespace laneway::testing {

// Lowers the largest file this process may write, which fails writes the way a full disk does.
class DiskFull {
public:
    explicit DiskFull(const std::filesystem::path& directory) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = 0;
        for (const auto& entry : std::filesystem::directory_iterator(directory))
            limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, std::filesystem::file_size(entry.path()));
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace laneway::testing
