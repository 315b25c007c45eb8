#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A text with its tags taken out. A tag that is never closed holds to the end; a stray closing tag is dropped.
struct MarkedText {
  struct Span {
    enum class Kind { kBold, kItalic, kColor, kSize };

    Kind kind;
    std::uint32_t value = 0;  // 0xRRGGBBAA, or a size
    std::size_t begin = 0;    // bytes of `plain`
    std::size_t end = std::string::npos;
  };

  explicit MarkedText(std::string_view markup);

  std::string plain;        // valid UTF-8
  std::vector<Span> spans;  // in the order they open, so that a later one overrules an earlier
};

}  // namespace platform
