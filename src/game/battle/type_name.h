#pragma once
// A type name as a template argument, so that object types which differ only in a constant
// (the control point kinds, the post markers, the ladder ends) are one class template and a
// list of names.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace holdout {

template <std::size_t N>
struct TypeName {
    char chars[N]{};
    constexpr TypeName(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT(google-explicit-constructor)
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

}  // namespace holdout
