#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Q_SDK {

enum class ADTYPE : int {
  A_Auto = 0,  // Any network; also the key of the MAX adapter.
  A_OPPO,
  A_VIVO,
  A_GDT,
  A_M4399,
  A_TTAd,
  A_Admob,
  A_KelvoAd,
  A_VungleAd,
  A_DRELL,
  A_FaceBook,
  A_MTGAD,
  A_MorskAD,
  A_Config = 100,  // Chosen by the configured weights.
};

struct AdTypeName {
  ADTYPE type;
  std::string_view name;
};

inline constexpr std::array<AdTypeName, 14> kAdTypes{{
    {ADTYPE::A_Auto, "A_Auto"},
    {ADTYPE::A_OPPO, "A_OPPO"},
    {ADTYPE::A_VIVO, "A_VIVO"},
    {ADTYPE::A_GDT, "A_GDT"},
    {ADTYPE::A_M4399, "A_M4399"},
    {ADTYPE::A_TTAd, "A_TTAd"},
    {ADTYPE::A_Admob, "A_Admob"},
    {ADTYPE::A_KelvoAd, "A_KelvoAd"},
    {ADTYPE::A_VungleAd, "A_VungleAd"},
    {ADTYPE::A_DRELL, "A_DRELL"},
    {ADTYPE::A_FaceBook, "A_FaceBook"},
    {ADTYPE::A_MTGAD, "A_MTGAD"},
    {ADTYPE::A_MorskAD, "A_MorskAD"},
    {ADTYPE::A_Config, "A_Config"},
}};

std::string ToString(ADTYPE type);
std::optional<ADTYPE> ParseAdType(std::string_view name);

}  // namespace Q_SDK
