#include "platform/storage/sha256.h"

#include <array>

// The self-contained digest functions skip loading a provider, which costs time and memory.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include "platform/strings.h"

namespace kelvantor {

std::string Sha256(std::initializer_list<std::string_view> pieces) {
  SHA256_CTX context;
  SHA256_Init(&context);
  for (const std::string_view piece : pieces) SHA256_Update(&context, piece.data(), piece.size());
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256_Final(digest.data(), &context);

  constexpr std::string_view HEX = "0123456789ABCDEF";
  std::string text;
  for (const unsigned char byte : digest) Append(text, HEX[byte >> 4], HEX[byte & 15]);
  return text;
}

}  // namespace kelvantor
