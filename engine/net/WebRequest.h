#pragma once
// One HTTP(S) GET that runs on the web worker thread. The main thread keeps the handle, waits with
// `co_await untilDone(*request)` (or polls isDone()) and then reads the result; the result fields are
// written once, before done is published, so they are safe to read after isDone() returns true.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebSettings.h"

namespace engine {

class WebRequest {
public:
    // Starts the request at once; it never blocks the caller.
    static std::shared_ptr<WebRequest> get(std::string url, WebSettings settings);

    WebRequest(std::string url, WebSettings settings) : url_(std::move(url)), settings_(std::move(settings)) {}

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    bool succeeded() const { return isDone() && error_.empty(); }
    // Why the request failed ("" while running or after success).
    const std::string& error() const { return error_; }
    const std::vector<std::uint8_t>& body() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    const std::string& url() const { return url_; }
    const WebSettings& settings() const { return settings_; }

    // Requests started and not yet finished, in the whole process.
    static int inFlight();

    // Called by the worker only.
    void finish(std::vector<std::uint8_t> body, std::string error);

private:
    std::string url_;
    WebSettings settings_;
    std::vector<std::uint8_t> body_;
    std::string error_;
    std::atomic<bool> done_{false};
};

}  // namespace engine
