/*
 * Creates a request, counts it and hands it to the shared worker, which later stores the outcome
 * through finish.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/WebWorker.h"

namespace engine {

namespace {
std::atomic<int> running{0};
}

int WebRequest::inFlight() { return running.load(std::memory_order_acquire); }

std::shared_ptr<WebRequest> WebRequest::get(std::string url, WebSettings settings) {
    auto request = std::make_shared<WebRequest>(std::move(url), std::move(settings));
    // Counted before submitting, since the worker may finish the request before submit returns.
    running.fetch_add(1, std::memory_order_acq_rel);
    WebWorker::shared().submit(request);
    return request;
}

void WebRequest::finish(std::vector<std::uint8_t> body, std::string error) {
    body_ = std::move(body);
    error_ = std::move(error);
    if (!error_.empty()) body_.clear();
    // Published after both result fields; an isDone() that reads true therefore sees them
    // complete.
    done_.store(true, std::memory_order_release);
    running.fetch_sub(1, std::memory_order_acq_rel);
}

}  // namespace engine
