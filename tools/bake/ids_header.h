#pragma once
// The generated headers that let code name sheets and fonts: a misspelt name does not
// compile. Ids follow the sorted names, so they stay put while the set of names does.

#include <string>
#include <vector>

namespace bake {

/// Sorted, and without repeats; a repeated name is an error (it would be two ids).
std::vector<std::string> sorted_unique_names(std::vector<std::string> names, const std::string& what);

/// `namespace holdout::<space> { inline constexpr engine::<type> name{N}; ... }`
std::string ids_header(const std::vector<std::string>& sorted_names, const std::string& space, const std::string& type,
                       const std::string& comment);

}  // namespace bake
