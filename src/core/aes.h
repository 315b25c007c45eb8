#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// AES-256-CBC with PKCS7 padding, the vector of CipherKeys, and a key text cut or padded with blanks to 32 bytes.
// Bytes travel in std::string.
class AES {
 public:
  // Base64. Throws std::runtime_error when the key text or the vector is unusable.
  static std::string AES_Encrypt(std::string_view text, std::string_view key);
  static std::string AES_Encrypt(std::string_view text);
  // The empty text on any failure. NUL characters are dropped.
  static std::string AES_Decrypt(std::string_view base64, std::string_view key);
  static std::string AES_Decrypt(std::string_view base64);
  // Tells a true empty text from a failure.
  static bool IsEncryptedEmptyText(std::string_view base64, std::string_view key);

  // Rijndael with 256-bit blocks and zero padding; key and vector come from the key text's MD5.
  static std::string AES_PHPEncrypt(std::string_view bytes, std::string_view key);
  static std::optional<std::string> AES_PHPDecrypt(std::string_view base64, std::string_view key);

  // What is written reaches `file`, encrypted, when the returned stream is destroyed.
  static std::unique_ptr<std::ostream> AES_EncryptStrream(std::ostream& file, std::string_view key);
  // Throws std::runtime_error when what is left in `stream` does not decrypt.
  static std::unique_ptr<std::istream> AES_DecryptStream(std::istream& stream, std::string_view key);

  static bool AES_EncryptFile(const std::string& input, const std::string& output);
  static bool AES_DecryptFile(const std::string& input, const std::string& output);
  // These two use another key than the pair above. The second throws std::runtime_error on a failure.
  static std::optional<std::string> AES_DecryptFile(const std::string& input);
  static std::string AES_DecryptByte(std::string_view bytes);

  static std::string GetMD5HashFromString(std::string_view text);
  static std::string TrimEnd(std::string_view bytes);
  // Cuts to `length` bytes, or one more to keep a two-byte character whole, and appends `tail` when it cut. A text with
  // a character from U+0800 to U+4E00 or a Hangul syllable is cut by UTF-16 units instead, without the tail.
  static std::string GetSubString(std::string_view text, int start, int length, std::string_view tail);
  static std::string GetSubString(std::string_view text, int length, std::string_view tail);
};

namespace QuorVia::Core {

// Base64 of a fresh 12-byte nonce, the ciphertext and the 16-byte tag. Both throw std::runtime_error on a failure.
class AesGcm {
 public:
  static std::string Encrypt(std::string_view text, std::string_view hexKey);
  static std::string Decrypt(std::string_view base64, std::string_view hexKey);
};

}  // namespace QuorVia::Core
