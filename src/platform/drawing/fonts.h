#pragma once

#include <mutex>
#include <string>

using PangoContext = struct _PangoContext;

namespace platform {

// The game's typefaces, found without the user's font settings so that text is set the same on every machine.
// Pango is not thread-safe: hold this for as long as anything that came from it is in use.
class Fonts {
 public:
  Fonts();

  PangoContext* Context() const;
  // EB Garamond, then Noto Serif CJK in the language's variant.
  static std::string Families(const std::string& language);
  static std::string CjkFamily(const std::string& language);
  // Empty when the family is not installed.
  std::string FileOf(const std::string& family) const;

 private:
  std::unique_lock<std::recursive_mutex> lock_;
};

}  // namespace platform
