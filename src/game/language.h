#pragma once

// The values of the setting "Language". Any other value reads as English.
namespace language {

inline constexpr int kNotChosen = -1;
inline constexpr int kSimplifiedChinese = 1;
inline constexpr int kEnglish = 2;
inline constexpr int kJapanese = 6;
inline constexpr int kKorean = 7;
inline constexpr int kTraditionalChinese = 8;

// Picks the one of five translations that the code asks for.
template <class T>
constexpr const T& Choose(int code, const T& simplified, const T& english, const T& japanese, const T& korean,
                          const T& traditional) {
  switch (code) {
    case kSimplifiedChinese:
      return simplified;
    case kJapanese:
      return japanese;
    case kKorean:
      return korean;
    case kTraditionalChinese:
      return traditional;
    default:
      return english;
  }
}

}  // namespace language
