/*
 * Wraps the questions the game puts to the system through SDL, the environment and the file
 * system. Opening a page goes through is_web_url first, and the language is derived from the
 * locale string. Memory that SDL hands out is copied into a std::string and freed before
 * returning. Failures come back as false or an empty string, with `error` filled in by
 * save_folder.
 */
#include "platform/device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/texts.h"

namespace platform {

namespace {

// Only `s` is lowered, so `prefix` must be given in lower case.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool is_web_url(std::string_view url) {
    std::size_t rest = 0;
    if (starts_with_nocase(url, "https://")) {
        rest = 8;
    } else if (starts_with_nocase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    // Spaces and control bytes could split the address when the desktop hands it on.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // Without the unsigned cast, UTF-8 bytes above 0x7f could be negative and be refused
            // as control bytes.
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        return false;
    // The host ends at the first '/', '?' or '#'. With `rest` 8 and a slash at 19 it is 11
    // characters; with none of them, substr stops at the end of the string.
    const std::string_view host = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool open_web_page(const std::string& url) {
    if (!is_web_url(url)) {
        SDL_Log("Not opening \"%s\": only web pages are opened.", url.c_str());
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

std::string device_locale() {
    std::string found;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language != nullptr) {
            found = locales[0].language;
            // "pt" and "BR" become "pt_BR"; a language without a country stands alone.
            if (locales[0].country != nullptr) found += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
    }
    if (found.empty()) {
        // The usual POSIX order, where LC_ALL overrides the others. The value is returned as
        // found, so it may carry a suffix such as ".UTF-8".
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(name);
            if (v != nullptr && *v != '\0') {
                found = v;
                break;
            }
        }
    }
    return found;
}

int device_language() {
    return engine::language_from_locale(device_locale());
}

std::string save_folder(const std::string& chosen, std::string& error) {
    namespace fs = std::filesystem;
    if (!chosen.empty()) {
        std::error_code ec;
        fs::create_directories(chosen, ec);
        // The folder itself is checked, as create_directories also returns false when the folder
        // already exists.
        if (!fs::is_directory(chosen, ec)) {
            error = "cannot use save folder " + chosen + (ec ? ": " + ec.message() : "");
            return {};
        }
        return fs::absolute(chosen, ec).string();
    }
    char* pref = SDL_GetPrefPath("Holdout", "holdout");
    if (pref == nullptr) {
        error = std::string("no folder for saves: ") + SDL_GetError();
        return {};
    }
    std::string folder = pref;
    SDL_free(pref);
    // SDL's path ends in a separator, which is dropped here when it is '/'.
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string program_path(const char* argv0) {
    // SDL asks the system where the program really is; argv[0] may be a bare name or a link.
    const std::string name = std::filesystem::path(argv0 != nullptr ? argv0 : "holdout").filename().string();
    // The base path already ends in a separator, so the name is simply appended: "/opt/game/" and
    // "./run" give "/opt/game/run". If SDL has no answer, argv0 is used as given.
    if (char* base = SDL_GetBasePath()) {
        std::string path = std::string(base) + name;
        SDL_free(base);
        return path;
    }
    return argv0 != nullptr ? argv0 : name;
}

}  // namespace platform
