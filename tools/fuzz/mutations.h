#pragma once

#include <random>
#include <string>

namespace kelvantor::fuzz {

// Damages a JSON text in one to three places: mostly in its values and shapes, so that it still
// parses and reaches the range checks, and now and then in its bytes.
std::string DamageJson(const std::string& text, std::mt19937& chance);

// A text made of tags, halves of tags, line breaks, awkward characters and broken UTF-8.
std::string WildRichText(std::mt19937& chance);

}  // namespace kelvantor::fuzz
