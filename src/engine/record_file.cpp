// Numbers in save files: one a line, the shortest text that reads back to the same double.
// std::to_chars and std::from_chars ignore the locale, so a comma-decimal system writes the
// same files as any other.

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage.h"

namespace engine {

std::string format_number(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc{}) return "0";  // cannot happen with 64 bytes; keeps the file readable
    return std::string(buf, end);
}

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<double> parse_number(std::string_view s) {
    s = trim(s);
    // from_chars takes no leading plus; a hand-edited file may have one.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

RecordReader::RecordReader(std::optional<std::string> contents) : found_(contents.has_value()) {
    if (!contents) return;
    std::string_view rest = *contents;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
        values_.push_back(parse_number(line).value_or(0.0));
    }
}

double RecordReader::next() {
    if (pos_ >= values_.size()) return 0;
    return values_[pos_++];
}

void RecordWriter::number(double v) {
    out_ += format_number(v);
    out_ += '\n';
}

}  // namespace engine
