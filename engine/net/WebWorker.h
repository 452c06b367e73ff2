#pragma once
// The thread that runs every web request through libcurl's multi interface, so no frame ever waits
// for the network. Runs while requests are in flight.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WebRequest;

class WebWorker {
public:
    static WebWorker& shared();
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    void submit(std::shared_ptr<WebRequest> request);

private:
    WebWorker();
    void run();

    std::mutex mutex_;
    std::vector<std::shared_ptr<WebRequest>> incoming_;
    bool stopping_ = false;
    bool working_ = false;
    void* multi_ = nullptr;
    std::thread thread_;
};

}  // namespace engine
