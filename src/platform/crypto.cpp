/*
 * Wraps OpenSSL in functions that take and return plain byte strings. The AES entry points share
 * Aes, which handles the differences between the modes, and the hashes share Digest and Hmac.
 * Ciphers and decoders report failure as an empty optional and the hashes as an empty string,
 * whereas SecureRandomBytes throws. The hex and Base64 helpers do not depend on the rest.
 */
#include "platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::size_t kAesBlockBytes = 16;
enum class Direction { kDecrypt, kEncrypt };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> Aes(std::string_view mode, Direction direction, std::string_view input, std::string_view key,
                               std::string_view iv) {
  // A 32-byte key with "cbc" gives "aes-256-cbc". A 5-byte key gives "aes-40-cbc", which OpenSSL
  // does not know, so the lookup returns null and the call fails below.
  const std::string name = "aes-" + std::to_string(key.size() * 8) + "-" + std::string(mode);
  const EVP_CIPHER* cipher = EVP_get_cipherbyname(name.c_str());
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owner.get();
  const bool encrypt = direction == Direction::kEncrypt;
  // Sets the cipher alone. Key and vector follow in a second call, because GCM must learn the
  // vector's length before it reads the vector.
  if (!cipher || !context || !EVP_CipherInit_ex(context, cipher, nullptr, nullptr, nullptr, encrypt)) return {};

  const bool sealed = mode == "gcm";
  const int iv_size = static_cast<int>(iv.size());
  std::string tag(kGcmTagBytes, '\0');
  if (sealed && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, iv_size, nullptr) <= 0) return {};
  // OpenSSL reads as many vector bytes as the context expects and never sees the view's size, so a
  // shorter vector would be read past its end. CBC expects 16 and ECB 0, which is why the ECB
  // callers pass an empty one.
  if (EVP_CIPHER_CTX_get_iv_length(context) != iv_size) return {};
  if (!EVP_CipherInit_ex(context, nullptr, nullptr, Bytes(key), Bytes(iv), encrypt)) return {};
  if (sealed && !encrypt) {
    if (input.size() < kGcmTagBytes) return {};
    // Splits the sealed form: 20 bytes are 4 of ciphertext and 16 of tag. The tag has to be set
    // before the final call, which compares it.
    tag = input.substr(input.size() - kGcmTagBytes);
    input.remove_suffix(kGcmTagBytes);
    if (EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kGcmTagBytes, tag.data()) <= 0) return {};
  }

  // Padding adds at most one block: 16 bytes of plain text become 32 in CBC or ECB. The resize
  // below cuts off what was not used.
  std::string output(input.size() + kAesBlockBytes, '\0');
  int size = 0;
  int last = 0;
  // Empty input goes straight to the final call, which still writes a full block of padding when
  // encrypting in CBC or ECB.
  if (!input.empty() &&
      !EVP_CipherUpdate(context, WritableBytes(output), &size, Bytes(input), static_cast<int>(input.size()))) {
    return {};
  }
  // Wrong padding or a tag that does not match shows up only here. Returning nothing keeps the
  // text decrypted so far from reaching the caller.
  if (!EVP_CipherFinal_ex(context, WritableBytes(output) + size, &last)) return {};
  output.resize(size + last);
  if (sealed && encrypt) {
    if (EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kGcmTagBytes, tag.data()) <= 0) return {};
    output += tag;
  }
  return output;
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, kind, nullptr)) return {};
  return digest;
}

std::string Hmac(const EVP_MD* kind, std::string_view key, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  // HMAC takes a null key to mean the previous key, and an empty view may hold a null pointer, so
  // an empty key is passed as a pointer to an empty string.
  const char* key_bytes = key.empty() ? "" : key.data();
  if (!HMAC(kind, key_bytes, static_cast<int>(key.size()), Bytes(bytes), bytes.size(), WritableBytes(digest),
            nullptr)) {
    return {};
  }
  return digest;
}

}  // namespace

std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Aes("cbc", Direction::kEncrypt, plain, key, iv);
}

std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Aes("cbc", Direction::kDecrypt, cipher, key, iv);
}

std::optional<std::string> AesEcbEncrypt(std::string_view plain, std::string_view key) {
  return Aes("ecb", Direction::kEncrypt, plain, key, {});
}

std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key) {
  return Aes("ecb", Direction::kDecrypt, cipher, key, {});
}

std::optional<std::string> AesGcmEncrypt(std::string_view plain, std::string_view key, std::string_view nonce) {
  return Aes("gcm", Direction::kEncrypt, plain, key, nonce);
}

std::optional<std::string> AesGcmDecrypt(std::string_view sealed, std::string_view key, std::string_view nonce) {
  return Aes("gcm", Direction::kDecrypt, sealed, key, nonce);
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }
std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }
std::string HmacSha1(std::string_view key, std::string_view bytes) { return Hmac(EVP_sha1(), key, bytes); }
std::string HmacSha256(std::string_view key, std::string_view bytes) { return Hmac(EVP_sha256(), key, bytes); }

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  // Throws because the buffer still holds zeros on failure, which a caller could mistake for
  // random bytes.
  if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1) {
    throw std::runtime_error("The system has no source of secure random numbers");
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  // The byte is unsigned so that values from 0x80 up do not give negative indexes. 0xAF splits
  // into 10 and 15, giving "af".
  for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::optional<std::string> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (; !text.empty(); text.remove_prefix(2)) {
    unsigned char byte = 0;
    // from_chars stops at the first character that is no digit, so success alone is not enough:
    // "1g" parses as 1 but ends one character early. Upper-case digits are accepted.
    if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::string ToBase64(std::string_view bytes) {
  // Every three bytes, or part of three, take four characters, and the encoder adds a terminating
  // zero. Four bytes need 8 + 1; the returned length of 8 drops the zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // OpenSSL's decoder takes '=' anywhere and counts it as data.
  const std::size_t end = std::min(digits.find_first_not_of(kDigits), digits.size());
  const std::size_t padding = digits.size() - end;
  // With "QQ==", end is 2 and padding is 2, which passes. "A===" has too much padding, and "QQ=A"
  // has a digit after it.
  if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != digits.npos) return std::nullopt;
  std::string bytes(digits.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size())) < 0) return std::nullopt;
  // The decoder turns each group of four into three bytes, padding included, so "QQ==" yields
  // three bytes, of which one is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace platform
