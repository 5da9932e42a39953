#include "platform/storage/json_cursor.h"

#include <cstring>
#include <utility>

#include <rapidjson/reader.h>

namespace kelvantor::Json {
namespace {

// Keeps the last thing that the parser reports, which for a container is its end.
struct Keeper : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Keeper> {
  bool Default() { return Keep(Cursor::Container{}); }
  bool Null() { return Keep(nullptr); }
  bool Bool(bool flag) { return Keep(flag); }
  bool Int(int number) { return Int64(number); }
  bool Uint(unsigned number) { return Int64(number); }
  bool Int64(std::int64_t number) { return Keep(number); }
  bool Uint64(std::uint64_t number) {
    return std::in_range<std::int64_t>(number) ? Int64(static_cast<std::int64_t>(number))
                                               : Double(static_cast<double>(number));
  }
  bool Double(double number) { return Keep(number); }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    return Keep(std::string(text, length));
  }

  template <class T>
  bool Keep(T kept) {
    value = std::move(kept);
    return true;
  }

  Cursor::Value value;
};

}  // namespace

bool Cursor::Accept(char mark) {
  SkipSpace();
  if (*next != mark) return false;
  ++next;
  return true;
}

bool Cursor::AcceptKey(std::string_view key) {
  Cursor ahead = *this;
  if (!ahead.Accept('"') || std::strncmp(ahead.next, key.data(), key.size()) != 0) return false;
  ahead.next += key.size();
  if (*ahead.next++ != '"' || !ahead.Accept(':')) return false;
  *this = ahead;
  return true;
}

std::optional<Cursor::Value> Cursor::TakeValue() {
  // Nearly every text holds no escapes, and is taken straight from the JSON in one copy.
  SkipSpace();
  if (*next == '"') {
    const char* end = next + 1;
    while (static_cast<unsigned char>(*end) >= ' ' && *end != '"' && *end != '\\') ++end;
    if (*end == '"') {
      std::string text(next + 1, end);
      next = end + 1;
      return text;
    }
  }
  // Iteratively, so that no depth of nesting can overflow the stack.
  constexpr unsigned FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag;
  thread_local rapidjson::Reader parser;  // keeps its buffer from one value to the next
  rapidjson::StringStream stream(next);
  Keeper keeper;
  if (parser.Parse<FLAGS>(stream, keeper).IsError()) return std::nullopt;
  next += stream.Tell();
  return std::move(keeper.value);
}

std::optional<std::string> Cursor::TakeKey() {
  std::optional<Value> value = TakeValue();
  auto* key = value ? std::get_if<std::string>(&*value) : nullptr;
  if (!key || !Accept(':')) return std::nullopt;
  return std::move(*key);
}

bool Cursor::AtEnd() {
  SkipSpace();
  return *next == '\0';
}

void Cursor::SkipSpace() {
  while (*next == ' ' || *next == '\n' || *next == '\r' || *next == '\t') ++next;
}

}  // namespace kelvantor::Json
