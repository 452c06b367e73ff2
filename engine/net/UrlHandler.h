#pragma once
// Hands an address to the desktop's opener (browser, store or social app) and lets the game run on.
// Only web addresses and the store's comment page of this game are opened; anything else is refused
// and logged. The opener is started directly with an argument vector, never through a shell.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// True for http(s) addresses and for "myket://comment?id=<id>" with a plain application id; no
// address with white space or control characters passes.
bool isOpenableUrl(std::string_view address);

// The store's comment page for an application id.
std::string storeCommentUrl(std::string_view applicationId);

// Opens the address; false (after logging why) when it was refused or the opener could not start.
bool openUrl(const std::string& address);

// What actually starts the opener. The default runs xdg-open; headless runs and tests put their own.
using UrlLauncher = std::function<bool(const std::string& address)>;
UrlLauncher setUrlLauncher(UrlLauncher launcher);
bool launchWithDesktopOpener(const std::string& address);

}  // namespace engine
