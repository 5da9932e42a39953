#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelvantor {

// The digest of the pieces joined end to end, as 64 uppercase hexadecimal digits.
std::string Sha256(std::initializer_list<std::string_view> pieces);

}  // namespace kelvantor
