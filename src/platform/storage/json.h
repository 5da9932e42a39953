#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <rapidjson/writer.h>

#include "platform/date_time.h"
#include "platform/storage/json_cursor.h"

// Records as JSON text. A record lists its stored fields once, for writing and reading alike:
//
//   void Fields(auto& field) { field("turn", turn); }
//
// A field is a bool, int, float, enumeration, string, DateTime or record, or else an optional, a
// vector or a fixed array of those. This header is slow to compile: keep it out of other headers.
namespace kelvantor::Json {
namespace detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Sequence = requires(T sequence) {
  std::begin(sequence);
};
template <class T>
concept Resizable = requires(T sequence) {
  sequence.resize(0);
};

// The moments that a text holds, from 1970 to the end of the year 9999. A clock beyond either end
// is written as that end, so that whatever is written reads back as it was.
constexpr std::int64_t FIRST_MOMENT = 0;
constexpr std::int64_t LAST_MOMENT = 253'402'300'799'999;

// Lets RapidJSON write straight into the text that is handed back, which can be megabytes long.
struct TextStream {
  using Ch = char;
  void Put(char c) { text += c; }
  void Flush() {}

  std::string text;
};

class Writer : private rapidjson::Writer<TextStream> {
 public:
  explicit Writer(TextStream& stream) : rapidjson::Writer<TextStream>(stream) {}

  // Keys are identifiers, so they need no escaping.
  template <class T>
  void operator()(std::string_view key, const T& value) {
    PutVerbatim(key);
    Put(value);
  }

  template <class T>
  void Put(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      Bool(value);
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
      Int(static_cast<int>(value));
    } else if constexpr (std::same_as<T, float>) {
      Double(value);
    } else if constexpr (std::same_as<T, DateTime>) {
      Int64(std::clamp(value.milliseconds, FIRST_MOMENT, LAST_MOMENT));
    } else if constexpr (std::same_as<T, std::string>) {
      PutText(value);
    } else if constexpr (Optional<T>) {
      if (value) return Put(*value);
      Null();
    } else if constexpr (Sequence<T>) {
      StartArray();
      for (const auto& element : value) Put(element);
      EndArray();
    } else {
      StartObject();
      const_cast<T&>(value).Fields(*this);  // Fields only hands the fields over
      EndObject();
    }
  }

 private:
  // RapidJSON copies a text byte by byte; nearly all of ours can be copied whole.
  void PutText(std::string_view text) {
    bool needsEscapes = false;
    for (unsigned char c : text) needsEscapes |= c < ' ' || c == '"' || c == '\\';
    if (needsEscapes) {
      String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    } else {
      PutVerbatim(text);
    }
  }

  void PutVerbatim(std::string_view text) {
    Prefix(rapidjson::kStringType);
    os_->Put('"');
    os_->text += text;
    os_->Put('"');
  }
};

template <class T>
bool Take(Cursor& json, T& value);

template <class T>
bool TakeInto(Cursor& json, void* value) {
  return Take(json, *static_cast<T*>(value));
}

// Fills the fields of one record from the members of one object, starting just inside its brace.
// Members that come in the order of the fields are taken as they come. From the first one that
// does not, the fields left wait for one pass over the rest of the object, which hands each member
// to its field: another version may have written them in any order, and no order may cost more
// than reading each member once. The fields must outlive the reader, as members of the record do.
class Reader {
 public:
  explicit Reader(Cursor& json) : json(json) {}

  template <class T>
  void operator()(std::string_view key, T& value) {
    if (!ok) return;
    if (Cursor ahead = json;
        waiting.empty() && (isFirst || ahead.Accept(',')) && ahead.AcceptKey(key)) {
      json = ahead;
      isFirst = false;
      ok = Take(json, value);
    } else {
      waiting.push_back({key, &TakeInto<T>, &value});
    }
  }

  // Hands the rest of the object to the waiting fields, and passes over unknown members.
  bool Finish() {
    std::ranges::sort(waiting, {}, &Waiting::key);
    while (ok && !json.Accept('}')) {
      const bool separated = std::exchange(isFirst, false) || json.Accept(',');
      const std::optional<std::string> key = separated ? json.TakeKey() : std::nullopt;
      if (!key) return false;
      Waiting* field = Claim(*key);
      ok = field ? field->take(json, field->value) : json.TakeValue().has_value();
    }
    return ok;
  }

 private:
  struct Waiting {
    std::string_view key;
    bool (*take)(Cursor&, void*);
    void* value;
    bool taken = false;
  };

  // The first member of a name fills its field; any later one is passed over.
  Waiting* Claim(std::string_view key) {
    const auto found = std::ranges::lower_bound(waiting, key, {}, &Waiting::key);
    if (found == waiting.end() || found->key != key || found->taken) return nullptr;
    found->taken = true;
    return &*found;
  }

  Cursor& json;
  std::vector<Waiting> waiting;
  bool isFirst = true;
  bool ok = true;
};

template <Sequence T>
bool TakeElements(Cursor& json, T& sequence) {
  if (!json.Accept('[')) return false;
  if constexpr (Resizable<T>) {
    sequence.clear();
    while (!json.Accept(']')) {
      if (!(sequence.empty() || json.Accept(',')) || !Take(json, sequence.emplace_back()))
        return false;
    }
    sequence.shrink_to_fit();
    return true;
  } else {
    for (bool isFirst = true; auto& element : sequence) {
      if (!(std::exchange(isFirst, false) || json.Accept(',')) || !Take(json, element))
        return false;
    }
    return json.Accept(']');
  }
}

// An absent value is written as null, but an empty object means the same.
inline bool AcceptAbsent(Cursor& json) {
  Cursor ahead = json;
  if (ahead.Accept('n')) return json.TakeValue().has_value();
  if (!ahead.Accept('{') || !ahead.Accept('}')) return false;
  json = ahead;
  return true;
}

template <class T>
bool Convert(Cursor::Value& json, T& value) {
  const auto* whole = std::get_if<std::int64_t>(&json);
  if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    if (!whole || !std::in_range<int>(*whole)) return false;
    value = static_cast<T>(*whole);
  } else if constexpr (std::same_as<T, float>) {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    if (whole) json = static_cast<double>(*whole);
    const auto* real = std::get_if<double>(&json);
    if (!real || *real < -LARGEST || *real > LARGEST) return false;
    value = static_cast<float>(*real);
  } else if constexpr (std::same_as<T, DateTime>) {
    const bool usable = whole && *whole >= FIRST_MOMENT && *whole <= LAST_MOMENT;
    value = usable ? DateTime{*whole} : DateTime{};
  } else {
    if (!std::holds_alternative<T>(json)) return false;
    value = std::get<T>(std::move(json));
  }
  return true;
}

template <class T>
bool Take(Cursor& json, T& value) {
  if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string> || std::same_as<T, DateTime>) {
    std::optional<Cursor::Value> found = json.TakeValue();
    return found && Convert(*found, value);
  } else if constexpr (Optional<T>) {
    value.reset();
    return AcceptAbsent(json) || Take(json, value.emplace());
  } else if constexpr (Sequence<T>) {
    return TakeElements(json, value);
  } else {
    if (!json.Accept('{')) return false;
    Reader reader(json);
    value.Fields(reader);
    return reader.Finish();
  }
}

}  // namespace detail

// A text that stays within `expectedSize` bytes is written without ever being moved.
template <class Record>
std::string Write(const Record& record, std::size_t expectedSize = 0) {
  detail::TextStream stream;
  stream.text.reserve(expectedSize);
  detail::Writer(stream).Put(record);
  return std::move(stream.text);
}

// Fills `record` from the members found; unknown members are ignored, and an unusable DateTime
// reads as the distant past. False, with `record` partly filled, when the text is not JSON, a
// member has the wrong type or a fixed array the wrong length.
template <class Record>
[[nodiscard]] bool Read(const std::string& text, Record& record) {
  Cursor json(text);
  return detail::Take(json, record) && json.AtEnd();
}

}  // namespace kelvantor::Json
