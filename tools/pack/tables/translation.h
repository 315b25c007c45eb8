#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/records/chat_data.h"

namespace opencc {
class SimpleConverter;
}

namespace pack {

// A writer's mistake, to be reported at the line being read.
struct WritingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a text is shown on, which decides the colour of its highlights.
enum class Backdrop { kPaper, kDark };

// Turns "English | Chinese | Japanese | Korean" into the five columns of a row.
class Translations {
 public:
  Translations();
  ~Translations();

  // Takes the word out of the automatic conversion.
  void OverrideTraditional(const std::string& simplified, const std::string& traditional);
  // Throws WritingError.
  LanguageModel Parse(std::string_view written, Backdrop backdrop) const;

 private:
  std::string ToTraditional(std::string_view simplified) const;

  std::unique_ptr<opencc::SimpleConverter> converter_;
  std::map<std::string, std::string> overrides_;
};

}  // namespace pack
