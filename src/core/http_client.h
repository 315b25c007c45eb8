#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "platform/http.h"

namespace QuorVia::Core {

struct HttpRet {
  int code = 0;     // 0 when no answer came
  std::string msg;  // empty on success
  std::string url;
  std::optional<std::string> downloadHandler;  // the body, on success only
  std::shared_ptr<const platform::HttpCall> request;

  bool isOk() const;
  std::string text() const { return downloadHandler.value_or(""); }
};

struct WWWForm {
  std::vector<std::pair<std::string, std::string>> fields;

  void AddField(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
};

// One request on a scene object of its own, tried at most twice. The callback runs once, on a later frame.
// A caller's headers replace the default ones.
class HttpClient : public engine::Component {
 public:
  enum class ReqType { Get, Post, Put, Head };
  using Callback = std::function<void(const HttpRet&)>;
  using Headers = std::optional<platform::HttpHeaders>;

  static void Get(std::string url, Callback callback, const Headers& headers = {});
  static void Get(std::string url, int timeoutSeconds, Callback callback, const Headers& headers = {});
  static void Post(std::string url, std::string body, Callback callback, const Headers& headers = {});
  static void Post(std::string url, const WWWForm& form, Callback callback, const Headers& headers = {});
  static void Put(std::string url, std::string body, Callback callback, const Headers& headers = {});
  static void Head(std::string url, Callback callback, const Headers& headers = {});

  // Sends the request, in place of one that is under way.
  void Run();
  void Start() override { Run(); }

 private:
  static void Create(ReqType type, platform::HttpRequest request, Callback callback);
  engine::Routine Exchange();

  ReqType m_reqType = ReqType::Get;
  platform::HttpRequest request_;
  Callback m_callBack;
  int reRequest_ = 0;
};

// A routine that ends when the call has.
engine::Routine WaitFor(std::shared_ptr<const platform::HttpCall> call);

}  // namespace QuorVia::Core
