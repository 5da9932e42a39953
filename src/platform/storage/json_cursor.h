#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kelvantor::Json {

// A place in a JSON text. Records are filled straight from the text, since a parsed tree of a full
// save would take more memory than the records themselves.
class Cursor {
 public:
  struct Container {};  // an object or an array, passed over
  using Value = std::variant<Container, std::nullptr_t, bool, std::int64_t, double, std::string>;

  explicit Cursor(const std::string& text) : next(text.c_str()) {}

  // These move on only if it comes next.
  bool Accept(char mark);
  bool AcceptKey(std::string_view key);  // as we write it, with no escapes

  // These give nothing where the text is malformed.
  std::optional<Value> TakeValue();
  std::optional<std::string> TakeKey();

  bool AtEnd();

 private:
  void SkipSpace();

  const char* next;
};

}  // namespace kelvantor::Json
