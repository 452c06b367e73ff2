/*
 * Filters addresses, then passes the accepted ones to a replaceable launcher. openUrl checks with
 * isOpenableUrl before it calls the launcher, so a launcher put in by setUrlLauncher sees only
 * accepted addresses from there. The launcher lives in one process-wide slot that starts out as
 * launchWithDesktopOpener.
 */
#include "engine/net/UrlHandler.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kStoreCommentPrefix = "myket://comment?id=";

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The cast to unsigned matters: where char is signed, the bytes of UTF-8 text would be negative
// and fail the test. As written, bytes from 0x80 up pass.
bool plainCharacters(std::string_view address) {
    return std::all_of(address.begin(), address.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
}

bool isApplicationId(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}

UrlLauncher& launcher() {
    static UrlLauncher current = launchWithDesktopOpener;
    return current;
}

}  // namespace

bool isOpenableUrl(std::string_view address) {
    if (address.size() > 2048 || !plainCharacters(address)) return false;
    for (std::string_view scheme : {"http://", "https://"})
        if (startsWith(address, scheme)) return address.size() > scheme.size();
    if (startsWith(address, kStoreCommentPrefix)) return isApplicationId(address.substr(kStoreCommentPrefix.size()));
    return false;
}

std::string storeCommentUrl(std::string_view applicationId) {
    return std::string(kStoreCommentPrefix) + std::string(applicationId);
}

bool openUrl(const std::string& address) {
    if (!isOpenableUrl(address)) {
        log::warning("refused to open \"" + address + "\": only http, https and the store's comment page are opened");
        return false;
    }
    return launcher()(address);
}

// An empty replacement restores the default, so the slot always holds something callable. The
// previous launcher is returned so that a caller can put it back.
UrlLauncher setUrlLauncher(UrlLauncher replacement) {
    UrlLauncher previous = std::move(launcher());
    launcher() = replacement ? std::move(replacement) : UrlLauncher(launchWithDesktopOpener);
    return previous;
}

bool launchWithDesktopOpener(const std::string& address) {
    // argv takes pointers to mutable characters, hence the local copies.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted. Success means only
    // that the process started; its exit status is not looked at.
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) {
        log::warning("cannot start xdg-open for \"" + address + "\": " + std::strerror(failure));
        return false;
    }
    // The opener returns quickly; reap it without holding up the frame.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
