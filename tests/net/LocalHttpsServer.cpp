/*
 * Runs a throwaway HTTPS server as a child process for tests. The constructor makes a scratch
 * folder, has openssl write a key and certificate there, starts the python script and polls until
 * a port file appears; that port then goes into each URL. Files are published by writing them
 * under the root folder. The destructor stops the child before it deletes the folder.
 */
#include "tests/net/LocalHttpsServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

// The process id keeps test programs running side by side apart, which std::rand() alone would
// not, as it repeats its sequence in each unseeded run. The random part separates servers within
// one process.
std::filesystem::path scratchFolder() {
    const char* base = std::getenv("LANEWAY_TEST_TMP");
    std::filesystem::path folder = std::filesystem::path(base ? base : "/tmp") /
                                   ("https-" + std::to_string(getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Starts a program found through PATH and returns without waiting for it; the caller must reap the
// child. The argument pointers refer to the by-value words, which live until the spawn call is
// over, and the list must end with a null pointer.
pid_t spawn(std::vector<std::string> words, bool quiet = false) {
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot start " + words[0]);
    return child;
}

void runToEnd(std::vector<std::string> words) {
    int status = 0;
    waitpid(spawn(words, true), &status, 0);
    // A child ended by a signal has no exit code, so it is counted as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(words[0] + " failed");
}

}  // namespace

void sleepBriefly() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

LocalHttpsServer::LocalHttpsServer() : folder_(scratchFolder()), root_(folder_ / "root") {
    std::filesystem::create_directories(root_);
    const std::string cert = caBundle(), key = (folder_ / "key.pem").string();
    runToEnd({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "2",
              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    const std::string portFile = (folder_ / "port").string();
    server_ = spawn({"python3", LANEWAY_TEST_SOURCE "/net/https_server.py", root_.string(), cert, key, portFile});
    waitUntil([&] {
        // With WNOHANG the call gives 0 while the child runs and its id once it has ended. Without
        // this check a server that dies at startup would be waited for endlessly.
        if (waitpid(server_, nullptr, WNOHANG) == server_) throw std::runtime_error("the test's HTTPS server stopped");
        return std::filesystem::exists(portFile);
    });
    std::ifstream(portFile) >> port_;
}

LocalHttpsServer::~LocalHttpsServer() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    // The overload with an error code does not throw on a file system error; an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string LocalHttpsServer::origin() const { return "https://127.0.0.1:" + std::to_string(port_); }
std::string LocalHttpsServer::url(const std::string& path) const { return origin() + (path.starts_with('/') ? "" : "/") + path; }

void LocalHttpsServer::put(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name, std::ios::binary) << content;
}

void LocalHttpsServer::put(const std::string& name, const std::vector<unsigned char>& content) const {
    put(name, std::string(content.begin(), content.end()));
}

// Binding to port 0 lets the system choose a free port, which getsockname reads back.
int closedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

}  // namespace testing_support
