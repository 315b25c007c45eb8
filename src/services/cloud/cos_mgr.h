#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "services/cloud/cos_transfers.h"
#include "services/cloud/cos_xml.h"

// The cloud save. Before Init an operation only logs a line, and none but HeadUser calls back.
class CosMgr : public QuorVia::Core::Singleton<CosMgr> {
 public:
  enum class CosProjectName { selvor, kavix, ormund, other };
  enum class CosRegionType { CN, EN };

  // Only the first call does anything.
  void Init(CosProjectName projectName, const std::string& dataPath, CosRegionType regionType);
  bool isInit() const { return cosArgsConfig.has_value(); }

  // These move the staged archives, which CosZipUtil packs and unpacks.
  void HeadData(const std::string& unionID, CosHeadRet::Callback headAction);
  void GetData(const std::string& unionID, CosRet::Callback getAction);
  void PutData(const std::string& unionID, CosRet::Callback putAction);
  void PutLogData(const std::string& unionID, CosRet::Callback putAction);

  // The account record of this device. No loading notice is shown for it.
  void PutUser();
  void GetUser(CosRet::Callback getAction);
  void HeadUser(CosHeadRet::Callback headAction);

  const CosXml& GetCosXml(const CosArgs& token);
  void AddTimerHideLoading();
  void RemoveHideLoading();

  std::optional<CosArgsConfig> cosArgsConfig;

 private:
  template <class Callback>
  void Run(void (*transfer)(const CosArgs&, Callback), CosArgs::Type type, const std::string& unionID,
           Callback callback);
  bool CheckInit() const;
  CosArgs UserArgs(bool inDefaultBucket) const;

  CosXmlConfig config_;
  std::shared_ptr<CosCredentials> credentials_ = std::make_shared<CosCredentials>();
  std::optional<CosXml> client_;
};
