/*
 * A window whose buttons try the cloud save with one fixed user id. Awake initializes CosMgr;
 * after that an upload packs its archive through CosZipUtil before sending, and a download is
 * unpacked once it has arrived. Results come back later through the functions that Reporter makes.
 */
#include "services/cloud/cos_test_scene.h"

#include "core/log.h"
#include "core/storage/file_util.h"
#include "engine/scene/types.h"
#include "services/cloud/cos_mgr.h"
#include "services/cloud/cos_zip_util.h"
#include "services/service_window.h"

void CosTest::Describe(engine::Type<CosTest>& type) {
  type.Field("m_Result", &CosTest::m_Result);
  type.Handler("Btn_Head", &CosTest::Btn_Head);
  type.Handler("Btn_Put", &CosTest::Btn_Put);
  type.Handler("Btn_PutLog", &CosTest::Btn_PutLog);
  type.Handler("Btn_Get", &CosTest::Btn_Get);
  type.Handler("Btn_Test", &CosTest::Btn_Test);
  type.Handler("Btn_Google", &CosTest::Btn_Google);
  type.Handler("Btn_Apple", &CosTest::Btn_Apple);
  type.Handler("Btn_Close", &CosTest::Btn_Close);
}

void CosTest::Open() {
  if (!engine::FindComponent<CosTest>()) MakePrefab<CosTest>("CosTest", nullptr);
}

void CosTest::Awake() {
  // Has no effect if the game has called Init already; the buttons then work on the project and
  // region chosen there.
  CosMgr::Instance().Init(CosMgr::CosProjectName::selvor, QuorVia::Core::FileUtil::PersistentPath("quorvia"),
                          CosMgr::CosRegionType::CN);
}

void CosTest::Btn_Head() {
  CosMgr::Instance().HeadData(
      kUser, [report = Reporter()](const CosHeadRet& ret) { report(ret.IsSuc() ? "有云存档" : "没有云存档"); });
}

void CosTest::Put(bool isLog) {
  const auto sent = [report = Reporter()](const CosRet& ret) { report(ret.IsSuc() ? "存档上传成功" : "存档上传失败"); };
  // Nothing else stages an archive to send.
  const auto packed = [sent, isLog](bool ok) {
    // A failed packing is passed on as a result with code -1, so packing and upload share one way
    // of reporting.
    if (!ok) return sent(CosRet(-1, ""));
    (CosMgr::Instance().*(isLog ? &CosMgr::PutLogData : &CosMgr::PutData))(kUser, sent);
  };
  CosZipUtil::ZipData(packed, isLog);
}

void CosTest::Btn_Get() {
  CosMgr::Instance().GetData(kUser, [report = Reporter()](const CosRet& ret) {
    report(ret.IsSuc() ? "存档下载成功" : "存档下载失败");
    // Unpacking reports as well, so its result replaces the download's on the label.
    if (ret.IsSuc()) CosZipUtil::UnZipData([report](bool ok) { report(ok ? "成功" : "失败"); }, true);
  });
}

void CosTest::Btn_Close() { engine::Destroy(node()); }

std::function<void(const std::string&)> CosTest::Reporter() const {
  // Captures the label and not this, because an answer may arrive after Btn_Close has destroyed
  // the scene.
  return [label = m_Result](const std::string& result) {
    Log::i(result);
    if (label) label->SetText(result);
  };
}
