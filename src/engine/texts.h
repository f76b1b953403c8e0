#pragma once
// Translated texts. English is written at its place of use (`tr("...")`); the catalogues
// baked from po/*.po replace it for the other languages.

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// Language codes as the settings store them.
enum class Language : int { english = 0, russian = 1, german = 2, french = 3, spanish = 4, italian = 5 };

/// "ru", "de", ... for a code; codes 6 and 7 and unknown ones are English.
std::string_view language_tag(int code);
/// Maps a device locale such as "de_AT.UTF-8" to a language code (English when unknown).
int language_from_locale(std::string_view locale);

/// One language's translations, read from a baked `.mo` file.
class Catalogue {
public:
    bool load(const std::string& path, std::string& error);
    void add(std::string_view context, std::string_view english, std::string translated);
    /// The translation, or nullptr when the catalogue lacks it.
    const std::string* find(std::string_view context, std::string_view english) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, std::string> entries_;  ///< key: context "\x04" english
};

class Texts {
public:
    /// Loads every catalogue from a folder of `<tag>.mo` files; missing ones are English.
    bool load_folder(const std::string& folder, std::string& error);
    void set_catalogue(int language, Catalogue c);

    void set_language(int code) { language_ = code; }
    int language() const { return language_; }

    std::string tr(std::string_view english) const { return trc({}, english); }
    std::string trc(std::string_view context, std::string_view english) const;

private:
    int language_ = 0;
    std::unordered_map<int, Catalogue> catalogues_;
};

}  // namespace engine
