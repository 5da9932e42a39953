#pragma once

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

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include "platform/date_time.h"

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
      Int64(value.milliseconds);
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
bool Take(const rapidjson::Value& json, T& value);

// Fills the fields of one record from the members of one object.
class Reader {
 public:
  explicit Reader(const rapidjson::Value& json) : object(json), next(json.MemberBegin()) {}

  template <class T>
  void operator()(std::string_view key, T& value) {
    if (const rapidjson::Value* member = Find(key)) ok = ok && Take(*member, value);
  }

  bool Succeeded() const { return ok; }

 private:
  using Member = rapidjson::Value::ConstMemberIterator;

  static bool IsNamed(Member member, std::string_view key) {
    return std::string_view(member->name.GetString(), member->name.GetStringLength()) == key;
  }

  // Members come in the order of the fields unless another version wrote them.
  const rapidjson::Value* Find(std::string_view key) {
    if (next != object.MemberEnd() && IsNamed(next, key)) return &(next++)->value;
    for (Member member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
      if (IsNamed(member, key)) {
        next = member + 1;
        return &member->value;
      }
    }
    return nullptr;
  }

  const rapidjson::Value& object;
  Member next;
  bool ok = true;
};

template <Sequence T>
bool TakeElements(const rapidjson::Value& json, T& sequence) {
  if (!json.IsArray()) return false;
  if constexpr (Resizable<T>) {
    sequence.clear();
    sequence.resize(json.Size());
  }
  if (std::ssize(sequence) != json.Size()) return false;
  const rapidjson::Value* source = json.Begin();
  for (auto& element : sequence) {
    if (!Take(*source++, element)) return false;
  }
  return true;
}

inline DateTime DateTimeOf(const rapidjson::Value& json) {
  constexpr std::int64_t YEAR_10000 = 253'402'300'800'000;
  const bool usable = json.IsInt64() && json.GetInt64() >= 0 && json.GetInt64() < YEAR_10000;
  return usable ? DateTime{json.GetInt64()} : DateTime{};
}

template <class T>
bool Take(const rapidjson::Value& json, T& value) {
  if constexpr (std::same_as<T, bool>) {
    if (!json.IsBool()) return false;
    value = json.GetBool();
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    if (!json.IsInt()) return false;
    value = static_cast<T>(json.GetInt());
  } else if constexpr (std::same_as<T, float>) {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    if (!json.IsNumber() || json.GetDouble() < -LARGEST || json.GetDouble() > LARGEST) return false;
    value = static_cast<float>(json.GetDouble());
  } else if constexpr (std::same_as<T, DateTime>) {
    value = DateTimeOf(json);
  } else if constexpr (std::same_as<T, std::string>) {
    if (!json.IsString()) return false;
    value.assign(json.GetString(), json.GetStringLength());
  } else if constexpr (Optional<T>) {
    value.reset();
    const bool absent = json.IsNull() || (json.IsObject() && json.ObjectEmpty());
    return absent || Take(json, value.emplace());
  } else if constexpr (Sequence<T>) {
    return TakeElements(json, value);
  } else {
    if (!json.IsObject()) return false;
    Reader reader(json);
    value.Fields(reader);
    return reader.Succeeded();
  }
  return true;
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
[[nodiscard]] bool Read(std::string text, Record& record) {
  rapidjson::Document document;
  // Iteratively, so that no depth of nesting can overflow the stack.
  document.ParseInsitu<rapidjson::kParseIterativeFlag>(text.data());
  return !document.HasParseError() && detail::Take(document, record);
}

}  // namespace kelvantor::Json
