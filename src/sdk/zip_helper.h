#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Q_SDK {

// Packs and unpacks folders. The asynchronous forms work on a worker and call back on the main thread.
class ZipHelper {
 public:
  using UnZipCallback = std::function<void(bool ok, const std::string& message)>;

  // Only entries whose name contains `filter`. An entry that would land outside the folder fails the whole unzip.
  static void AsyncUnZip(const std::string& archive, const std::string& folder, UnZipCallback callback,
                         const std::string& filter = "");
  // At once, with the filter of the last AsyncUnZip.
  static void UnZip(const std::string& archive, const std::string& folder, const UnZipCallback& callback);
  // An empty `archive` stands for the folder's path with ".zip".
  static void AsyncZip(const std::string& folder, const std::string& archive, std::function<void(bool ok)> callback);

  static void Logs(std::string_view message);
};

}  // namespace Q_SDK
