// Q_SDK::Tools: digests, ciphers, random texts and colours.
#include <stdexcept>

#include "core/aes.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/text.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

constexpr float kFullChannel = 255;
constexpr int kLetters = 26;

// The names must stay in lower case, because GetColorHex lowers its input before it compares. The
// values go through the same parsing as a colour typed in digits.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},    {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"}, {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lime", "#00ff00"},    {"lightblue", "#add8e6"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},    {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},     {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

// Turns a missing result into a std::runtime_error, so that callers can work with the plain value.
// The failure text is built by the caller even when all goes well.
std::string OrThrow(std::optional<std::string> result, const std::string& failure) {
  if (!result) throw std::runtime_error(failure);
  return std::move(*result);
}

}  // namespace

// Empty text gives an empty string and a warning, not the digest of empty text.
std::string Tools::md5(std::string_view source) {
  if (!source.empty()) return AES::GetMD5HashFromString(source);
  Log::w("需要 MD5 的字符串为空");
  return {};
}

std::string Tools::md5file(const std::string& file) {
  std::string error;
  // The read is a statement of its own because `error` must be filled before the message below is
  // put together. An unreadable file throws, while an empty one is still hashed, as md5() and its
  // check for emptiness are not involved.
  std::optional<std::string> bytes = platform::ReadFile(file, &error);
  return AES::GetMD5HashFromString(OrThrow(std::move(bytes), "md5file() fail, error:" + error));
}

std::string Tools::Base64Encode(std::string_view message) { return platform::ToBase64(message); }

std::string Tools::Base64Decode(std::string_view message) {
  return OrThrow(platform::FromBase64(message), "the text is not Base64");
}

// No key means the SDK key, whereas a key given as empty text yields nullopt, as does empty text
// to encrypt. The cipher bytes come back as Base64, which AesDecrypt expects. The shared vector is
// used in CBC mode only, so both sides must name the same mode.
std::optional<std::string> Tools::AesEncrypt(std::string_view text, std::optional<std::string> key, CipherMode mode) {
  const CipherKeys& keys = CipherKeys::Get();
  if (!key) key = keys.sdk;
  if (text.empty() || key->empty()) return std::nullopt;
  return Base64Encode(OrThrow(
      mode == CipherMode::ECB ? platform::AesEcbEncrypt(text, *key) : platform::AesCbcEncrypt(text, *key, keys.vector),
      "the AES key is not 16, 24 or 32 bytes"));
}

// Only empty input gives nullopt. Text that is not Base64, or that fails to decrypt, throws
// instead, so callers have both outcomes to handle.
std::optional<std::string> Tools::AesDecrypt(std::string_view base64, std::optional<std::string> key, CipherMode mode) {
  if (base64.empty()) return std::nullopt;
  const CipherKeys& keys = CipherKeys::Get();
  if (!key) key = keys.sdk;
  const std::string bytes = Base64Decode(base64);
  return OrThrow(mode == CipherMode::ECB ? platform::AesEcbDecrypt(bytes, *key)
                                         : platform::AesCbcDecrypt(bytes, *key, keys.vector),
                 "the text does not decrypt under this key");
}

// A size of zero or less gives an empty string.
std::string Tools::RandomString(int size, bool lowerCase) {
  std::string letters;
  for (int i = 0; i < size; ++i) letters += static_cast<char>((lowerCase ? 'a' : 'A') + engine::RandomInt(0, kLetters));
  return letters;
}

// Takes a name from the table or '#' with 3, 4, 6 or 8 hex digits; anything else gives the clear
// colour.
engine::Color Tools::GetColorHex(std::string_view color) {
  const std::string lower = text::ToLower(color);
  for (const auto& [name, value] : kColorNames) {
    // `color` now views the constant table, not `lower`, so it stays valid for the parsing below.
    if (name == lower) color = value;
  }
  if (!color.starts_with('#')) return engine::Color::Clear();
  color.remove_prefix(1);

  std::string digits;
  // Short forms double each digit, and six digits get full alpha: "#f80" becomes "ff8800", then
  // "ff8800ff", which is 255, 136, 0, 255.
  for (const char digit : color) digits.append(color.size() <= 4 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  const std::string bytes = platform::FromHex(digits).value_or("");
  if (bytes.size() != 4) return engine::Color::Clear();
  // Without the cast, a byte such as ff would turn into -1 where char is signed.
  const auto channel = [&bytes](size_t index) { return static_cast<unsigned char>(bytes[index]); };
  return GetColor255(channel(0), channel(1), channel(2), channel(3));
}

// Maps 0 to 255 onto 0 to 1 without clamping, so 510 gives 2.
engine::Color Tools::GetColor255(int r, int g, int b, int a) {
  const auto channel = [](int value) { return static_cast<float>(value) / kFullChannel; };
  return {channel(r), channel(g), channel(b), channel(a)};
}

}  // namespace Q_SDK
