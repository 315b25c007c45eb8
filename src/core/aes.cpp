/*
 * Encrypts and decrypts texts, files and streams in three schemes: AES-CBC, a Rijndael keyed by
 * MD5 digests, and AES-GCM. Every AES-CBC path shapes its key text through KeyBytes and takes its
 * vector from CipherKeys at the time of use. Failures start as empty optionals or a failed status.
 * Some public methods let them pass on as std::runtime_error, while others turn them into a log
 * line, a false, an empty optional or an empty text.
 */
#include "core/aes.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/settings.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr int kKeyLength = 32;
constexpr size_t kNonceBytes = 12;
constexpr unsigned char kFirstHighByte = 0x80;

std::string Require(std::optional<std::string> result, const char* failure) {
  if (!result) throw std::runtime_error(failure);
  return std::move(*result);
}

struct Character {
  char32_t code;
  std::string_view bytes;

  int Utf16Units() const { return code > 0xFFFF ? 2 : 1; }
  bool IsCutByUnits() const { return (code >= 0x0800 && code <= 0x4E00) || (code >= 0xAC00 && code <= 0xD7A3); }
};

// Splits UTF-8 by the range of the lead byte. For E4 B8 80 the size is 3: E4 & 0F is 4, and two
// steps of six bits make 0x138, then 0x4E00. Malformed input is not rejected: a stray continuation
// byte counts as a character, and a sequence cut off by the text's end is kept short, so the bytes
// taken are removed, not the expected size.
std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    Character character{size == 1 ? lead : lead & (0x7FU >> size), text.substr(0, size)};
    for (const char byte : character.bytes.substr(1)) character.code = character.code << 6 | (byte & 0x3F);
    text.remove_prefix(character.bytes.size());
    characters.push_back(character);
  }
  return characters;
}

// The blanks are counted in UTF-16 units, not bytes: "abc" gets 29 and makes 32 bytes. A two-byte
// character fills only one unit, so a key that holds one comes out longer than 32 bytes.
std::string KeyBytes(std::string_view key) {
  std::string bytes = AES::GetSubString(key, kKeyLength, "");
  int units = 0;
  for (const Character& character : Characters(bytes)) units += character.Utf16Units();
  return bytes.append(static_cast<size_t>(std::max(0, kKeyLength - units)), ' ');
}

std::string EncryptBytes(std::string_view bytes, std::string_view key) {
  return Require(platform::AesCbcEncrypt(bytes, KeyBytes(key), CipherKeys::Get().vector),
                 "the AES key or vector has the wrong length");
}

std::optional<std::string> TryDecryptBytes(std::string_view bytes, std::string_view key) {
  return platform::AesCbcDecrypt(bytes, KeyBytes(key), CipherKeys::Get().vector);
}

std::string DecryptBytes(std::string_view bytes, std::string_view key) {
  return Require(TryDecryptBytes(bytes, key), "the data does not decrypt under this key");
}

std::string ReadAll(const std::string& path) {
  std::string error;
  // ReadFile has to finish before error.c_str() is taken; as two arguments of one call, their
  // order would be unspecified.
  std::optional<std::string> bytes = platform::ReadFile(path, &error);
  return Require(std::move(bytes), error.c_str());
}

void WriteAll(const std::string& path, std::string_view bytes) {
  if (const platform::Status status = platform::ReplaceFile(path, bytes); !status) {
    throw std::runtime_error(status.error);
  }
}

std::string ForwardSlashes(std::string text) {
  std::ranges::replace(text, '\\', '/');
  return text;
}

// Holds back all that is written, since the padding can only be made once the end is known. Key
// and vector are copied, but `file` is held by reference and must outlive this stream.
class EncryptingStream : public std::ostringstream {
 public:
  EncryptingStream(std::ostream& file, std::string_view key)
      : file_(file), key_(KeyBytes(key)), vector_(CipherKeys::Get().vector) {}

  // A destructor must not throw, so a failed encryption, as with an unusable key, shows only as
  // failbit on `file`, to be checked once this stream is gone.
  ~EncryptingStream() override {
    if (const std::optional<std::string> cipher = platform::AesCbcEncrypt(view(), key_, vector_)) {
      file_ << *cipher;
    } else {
      file_.setstate(std::ios::failbit);
    }
  }

 private:
  std::ostream& file_;
  std::string key_;
  std::string vector_;
};

}  // namespace

std::string AES::AES_Encrypt(std::string_view text, std::string_view key) {
  return platform::ToBase64(EncryptBytes(text, key));
}

std::string AES::AES_Encrypt(std::string_view text) { return AES_Encrypt(text, CipherKeys::Get().text); }

std::string AES::AES_Decrypt(std::string_view base64, std::string_view key) {
  std::string text = TryDecryptBytes(platform::FromBase64(base64).value_or(""), key).value_or("");
  std::erase(text, '\0');
  return text;
}

std::string AES::AES_Decrypt(std::string_view base64) { return AES_Decrypt(base64, CipherKeys::Get().text); }

// An empty optional never equals "", so a failure gives false here, while AES_Decrypt gives "" for
// both. A text of NULs alone is also false, though AES_Decrypt empties it.
bool AES::IsEncryptedEmptyText(std::string_view base64, std::string_view key) {
  return !base64.empty() && TryDecryptBytes(platform::FromBase64(base64).value_or(""), key) == "";
}

// The digest is used as its 32 hex characters, not as 16 bytes, and so fills the 256-bit key; the
// digest of that digest fills the 256-bit vector.
std::string AES::AES_PHPEncrypt(std::string_view bytes, std::string_view key) {
  const std::string digest = GetMD5HashFromString(key);
  return platform::ToBase64(
      Require(platform::Rijndael256CbcEncrypt(bytes, digest, GetMD5HashFromString(digest)), "Rijndael failed"));
}

std::optional<std::string> AES::AES_PHPDecrypt(std::string_view base64, std::string_view key) {
  const std::string digest = GetMD5HashFromString(key);
  std::optional<std::string> bytes = platform::FromBase64(base64);
  if (bytes) bytes = platform::Rijndael256CbcDecrypt(*bytes, digest, GetMD5HashFromString(digest));
  if (!bytes) return std::nullopt;
  // Zero padding records no length, so NULs that ended the original data are lost with it.
  return TrimEnd(*bytes);
}

std::unique_ptr<std::ostream> AES::AES_EncryptStrream(std::ostream& file, std::string_view key) {
  return std::make_unique<EncryptingStream>(file, key);
}

std::unique_ptr<std::istream> AES::AES_DecryptStream(std::istream& stream, std::string_view key) {
  std::ostringstream cipher;
  cipher << stream.rdbuf();
  return std::make_unique<std::istringstream>(DecryptBytes(cipher.view(), key));
}

bool AES::AES_EncryptFile(const std::string& input, const std::string& output) {
  try {
    WriteAll(output, EncryptBytes(ReadAll(input), CipherKeys::Get().file));
    return true;
  } catch (const std::runtime_error& error) {
    platform::LogInfo(std::string("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!") + error.what());
    return false;
  }
}

bool AES::AES_DecryptFile(const std::string& input, const std::string& output) {
  try {
    // Reading and decrypting finish before WriteAll starts, so a failure in either leaves the
    // output untouched.
    WriteAll(output, DecryptBytes(ReadAll(input), CipherKeys::Get().file));
    return true;
  } catch (const std::runtime_error& error) {
    platform::LogInfo("AES_DecryptFile error:" + ForwardSlashes(input + "," + output) + error.what());
    return false;
  }
}

std::optional<std::string> AES::AES_DecryptFile(const std::string& input) {
  try {
    return AES_DecryptByte(ReadAll(input));
  } catch (const std::runtime_error& error) {
    platform::LogInfo("!!!!" + ForwardSlashes(error.what()));
    return std::nullopt;
  }
}

std::string AES::AES_DecryptByte(std::string_view bytes) { return DecryptBytes(bytes, CipherKeys::Get().memory); }

std::string AES::GetMD5HashFromString(std::string_view text) { return platform::ToHex(platform::Md5(text)); }

std::string AES::TrimEnd(std::string_view bytes) {
  return std::string(bytes.substr(0, bytes.find_last_not_of('\0') + 1));
}

std::string AES::GetSubString(std::string_view text, int start, int length, std::string_view tail) {
  if (start < 0 || length <= 0) return {};
  const std::vector<Character> characters = Characters(text);
  if (std::ranges::any_of(characters, &Character::IsCutByUnits)) {
    std::string part;
    int position = 0;
    for (const Character& character : characters) {
      // A surrogate pair that crosses either end is left out whole. Two Hangul syllables and "ab",
      // cut from 0 to length 3, keep both syllables and the "a", which is 7 bytes.
      if (position >= start && position + character.Utf16Units() - start <= length) part += character.bytes;
      position += character.Utf16Units();
    }
    return part;
  }

  const std::string_view rest = text.substr(std::min(static_cast<size_t>(start), text.size()));
  const auto end = static_cast<size_t>(length);
  if (end >= rest.size()) return std::string(rest);
  // A high byte opens a pair or closes the one before it. Three two-byte characters cut at length
  // 3 end inside the second, so 4 bytes are kept and the tail follows.
  bool insidePair = false;
  for (const char byte : rest.substr(0, end)) {
    insidePair = static_cast<unsigned char>(byte) >= kFirstHighByte && !insidePair;
  }
  return std::string(rest.substr(0, end + (insidePair ? 1 : 0))).append(tail);
}

std::string AES::GetSubString(std::string_view text, int length, std::string_view tail) {
  return GetSubString(text, 0, length, tail);
}

namespace QuorVia::Core {

std::string AesGcm::Encrypt(std::string_view text, std::string_view hexKey) {
  // GCM loses its protection when a nonce repeats under one key, so each text gets its own, stored
  // in front for Decrypt. Five bytes of text make 12 + 5 + 16 = 33 bytes, or 44 Base64 characters.
  const std::string nonce = platform::SecureRandomBytes(kNonceBytes);
  return platform::ToBase64(nonce +
                            Require(platform::AesGcmEncrypt(text, platform::FromHex(hexKey).value_or(""), nonce),
                                    "the AES-GCM key is not 32, 48 or 64 hex digits"));
}

std::string AesGcm::Decrypt(std::string_view base64, std::string_view hexKey) {
  const std::string bytes = Require(platform::FromBase64(base64), "the AES-GCM text is not Base64");
  // Without this check substr would throw std::out_of_range, which is not a std::runtime_error.
  if (bytes.size() < kNonceBytes) throw std::runtime_error("the AES-GCM text is too short");
  return Require(platform::AesGcmDecrypt(bytes.substr(kNonceBytes), platform::FromHex(hexKey).value_or(""),
                                         bytes.substr(0, kNonceBytes)),
                 "the AES-GCM text was changed, or the key is wrong");
}

}  // namespace QuorVia::Core
