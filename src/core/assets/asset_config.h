#pragma once

#include <map>
#include <string>
#include <string_view>

namespace QuorVia::Asset {

// Where bundles come from, and the table that maps a bundle's name to its file.
class AssetConfig {
 public:
  enum class AssetRequestEnum { Builtin, Remote, Webgl, Webgl_douyin, Webgl_weixin };
  struct ABConfig {
    std::string ABName;
    std::string Md5;       // may be empty
    std::string RealName;  // the file's name
  };

  static AssetConfig& Get();
  // Builds the table anew from the built-in text "abmd5". A malformed entry is skipped with a warning.
  static void Parse();
  // A name that is not in the table is entered as its own file name.
  static const ABConfig& GetAbConfig(const std::string& abName);
  // A progress line, shown only with ShowLog.
  static void Log(std::string_view message);

  AssetRequestEnum requestType = AssetRequestEnum::Builtin;
  std::string cdnUrl_AppRemote;
  bool ShowLog = false;
  bool IsWebGLEditorLocalRes = false;
  std::map<std::string, ABConfig> ABNameMap;
};

class AssetUtility {
 public:
  static constexpr std::string_view AssetBundlesFodlerName = "AssetBundles";

  static std::string GetPlatformName() { return "Linux"; }
  // The packaged file of a bundle; for the empty name, the folder of all of them.
  static std::string GetAbPath(const std::string& fileName);
  // Unix milliseconds.
  static double NowTime();
};

}  // namespace QuorVia::Asset
