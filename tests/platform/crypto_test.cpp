/*
 * Holds the ciphers, digests and encodings against known test vectors, then feeds them damaged or
 * ill-sized input. Refusal comes back as an empty result, so value() is used where success is
 * expected and EXPECT_FALSE where it is not.
 */
#include "platform/crypto.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::string Bytes(std::string_view hex) { return FromHex(hex).value(); }

TEST(Crypto, AesMatchesThePublishedVectors) {
  const std::string key = Bytes("2b7e151628aed2a6abf7158809cf4f3c");
  const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
  const std::string plain = Bytes("6bc1bee22e409f96e93d7e117393172a");
  const std::string cbc = AesCbcEncrypt(plain, key, iv).value();
  const std::string ecb = AesEcbEncrypt(plain, key).value();
  // The vector covers one 16-byte block; the whole output is checked by decrypting it below.
  EXPECT_EQ(ToHex(cbc.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(ToHex(ecb.substr(0, 16)), "3ad77bb40d7a3660a89ecaf32466ef97");
  EXPECT_EQ(AesCbcDecrypt(cbc, key, iv), plain);
  EXPECT_EQ(AesEcbDecrypt(ecb, key), plain);

  EXPECT_FALSE(AesCbcDecrypt(cbc.substr(1), key, iv));
  EXPECT_FALSE(AesCbcDecrypt("", key, iv));
  EXPECT_FALSE(AesCbcEncrypt(plain, "short", iv));
  EXPECT_FALSE(AesCbcEncrypt(plain, key, "short"));
}

TEST(Crypto, GcmNoticesTampering) {
  const std::string zeros(16, '\0');
  const std::string nonce(12, '\0');
  std::string sealed = AesGcmEncrypt(zeros, zeros, nonce).value();
  EXPECT_EQ(ToHex(sealed), "0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf");
  EXPECT_EQ(AesGcmDecrypt(sealed, zeros, nonce), zeros);
  // Bytes 0 to 15 are ciphertext and 16 to 31 the tag, so a single flipped bit here must make the
  // tag mismatch.
  sealed[3] ^= 1;
  EXPECT_FALSE(AesGcmDecrypt(sealed, zeros, nonce));
  EXPECT_FALSE(AesGcmDecrypt("short", zeros, nonce));
}

TEST(Crypto, WideRijndaelMatchesThePublishedVector) {
  const std::string key = Bytes("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
  const std::string plain = Bytes("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
  EXPECT_EQ(ToHex(Rijndael256CbcEncrypt(plain, key, std::string(32, '\0')).value()),
            "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
  // 33 bytes fill two 32-byte blocks only with 31 zeros of padding, which decryption leaves in
  // place: a caller must know the true length. The 32 bytes of plain double as the initial vector.
  const std::string cipher = Rijndael256CbcEncrypt(plain + "x", key, plain).value();
  EXPECT_EQ(Rijndael256CbcDecrypt(cipher, key, plain), plain + "x" + std::string(31, '\0'));
}

TEST(Crypto, Digests) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(Crypto, Base64AndHexAreStrict) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Blanks and line breaks are skipped even inside a group of four.
  EXPECT_EQ(FromBase64(" Zm\r\n8=\n"), "fo");
  // Missing padding, too much of it, data after it, and a foreign character.
  for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Z!8="}) EXPECT_FALSE(FromBase64(bad)) << bad;
  for (const char* bad : {"a", "0g", "-1"}) EXPECT_FALSE(FromHex(bad)) << bad;
}

}  // namespace
}  // namespace platform
