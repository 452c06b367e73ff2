#include "app/RaceWorkers.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/RaceReport.h"

namespace {

struct Worker {
    pid_t pid = -1;
    int pipe = -1;
    std::string received;
};

void writeAll(int fd, const std::string& text) {
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// The number of the next race no worker has taken, in memory the workers share.
class SharedCounter {
public:
    SharedCounter() {
        void* memory = ::mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::runtime_error("no memory shared with the race workers");
        next_ = new (memory) std::atomic<std::size_t>(0);
    }
    ~SharedCounter() { ::munmap(next_, sizeof(std::atomic<std::size_t>)); }
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;
    std::size_t take() { return next_->fetch_add(1); }

private:
    std::atomic<std::size_t>* next_;
};

// In the child: races taken one at a time until none is left (a long race holds up no other
// worker's), one JSON line each; it leaves without running the parent's exit handlers.
[[noreturn]] void work(const std::vector<RaceSetup>& setups, SharedCounter& next, int fd) {
    for (std::size_t k = next.take(); k < setups.size(); k = next.take())
        writeAll(fd, std::to_string(k) + " " + raceToJsonLine(runRace(setups[k])) + "\n");
    ::close(fd);
    std::fflush(nullptr);
    ::_exit(0);
}

Worker start(const std::vector<RaceSetup>& setups, SharedCounter& next) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe for a race worker");
    std::fflush(nullptr);  // nothing buffered is written twice
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("no race worker process");
    if (pid == 0) {
        ::close(fds[0]);
        work(setups, next, fds[1]);
    }
    ::close(fds[1]);
    return {pid, fds[0], {}};
}

// Reads every worker's pipe until all have closed, so no worker waits on a full pipe.
void collect(std::vector<Worker>& workers) {
    std::vector<pollfd> open;
    for (const Worker& w : workers) open.push_back({w.pipe, POLLIN, 0});
    for (std::size_t left = workers.size(); left > 0;) {
        if (::poll(open.data(), open.size(), -1) < 0) continue;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].fd < 0 || !(open[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = ::read(open[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                workers[i].received.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            ::close(open[i].fd);
            open[i].fd = -1;
            --left;
        }
    }
}

}  // namespace

std::vector<RaceResult> runRacesInWorkers(const std::vector<RaceSetup>& setups, int workerCount) {
    std::vector<RaceResult> results(setups.size());
    for (std::size_t k = 0; k < setups.size(); ++k) results[k].setup = setups[k];
    SharedCounter next;
    std::vector<Worker> workers;
    for (int j = 0; j < workerCount; ++j) workers.push_back(start(setups, next));
    collect(workers);
    for (Worker& w : workers) {
        int status = 0;
        ::waitpid(w.pid, &status, 0);
        std::istringstream lines(w.received);
        std::size_t index = 0;
        std::string json;
        while (lines >> index && std::getline(lines, json))
            if (index < results.size()) results[index] = raceFromJsonLine(json, setups[index]);
    }
    return results;
}
