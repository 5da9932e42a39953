/*
 * Makes damaged JSON and wild rich text out of the generator that the caller passes in. DamageJson
 * either spoils the bytes of the text or parses it, walks down to one to three values, changes
 * each and writes the document out again; strings that it changes are refilled by WildRichText.
 * Every choice is drawn from that one generator, so adding, dropping or reordering a draw changes
 * what each seed stands for.
 */
#include "fuzz/mutations.h"

#include <array>
#include <cstdint>
#include <string_view>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace kelvantor::fuzz {
namespace {

using Json = rapidjson::Value;
using Allocator = Json::AllocatorType;

// At and around the sizes of the tables, the board and the limits of play.
constexpr auto AWKWARD_NUMBERS = std::to_array<std::int64_t>(
    {-2147483648, -9999, -999, -2,   -1,    0,      1,        2,          3,         4,
     5,           6,     7,    10,   12,    13,     14,       15,         19,        20,
     40,          49,    50,   55,   56,    82,     83,       99,         100,       119,
     120,         990,   999,  9999, 99999, 999999, 99999999, 2147483647, 4294967296});

// No piece may be empty, since WildRichText takes a remainder by its size. The last three are not
// valid UTF-8.
constexpr auto TEXT_PIECES = std::to_array<std::string_view>({"<color=red>",
                                                              "<color=\"blue\">",
                                                              "<color=#12abEF>",
                                                              "<color=#12",
                                                              "<color=",
                                                              "<color=>",
                                                              "</color>",
                                                              "<size=28>",
                                                              "<size=0>",
                                                              "<size=-5>",
                                                              "<size=99999999999>",
                                                              "<size=\"",
                                                              "</size>",
                                                              "<",
                                                              ">",
                                                              "</",
                                                              "\r\n",
                                                              "\n",
                                                              "\r",
                                                              " ",
                                                              "　",
                                                              "「",
                                                              "」",
                                                              "、",
                                                              "。",
                                                              "ー",
                                                              "魔物",
                                                              "ＨＰ",
                                                              "word",
                                                              "123",
                                                              "ｱ",
                                                              "😀",
                                                              "\xE3\x81",
                                                              "\xFF",
                                                              "\xED\xA0\x80"});

// The list must not be empty, as the remainder is taken by its size. The result refers into the
// list, so the list has to outlive it.
const auto& Pick(const auto& list, std::mt19937& chance) { return list[chance() % list.size()]; }

// Goes down by name rather than by size, so that a long log is no likelier than a lone number.
Json& PickValue(Json& root, std::mt19937& chance) {
  Json* value = &root;
  // The first step down is certain if the root holds anything; each further one has a chance of
  // five in six, so a third level is reached in 25 of 36 walks that find one. A plain value or an
  // empty container ends the walk early.
  do {
    if (value->IsObject() && value->MemberCount() > 0) {
      const auto member = static_cast<std::ptrdiff_t>(chance() % value->MemberCount());
      value = &(value->MemberBegin() + member)->value;
    } else if (value->IsArray() && !value->Empty()) {
      value = &(*value)[chance() % value->Size()];
    } else {
      break;
    }
  } while (chance() % 6 != 0);
  return *value;
}

// Needs an array with at least one element, which DamageValue checks: PopBack and array[0] are not
// allowed on an empty one.
void DamageArray(Json& array, Allocator& allocator, std::mt19937& chance) {
  switch (chance() % 3) {
    case 0: array.PopBack(); break;
    case 1: array.Clear(); break;
    // Appends a deep copy of the first element. Passing array[0] itself would move it and leave a
    // null in its place.
    default: array.PushBack(Json(array[0], allocator), allocator);
  }
}

void DamageValue(Json& value, Allocator& allocator, std::mt19937& chance) {
  if (chance() % 8 == 0) {
    // Swaps in the default of a random JSON type, such as null, an empty array or 0, whatever the
    // value was before.
    value = Json(static_cast<rapidjson::Type>(chance() % (rapidjson::kNumberType + 1)));
  } else if (value.IsBool()) {
    value.SetBool(!value.GetBool());
  } else if (value.IsString()) {
    // Given the allocator, SetString copies the characters, which it must, as the temporary string
    // is gone after this line.
    value.SetString(WildRichText(chance).c_str(), allocator);
  } else if (value.IsArray() && !value.Empty()) {
    DamageArray(value, allocator, chance);
  } else if (value.IsObject() && value.MemberCount() > 0) {
    const auto member = static_cast<std::ptrdiff_t>(chance() % value.MemberCount());
    // Takes out the name along with the value, so that the reader meets a missing member; the
    // others keep their order.
    value.EraseMember(value.MemberBegin() + member);
  } else if (value.IsDouble()) {
    // Halving gives fractions as well as whole numbers: 99 becomes 49.5, and 4 becomes 2.0, which
    // is still written as a double.
    value.SetDouble(static_cast<double>(Pick(AWKWARD_NUMBERS, chance)) / 2);
  } else {
    // Integers land here, but so do nulls and empty containers, which thereby change their type.
    // 64 bits are needed for the largest of the numbers.
    value.SetInt64(Pick(AWKWARD_NUMBERS, chance));
  }
}

// The text must not be empty, as the position is a remainder by its size. That position is at most
// the last byte, so a cut at it always loses something, while erasing may take 0 bytes and change
// nothing.
std::string DamageBytes(std::string text, std::mt19937& chance) {
  const std::size_t at = chance() % text.size();
  switch (chance() % 4) {
    case 0: return text.substr(0, at);
    case 1: return text.erase(at, chance() % 40);
    // Nests 100,000 arrays, which costs a recursive parser stack for each level, unless the
    // position falls inside a string.
    case 2: return text.insert(at, 100'000, '[');
    default: text[at] = static_cast<char>(chance()); return text;
  }
}

}  // namespace

std::string DamageJson(const std::string& text, std::mt19937& chance) {
  if (chance() % 8 == 0) return DamageBytes(text, chance);
  rapidjson::Document document;
  document.Parse(text.c_str());
  // A later place is picked from the tree as already damaged, so it may be the same value again or
  // lie in one just changed.
  for (auto places = 1 + chance() % 3; places > 0; --places) {
    DamageValue(PickValue(document, chance), document.GetAllocator(), chance);
  }
  rapidjson::StringBuffer damaged;
  rapidjson::Writer writer(damaged);
  document.Accept(writer);
  // The writer escapes null characters, so the C string runs to the end of the document.
  return damaged.GetString();
}

std::string WildRichText(std::mt19937& chance) {
  std::string text;
  for (auto pieces = chance() % 60; pieces > 0; --pieces) {
    const std::string_view piece = Pick(TEXT_PIECES, chance);
    // One piece in ten loses some bytes from its front, but never its last one: cut at 2,
    // "</color>" leaves "color>". Counting in bytes can also split a Japanese character.
    text += chance() % 10 == 0 ? piece.substr(chance() % piece.size()) : piece;
  }
  return text;
}

}  // namespace kelvantor::fuzz
