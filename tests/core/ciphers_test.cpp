/*
 * Checks the AES helpers by comparing one form with another or by reading a result back, and GCM
 * by changing what it sealed. The text, stream and byte forms have to agree on the ciphertext.
 * Failure looks different in each form: an empty text, a false return, an empty optional or an
 * exception.
 */
#include <sstream>

#include "core/aes.h"
#include "core/settings.h"
#include "platform/crypto.h"
#include "support/core_fixture.h"

namespace {

using Ciphers = CoreFixture;
using QuorVia::Core::AesGcm;

TEST_F(Ciphers, KeyTextsArePaddedWithBlanksOrCutTo32Bytes) {
  const std::string long_key(32, 'k');
  // "merrow" has 6 bytes, so 26 blanks fill it up to 32.
  EXPECT_EQ(AES::AES_Encrypt("tide", "merrow"), AES::AES_Encrypt("tide", "merrow" + std::string(26, ' ')));
  EXPECT_EQ(AES::AES_Encrypt("tide", long_key + "more"), AES::AES_Encrypt("tide", long_key));
  EXPECT_EQ(AES::AES_Decrypt(AES::AES_Encrypt("tide", "merrow"), "harbour"), "");
  // The text form loses the zero byte, so binary data has to be read back through another form.
  EXPECT_EQ(AES::AES_Decrypt(AES::AES_Encrypt(std::string("a\0b", 3))), "ab");
  EXPECT_THROW(AES::AES_Encrypt("tide", "灯塔"), std::runtime_error);
}

TEST_F(Ciphers, GetSubStringKeepsCharactersWhole) {
  EXPECT_EQ(AES::GetSubString("abcdef", 4, ".."), "abcd..");
  EXPECT_EQ(AES::GetSubString("abc", 4, ".."), "abc");
  EXPECT_EQ(AES::GetSubString("abcdef", 2, 2, "."), "cd.");
  EXPECT_EQ(AES::GetSubString("abc", 3, 1, "."), "");
  // The limit counts characters, not bytes: "aé" is two characters in three bytes.
  EXPECT_EQ(AES::GetSubString("aéé", 2, "."), "aé.");
  EXPECT_EQ(AES::GetSubString("aあいう", 1, 2, "."), "あい");
}

TEST_F(Ciphers, StreamsFilesAndTheWideBlockFormReadBack) {
  std::stringstream file;
  *AES::AES_EncryptStrream(file, "merrow") << "tide " << 42;
  // The stream writes raw bytes while AES_Encrypt returns base64, hence the conversion.
  EXPECT_EQ(platform::ToBase64(file.str()), AES::AES_Encrypt("tide 42", "merrow"));
  std::string line;
  std::getline(*AES::AES_DecryptStream(file, "merrow"), line);
  EXPECT_EQ(line, "tide 42");

  // The length is passed because a plain literal would end at its leading zero.
  const std::string bytes("\0ledger\xFF", 8);
  platform::ReplaceFile(root / "plain", bytes);
  ASSERT_TRUE(AES::AES_EncryptFile(root / "plain", root / "sealed"));
  ASSERT_TRUE(AES::AES_DecryptFile(root / "sealed", root / "new/opened"));
  EXPECT_EQ(platform::ReadFile(root / "new/opened"), bytes);
  EXPECT_FALSE(AES::AES_DecryptFile(root / "plain", root / "other"));
  EXPECT_FALSE(AES::AES_DecryptFile(root / "missing"));
  EXPECT_EQ(AES::AES_DecryptByte(*platform::FromBase64(AES::AES_Encrypt(bytes, CipherKeys::Get().memory))), bytes);

  EXPECT_EQ(AES::AES_PHPDecrypt(AES::AES_PHPEncrypt(bytes, "k"), "k"), bytes);
  EXPECT_EQ(AES::AES_PHPDecrypt("AAAA", "k"), std::nullopt);
}

TEST_F(Ciphers, GcmUsesAFreshNonceAndNoticesChanges) {
  const std::string key(32, 'a');
  const std::string sealed = AesGcm::Encrypt("证据", key);
  EXPECT_NE(sealed, AesGcm::Encrypt("证据", key));
  EXPECT_EQ(AesGcm::Decrypt(sealed, key), "证据");

  std::string bytes = *platform::FromBase64(sealed);
  // Two characters of three UTF-8 bytes each, plus GCM's 12-byte nonce and 16-byte tag.
  EXPECT_EQ(bytes.size(), 6U + 28U);
  bytes[13] ^= 1;
  EXPECT_THROW(AesGcm::Decrypt(platform::ToBase64(bytes), key), std::runtime_error);
  EXPECT_THROW(AesGcm::Decrypt(sealed, std::string(32, 'b')), std::runtime_error);
  EXPECT_THROW(AesGcm::Decrypt("AAAA", key), std::runtime_error);
}

}  // namespace
