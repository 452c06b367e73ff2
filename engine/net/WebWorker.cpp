/*
 * Runs HTTP transfers on one background thread that starts with the first request and ends when
 * none are left. submit queues a request under the mutex and either starts the thread or wakes it;
 * run takes the queue, gives each request a Transfer with its own curl handle, and drives them all
 * through one multi handle. Each completed transfer passes its body or an error text to
 * WebRequest::finish. The mutex guards the queue and the two flags, while the transfers belong to
 * the running thread alone.
 */
#include "engine/net/WebWorker.h"

#include <curl/curl.h>

#include <cstring>
#include <string>

#include "engine/net/WebRequest.h"

namespace engine {
namespace {

// One request in flight: its curl handle and what has arrived so far.
struct Transfer {
    // Shared ownership keeps the request alive until its transfer ends, even if the caller drops
    // its handle.
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    std::vector<std::uint8_t> body;
    // curl writes here during the transfer, so the buffer must outlive the easy handle.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
};

// Appends a chunk unless the total would pass the limit. With a limit of 65536 and 65000 bytes
// held, 536 more are accepted and 537 stop the transfer.
std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.request->settings().maxBytes) {
        // Remembered because curl reports only a general write error, which errorText turns into
        // the size message.
        transfer.tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer.body.insert(transfer.body.end(), data, data + bytes);
    return bytes;
}

CURL* configure(Transfer& transfer) {
    const WebSettings& settings = transfer.request->settings();
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request->url().c_str());
    // Lets run find the Transfer from a finished handle. The address must stay fixed, which is why
    // run keeps transfers behind unique_ptr.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caBundle.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    // Fails early when the server announces too large a size; receive covers responses whose
    // length is not known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBytes));
    // Turns HTTP statuses of 400 and above into failures instead of delivering the error page as a
    // body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Laneway");
    return easy;
}

// An empty result stands for success, and run's finish step relies on that to decide whether to
// pass the body on.
std::string errorText(const Transfer& transfer, CURLcode code) {
    if (code == CURLE_OK) return {};
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "the response is larger than " + std::to_string(transfer.request->settings().maxBytes) + " bytes";
    std::string text = curl_easy_strerror(code);
    // The buffer may be empty or merely repeat the general text; it is added only when it says
    // more.
    if (transfer.errorBuffer[0] && text != transfer.errorBuffer) text += ": " + std::string(transfer.errorBuffer);
    return text + " (" + transfer.request->url() + ")";
}

}  // namespace

WebWorker& WebWorker::shared() {
    static WebWorker worker;
    return worker;
}

WebWorker::WebWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

WebWorker::~WebWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Cuts the poll in run short, so the join need not wait for its timeout.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (thread_.joinable()) thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

// The thread lives only while requests run: one still ending at the process exit would race the leak
// checker's stop-the-world in the sanitiser builds.
void WebWorker::submit(std::shared_ptr<WebRequest> request) {
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(request));
        if (!working_) {
            // The earlier thread cleared working_ as its last act under the mutex, so joining
            // while holding the lock cannot deadlock. The join is required: assigning to a thread
            // that is still joinable terminates the program.
            if (thread_.joinable()) thread_.join();
            working_ = true;
            thread_ = std::thread([this] { run(); });
            return;
        }
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void WebWorker::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> running;
    auto finish = [&](Transfer& transfer, CURLcode code) {
        std::string error = errorText(transfer, code);
        transfer.request->finish(error.empty() ? std::move(transfer.body) : std::vector<std::uint8_t>{}, std::move(error));
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
    };
    for (;;) {
        std::vector<std::shared_ptr<WebRequest>> arrived;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            arrived.swap(incoming_);
            // Checked and cleared under the lock submit takes. A request is therefore either seen
            // here or finds working_ false and starts a new thread.
            if (arrived.empty() && running.empty()) {
                working_ = false;
                return;
            }
        }
        for (auto& request : arrived) {
            auto transfer = std::make_unique<Transfer>();
            transfer->request = std::move(request);
            transfer->easy = configure(*transfer);
            if (!transfer->easy) {
                transfer->request->finish({}, "cannot start a web request");
                continue;
            }
            curl_multi_add_handle(multi, transfer->easy);
            running.push_back(std::move(transfer));
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        while (CURLMsg* message = curl_multi_info_read(multi, &active)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is read before finish removes the handle, which invalidates the message.
            finish(*transfer, message->data.result);
            // Destroys the Transfer only now, after finish has cleaned up the handle that points
            // into it.
            std::erase_if(running, [transfer](const auto& t) { return t.get() == transfer; });
        }
        // Sleeps until there is network activity, a wakeup or 200 ms have passed.
        curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
    // On shutdown the unfinished transfers end with an error, so their requests still become done.
    for (auto& transfer : running) finish(*transfer, CURLE_ABORTED_BY_CALLBACK);
}

}  // namespace engine
