/*
 * Encodes bytes as text through libsodium.
 */
#include "platform/base64.h"

#include <sodium.h>

namespace platform {

std::string Base64(std::string_view bytes) {
  std::string encoded(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  // The buffer has room for a closing null: 4 bytes need 8 + 1. Returning the pointer builds a
  // string that ends before it.
  return sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                           bytes.size(), sodium_base64_VARIANT_ORIGINAL);
}

}  // namespace platform
