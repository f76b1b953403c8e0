#pragma once
// What the device tells the game: its language, a folder for the player's saves, and a way
// to open a web page in the browser.

#include <string>
#include <string_view>

namespace platform {

/// True only for an http or https address with a host and no spaces or control bytes, so
/// that a page link can never start a program or open a local file.
bool is_web_url(std::string_view url);

/// Opens the page in the device's browser; false (and nothing opened) for any address that
/// is not a web page, or when the device refuses.
bool open_web_page(const std::string& url);

/// The device's preferred locale, e.g. "de_AT", or LANG's when SDL knows none; "" if neither.
std::string device_locale();

/// The game's language code for the device's locale (English when unknown).
int device_language();

/// The folder saves live in: `chosen` when given (made if missing), else the per-user one.
/// Empty, with `error` set, when it cannot be had.
std::string save_folder(const std::string& chosen, std::string& error);

/// The running program's full path, for finding the data folder from any working directory.
std::string program_path(const char* argv0);

}  // namespace platform
