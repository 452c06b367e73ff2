#pragma once
// Runs a function in a forked child process, the way a second run of the game would see the files.
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>

namespace laneway::testing {

// Returns the child's exit status, or -1 when it did not exit normally.
inline int runInChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        int status = 100;
        try {
            status = body();
        } catch (...) {
        }
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace laneway::testing
