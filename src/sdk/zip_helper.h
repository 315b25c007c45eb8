#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Q_SDK {

// Packs and unpacks folders. The asynchronous forms work on a worker and call back on the main thread.
class ZipHelper {
 public:
  using UnZipCallback = std::function<void(bool ok, const std::string& message)>;
  using ZipCallback = std::function<void(bool ok)>;

  // Each operation carries its own paths and callback, so that two under way at once cannot take each other's.
  struct UnZipJob {
    std::string m_UnZipFile;
    std::string m_TargetDirectory;
    UnZipCallback m_CallBack;
    bool IsMainUnZip = true;  // on the caller's thread, which the callback then runs on
    std::string _filterFileName;
  };
  struct ZipJob {
    std::string m_ZipFile;      // the folder
    std::string m_ZipFilePath;  // the archive
    ZipCallback m_ZipCallBack;
  };

  // Only entries whose name contains `filter`. An entry that would land outside the folder fails the whole unzip.
  static void AsyncUnZip(const std::string& archive, const std::string& folder, UnZipCallback callback,
                         const std::string& filter = "");
  // At once, with the filter of the last AsyncUnZip.
  static void UnZip(const std::string& archive, const std::string& folder, const UnZipCallback& callback);
  // An empty `archive` stands for the folder's path with ".zip".
  static void AsyncZip(const std::string& folder, const std::string& archive, ZipCallback callback);

  // Start the work of one call on a worker.
  static void AsyncStart(UnZipJob job);
  static void AsyncZipStart(ZipJob job);

  static void Logs(std::string_view message);
};

}  // namespace Q_SDK
