#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Packs the saves for the cloud, and puts a downloaded archive in their place.
class CosZipUtil {
 public:
  using Callback = std::function<void(bool ok)>;
  static constexpr std::uint64_t kLargestArchive = 1'024'000;

  // Does not call back before CosMgr::Init.
  static void ZipData(Callback onUnZipCallBack, bool isLog);
  // After a failure the saves are as they were.
  static void UnZipData(Callback onUnZipCallBack, bool moveData);
  static void TestZipFile(const std::string& zipPath, Callback CallBack);
  static void Logs(const std::string& message);
};
