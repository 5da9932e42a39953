#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace kelvantor {

// The number of values of an enumeration that counts up from zero; specialised beside each one.
template <class E>
inline constexpr int ENUM_SIZE = 0;

template <class E>
concept CountedEnum = (ENUM_SIZE<E> > 0);

template <CountedEnum E>
constexpr int Index(E value) {
  return static_cast<int>(value);
}

template <CountedEnum E>
constexpr bool IsIndexOf(int index) {
  return index >= 0 && index < ENUM_SIZE<E>;
}

// Throws std::out_of_range when the enumeration has no such value.
template <CountedEnum E>
constexpr E FromIndex(int index) {
  if (!IsIndexOf<E>(index)) throw std::out_of_range("no such enumeration value");
  return static_cast<E>(index);
}

// The value some places further on: Offset(Special::Eat, 2) is Special::Eat3.
template <CountedEnum E>
constexpr E Offset(E first, int places) {
  return FromIndex<E>(Index(first) + places);
}

// Every value in order: for (ATTR attr : Values<ATTR>()).
template <CountedEnum E>
constexpr std::array<E, ENUM_SIZE<E>> Values() {
  std::array<E, ENUM_SIZE<E>> values{};
  for (int i = 0; i < ENUM_SIZE<E>; ++i) values.at(i) = static_cast<E>(i);
  return values;
}

// One T for each of the first N values of E. Every access is checked and throws std::out_of_range.
template <CountedEnum E, class T, int N = ENUM_SIZE<E>>
struct EnumArray {
  using value_type = T;

  constexpr T& operator[](E key) { return at(Index(key)); }
  constexpr const T& operator[](E key) const { return at(Index(key)); }

  // For a value that is held as a plain number.
  constexpr T& at(int index) { return entries.at(static_cast<std::size_t>(index)); }
  constexpr const T& at(int index) const { return entries.at(static_cast<std::size_t>(index)); }

  static constexpr int size() { return N; }
  constexpr void fill(const T& value) { entries.fill(value); }

  constexpr auto begin() { return entries.begin(); }
  constexpr auto begin() const { return entries.begin(); }
  constexpr auto end() { return entries.end(); }
  constexpr auto end() const { return entries.end(); }

  bool operator==(const EnumArray&) const = default;

  std::array<T, N> entries{};
};

}  // namespace kelvantor
