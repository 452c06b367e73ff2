#pragma once
// A real HTTPS server on 127.0.0.1 for one test: python3's http.server behind TLS, with a certificate
// for 127.0.0.1 made by openssl for this server alone. Files put in root() are served at url(name).
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class LocalHttpsServer {
public:
    LocalHttpsServer();
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    std::string url(const std::string& path) const;
    std::string origin() const;
    // The certificate to trust (it is its own authority).
    std::string caBundle() const { return (folder_ / "cert.pem").string(); }
    const std::filesystem::path& root() const { return root_; }
    void put(const std::string& name, const std::string& content) const;
    void put(const std::string& name, const std::vector<unsigned char>& content) const;

private:
    std::filesystem::path folder_;
    std::filesystem::path root_;
    pid_t server_ = 0;
    int port_ = 0;
};

void sleepBriefly();
// Waits on the wall clock, with no deadline that could fail a slow machine, for a condition.
template <class Condition>
void waitUntil(Condition done) {
    while (!done()) sleepBriefly();
}

// A free port nobody listens on, so connecting to it is refused.
int closedPort();

}  // namespace testing_support
