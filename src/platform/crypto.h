#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Bytes in, bytes out; thread-safe. A key is 16, 24 or 32 bytes. Bad keys, vectors, padding or tags give nothing.
namespace platform {

// PKCS7 padding; a 16-byte vector.
std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);
std::optional<std::string> AesEcbEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);

// The sealed form is the ciphertext followed by the tag.
inline constexpr std::size_t kGcmTagBytes = 16;
std::optional<std::string> AesGcmEncrypt(std::string_view plain, std::string_view key, std::string_view nonce);
std::optional<std::string> AesGcmDecrypt(std::string_view sealed, std::string_view key, std::string_view nonce);

// Rijndael with 32-byte blocks, key and vector, in CBC mode. Encrypting pads with zeros; decrypting leaves them on.
std::optional<std::string> Rijndael256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> Rijndael256CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// Raw digests; pass them to ToHex for text.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

std::string SecureRandomBytes(std::size_t count);

std::string ToHex(std::string_view bytes);  // lower case
std::optional<std::string> FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);                  // padded, without line breaks
std::optional<std::string> FromBase64(std::string_view text);  // skips white space; otherwise strict

}  // namespace platform
