// OpenSSL has only the 128-bit block of Rijndael, so the 256-bit one is spelled out here.
#include <algorithm>
#include <array>
#include <bit>

#include "platform/crypto.h"

namespace platform {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr int kRounds = 14;
constexpr std::size_t kBlockBytes = kColumns * kRows;
// Columns by which each row is rotated. The 256-bit block uses 1, 3 and 4, where the 128-bit one
// uses 1, 2 and 3.
constexpr std::array kRowShifts = {0, 1, 3, 4};

using Byte = std::uint8_t;
using Block = std::array<Byte, kBlockBytes>;  // column by column
using RoundKeys = std::array<Block, kRounds + 1>;
using Box = std::array<Byte, 256>;

// Multiplies in the field of 256 elements by shifting and adding, where adding is XOR. A bit
// shifted out at the top is folded back with 0x1B, so 0x80 times 2 gives 0x1B.
constexpr Byte Multiply(Byte a, Byte b) {
  Byte product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    a = static_cast<Byte>((a << 1) ^ (a & 0x80 ? 0x1B : 0));
  }
  return product;
}

constexpr Box kSubstitution = [] {
  // 3 generates the field and 0xF6 is its inverse, so the two walk through every element and its inverse.
  Box box{0x63};
  Byte element = 1;
  Byte inverse = 1;
  do {
    // Element 1 has inverse 1, whose five rotations XOR to 0x1F, and with 0x63 that gives 0x7C.
    // Zero has no inverse and is never reached, so its entry comes from the initializer.
    box[element] = 0x63;
    for (int turn = 0; turn <= 4; ++turn) box[element] ^= std::rotl(inverse, turn);
    element = Multiply(element, 3);
    inverse = Multiply(inverse, 0xF6);
  } while (element != 1);
  return box;
}();

constexpr Box kInverseSubstitution = [] {
  Box box{};
  for (std::size_t i = 0; i < box.size(); ++i) box[kSubstitution[i]] = static_cast<Byte>(i);
  return box;
}();

Block ToBlock(std::string_view bytes) {
  Block block{};
  // Takes at most one block; a shorter rest is filled up with zeros.
  std::ranges::copy(bytes.substr(0, kBlockBytes), block.begin());
  return block;
}

Block Xor(Block a, const Block& b) {
  for (std::size_t i = 0; i < kBlockBytes; ++i) a[i] ^= b[i];
  return a;
}

// Derives 15 round keys, each from the one before. The key is as long as a block, so it serves as
// the first round key unchanged.
RoundKeys ExpandKey(std::string_view key) {
  RoundKeys keys{ToBlock(key)};
  Byte constant = 1;
  // The constant doubles in the field: 1 in round 1, 0x80 in round 8, then 0x1B in round 9.
  for (int round = 1; round <= kRounds; ++round, constant = Multiply(constant, 2)) {
    const Block& before = keys[round - 1];
    Block& next = keys[round];
    for (int row = 0; row < kRows; ++row) {
      // The first column uses the last column of the previous key, moved up by one row: rows 0 to
      // 3 read bytes 29, 30, 31 and 28.
      next[row] = before[row] ^ kSubstitution[before[kBlockBytes - kRows + (row + 1) % kRows]];
    }
    next[0] ^= constant;
    for (std::size_t i = kRows; i < kBlockBytes; ++i) {
      const Byte left = next[i - kRows];
      // Bytes 16 to 19, the middle column, are substituted once more, as the schedule for 256-bit
      // keys demands.
      next[i] = before[i] ^ (i / kRows == kColumns / 2 ? kSubstitution[left] : left);
    }
  }
  return keys;
}

Block SubstituteAndShift(const Block& block, const Box& box, int direction) {
  Block result{};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // Adding kColumns keeps the sum from going negative when direction is -1: in row 1, column 0
      // reads column 1 when encrypting and column 7 when decrypting.
      const int source = (column + kColumns + direction * kRowShifts[row]) % kColumns;
      result[column * kRows + row] = box[block[source * kRows + row]];
    }
  }
  return result;
}

Block MixColumns(const Block& block, const std::array<Byte, kRows>& factors) {
  Block result{};
  for (std::size_t i = 0; i < kBlockBytes; ++i) {
    // Stays within one column: byte 6 is made from bytes 6, 7, 4 and 5, in the order of the
    // factors.
    for (int k = 0; k < kRows; ++k) result[i] ^= Multiply(block[i / kRows * kRows + (i + k) % kRows], factors[k]);
  }
  return result;
}

Block Encrypt(Block block, const RoundKeys& keys) {
  for (int round = 0; round < kRounds; ++round) {
    block = SubstituteAndShift(Xor(block, keys[round]), kSubstitution, 1);
    if (round + 1 < kRounds) block = MixColumns(block, {2, 3, 1, 1});
  }
  return Xor(block, keys[kRounds]);
}

// Undoes Encrypt from the last round key to the first. The factors here invert 2, 3, 1, 1, and the
// round without mixing comes first. Substitution works byte by byte, so its order with the shift
// does not matter.
Block Decrypt(Block block, const RoundKeys& keys) {
  for (int round = kRounds; round > 0; --round) {
    block = Xor(block, keys[round]);
    if (round < kRounds) block = MixColumns(block, {14, 11, 13, 9});
    block = SubstituteAndShift(block, kInverseSubstitution, -1);
  }
  return Xor(block, keys[0]);
}

}  // namespace

std::optional<std::string> Rijndael256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  if (key.size() != kBlockBytes || iv.size() != kBlockBytes) return std::nullopt;
  const RoundKeys keys = ExpandKey(key);
  Block chain = ToBlock(iv);
  std::string cipher;
  // A short last block is padded with zeros, so 33 bytes become 64. Decryption leaves the padding
  // in, and the caller has to know the real length.
  for (std::size_t at = 0; at < plain.size(); at += kBlockBytes) {
    chain = Encrypt(Xor(ToBlock(plain.substr(at)), chain), keys);
    cipher.append(chain.begin(), chain.end());
  }
  return cipher;
}

std::optional<std::string> Rijndael256CbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  if (key.size() != kBlockBytes || iv.size() != kBlockBytes || cipher.size() % kBlockBytes != 0) return std::nullopt;
  const RoundKeys keys = ExpandKey(key);
  Block chain = ToBlock(iv);
  std::string plain;
  for (std::size_t at = 0; at < cipher.size(); at += kBlockBytes) {
    const Block block = ToBlock(cipher.substr(at));
    const Block clear = Xor(Decrypt(block, keys), chain);
    plain.append(clear.begin(), clear.end());
    // The next block is chained to this one's cipher bytes, not to its clear text.
    chain = block;
  }
  return plain;
}

}  // namespace platform
