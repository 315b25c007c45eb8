/*
 * Holds the parts of the adapter base class that do more than forward a call: announcing a show,
 * checking ids and finding the config path. Shows send their event first and then go to the
 * bridge. Setup mistakes are reported to the person running the build through a native alert, and
 * the calling code gets an empty result.
 */
#include "ads/ad_base.h"

#include "core/type_name.h"
#include "platform/log.h"
#include "sdk/event_center.h"
#include "sdk/qsdk.h"
#include "sdk/tools.h"

namespace {

using Q_SDK::EventCenter;
using Q_SDK::EventCenterName;

void Alert(const std::string& message) { Q_SDK::Tools::ShowNativeAlert("警告", message, "确定"); }

}  // namespace

void AdBase::CheckID(ADTYPE adType, const std::vector<std::string>& ids) {
  // One alert covers the whole list, however many ids are empty; an empty list raises none.
  if (std::ranges::any_of(ids, &std::string::empty)) Alert("未配置 " + ToString(adType) + " 相关ID");
}

void AdBase::ShowInterstitialAd(ADTYPE adtype) {
  EventCenter::SendEvent(EventCenterName::PlayInterstitialName, ToString(adType));
  Bridge().ShowInterstitialAd(adtype);
}

void AdBase::ShowRewardAd(ADTYPE adtype) {
  EventCenter::SendEvent(EventCenterName::PlayVideoName, ToString(adType));
  Bridge().ShowRewardAd(adtype);
}

void AdBase::ShowFullScreenVideoAd() {
  // Full-screen videos are announced as interstitials, and under the adapter's own type because
  // this call takes none.
  EventCenter::SendEvent(EventCenterName::PlayInterstitialName, ToString(adType));
  Bridge().ShowFullScreenVideoAd();
}

bool AdBase::WarnIfTaken(ADTYPE adType, const AdDictionary& dictionary) {
  // Looks at the key alone, so a type stored with a null adapter also counts as taken.
  const bool taken = dictionary.contains(adType);
  if (taken) platform::LogWarning("== 已经创建过了:" + ToString(adType));
  return taken;
}

std::optional<std::string> AdBase::ConfigPath(const std::string& assetName, const std::type_info& type) {
  const std::string channel = QSDK::ChannelName();
  if (channel.empty()) {
    Alert("未发现" + ShortTypeName(type) + "配置 对应的渠道名称");
  } else if (channel == "IOS") {
    Alert("渠道选择错误,当前为安卓渠道,但是你选择的是IOS渠道配置");
  } else {
    // For channel "demo" and asset "x" this ends in "/demo/x", after "QSDK/" and the platform
    // name.
    return "QSDK/" + Q_SDK::Tools::GetPlatformName() + "/" + channel + "/" + assetName;
  }
  return std::nullopt;
}

void AdBase::AlertMissingConfig(const std::string& path) { Alert("没找到广告配置文件: Resources/" + path); }
