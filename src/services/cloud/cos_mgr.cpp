/*
 * Front door of the cloud save: it fills in a CosArgs for each request and hands it to the
 * transfer classes. Init must run first, since the requests are built from cosArgsConfig.
 * Operations on a unionID go through Run, which ties the loading notice to a timer and to the
 * answer; the account operations build their request in UserArgs and show no notice. One client is
 * kept and serves all requests.
 */
#include "services/cloud/cos_mgr.h"

#include <array>

#include "core/storage/user_data.h"
#include "core/time_mgr.h"
#include "platform/log.h"
#include "sdk/tools.h"
#include "services/cloud/cos_token.h"
#include "services/service_settings.h"

using QuorVia::Core::TimeMgr;
using QuorVia::Core::UserData;

namespace {

constexpr float kLongestNoticeSeconds = 20;
// Indexed by CosProjectName, so the order must follow that enum. The name also begins the object
// keys outside "selvor" buckets, so renaming one would point away from existing saves.
constexpr std::array kProjectNames = {"selvor", "kavix", "ormund", "other"};

}  // namespace

void CosMgr::Init(CosProjectName projectName, const std::string& dataPath, CosRegionType regionType) {
  if (isInit()) return;
  const ServiceSettings& settings = ServiceSettings::Get();
  const auto choose = [&](const char* region, const std::string& bucket, const std::string& keyService) {
    cosArgsConfig = {region, bucket, keyService, kProjectNames.at(static_cast<size_t>(projectName)), dataPath};
    config_.region = region;
  };
  // The region is decided before the project: selvor with EN gets the Hong Kong bucket and key
  // service, but keeps its own project name.
  if (regionType == CosRegionType::EN) {
    choose(CosArgs::kHkRegion, settings.hkBucket, settings.hkKeyService);
  } else if (projectName == CosProjectName::selvor) {
    choose(CosArgs::kCnRegion, settings.selvorBucket, settings.selvorKeyService);
  } else {
    choose(CosArgs::kCnRegion, settings.defaultBucket, settings.defaultKeyService);
  }
}

// A template because a head request answers with CosHeadRet and the others with CosRet; the
// transfer's signature fixes which callback fits.
template <class Callback>
void CosMgr::Run(void (*transfer)(const CosArgs&, Callback), CosArgs::Type type, const std::string& unionID,
                 Callback callback) {
  if (!CheckInit()) return;
  CosArgs args(*cosArgsConfig, type);
  args.unionID = unionID;
  // Started before the transfer, so that even an immediate answer finds the timer to remove.
  AddTimerHideLoading();
  transfer(args, [callback = std::move(callback)](const auto& result) {
    // The notice goes before the callback runs, so a notice that the callback opens for a
    // follow-up request isn't closed by this one.
    Instance().RemoveHideLoading();
    engine::Call(callback, result);
  });
}

void CosMgr::HeadData(const std::string& unionID, CosHeadRet::Callback headAction) {
  Run(CosHeadData::Head, CosArgs::Type::Data, unionID, std::move(headAction));
}

void CosMgr::GetData(const std::string& unionID, CosRet::Callback getAction) {
  Run(CosGetData::GetData, CosArgs::Type::Data, unionID, std::move(getAction));
}

void CosMgr::PutData(const std::string& unionID, CosRet::Callback putAction) {
  Run(CosPutData::PutObject, CosArgs::Type::Data, unionID, std::move(putAction));
}

void CosMgr::PutLogData(const std::string& unionID, CosRet::Callback putAction) {
  Run(CosPutData::PutObject, CosArgs::Type::CrashLog, unionID, std::move(putAction));
}

void CosMgr::PutUser() {
  if (!CheckInit()) return;
  CosArgs args = UserArgs(true);
  args.updateFilePath = UserData::FilePath();
  CosPutData::PutObject(args, {});
}

void CosMgr::GetUser(CosRet::Callback getAction) {
  if (!CheckInit()) return;
  CosArgs args = UserArgs(true);
  platform::LogInfo("====TkID:" + args.unionID);
  const std::string file = UserData::FilePath();
  // Splits at the last slash: "/a/b/user.txt" becomes folder "/a/b" and name "user.txt", so the
  // download is aimed at UserData's own file.
  args.savePathDir = file.substr(0, file.rfind('/'));
  args.savedFileName = file.substr(file.rfind('/') + 1);
  CosGetData::GetData(args, std::move(getAction));
}

void CosMgr::HeadUser(CosHeadRet::Callback headAction) {
  if (!CheckInit()) return engine::Call(headAction, CosHeadRet(-1, -1));
  CosHeadData::Head(UserArgs(false), std::move(headAction));
}

// The credentials are overwritten in place because the client is built only once, around this same
// shared object. The third value joins both times: 0 and 1700000000 give "0;1700000000".
const CosXml& CosMgr::GetCosXml(const CosArgs& token) {
  *credentials_ = {token.secretid, token.secretkey,
                   std::to_string(token.start_time) + ";" + std::to_string(token.expire_time), token.token};
  if (!client_) client_.emplace(config_, credentials_);
  return *client_;
}

void CosMgr::AddTimerHideLoading() {
  // Takes the notice down after 20 seconds if no answer has come; the transfer itself isn't
  // cancelled. Object and method together identify the task, so RemoveHideLoading must name the
  // same pair.
  TimeMgr::Instance()->AddTask(kLongestNoticeSeconds, false, {this, &CosMgr::RemoveHideLoading});
}

void CosMgr::RemoveHideLoading() {
  CosTips::HideLoading();
  TimeMgr::Instance()->RemoveTask({this, &CosMgr::RemoveHideLoading});
}

bool CosMgr::CheckInit() const {
  if (!isInit()) platform::LogInfo("Cos 还未 初始化!");
  return isInit();
}

CosArgs CosMgr::UserArgs(bool inDefaultBucket) const {
  CosArgs args(*cosArgsConfig, CosArgs::Type::User);
  args.unionID = Q_SDK::Tools::GetTkID();
  args.showLoading = false;
  if (inDefaultBucket) {
    args.bucket = ServiceSettings::Get().defaultBucket;
    args.region = CosArgs::kCnRegion;
    // An empty url makes CosToken use the default key service, so bucket, region and key service
    // change together.
    args.url.clear();
  }
  return args;
}
