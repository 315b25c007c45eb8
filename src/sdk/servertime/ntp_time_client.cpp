#include "sdk/servertime/ntp_time_client.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "core/log.h"
#include "platform/host.h"
#include "platform/udp.h"
#include "sdk/delay_call_action.h"
#include "sdk/servertime/get_server_time.h"
#include "sdk/servertime/server_time_util.h"
#include "sdk/servertime/time_sources.h"
#include "sdk/tools.h"

namespace Q_SDK {
namespace {

constexpr size_t kPacketBytes = 48;
constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;
constexpr char kVersion3Client = 0x1B;
constexpr int kTimeoutMilliseconds = 4000;
constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
constexpr std::uint64_t kMilliseconds = 1000;
constexpr float kPauseBetweenPasses = 1;

std::uint64_t BigEndianWord(std::string_view packet, size_t at) {
  std::uint64_t word = 0;
  for (const char byte : packet.substr(at, sizeof(std::uint32_t))) word = word << 8 | static_cast<unsigned char>(byte);
  return word;
}

}  // namespace

std::int64_t NTPTimeClient::RequestNtp::ReadTime(std::string_view reply) {
  if (reply.size() < kPacketBytes) return -kSecondsFrom1900To1970;
  const std::uint64_t milliseconds = BigEndianWord(reply, kTransmitSecondsAt) * kMilliseconds +
                                     (BigEndianWord(reply, kTransmitFractionAt) * kMilliseconds >> 32);
  return std::llrint(static_cast<double>(milliseconds) / kMilliseconds) - kSecondsFrom1900To1970;
}

std::optional<std::int64_t> NTPTimeClient::RequestNtp::GetTime(const std::string& url, int port, std::string* error) {
  std::string request(kPacketBytes, '\0');
  request[0] = kVersion3Client;
  const std::optional<std::string> reply = platform::ExchangeDatagram(url, port, request, kTimeoutMilliseconds, error);
  if (!reply) return std::nullopt;
  return ReadTime(*reply);
}

void NTPTimeClient::RequestNtp::AsyncStart(const std::string& url, int port, engine::Action callBack) {
  platform::CurrentHost().dispatcher.RunDetached([=](const platform::Dispatcher::Mailbox& post) {
    std::string error;
    const std::optional<std::int64_t> time = GetTime(url, port, &error);
    post([=] {
      Log::i(time ? fmt::format("===NTPServer:[{}], NTPTime:[{}]", url, *time)
                  : fmt::format("====NTPServer:[{}], {}", url, error));
      if (time > 0) ServerTimeUtil::AddTime(url, *time);
      engine::Call(callBack);
    });
  });
}

void NTPTimeClient::GetTimeAsync() {
  if (GetServerTime::IsGetServerTime()) return;
  const TimeSources& sources = TimeSources::Get();
  const std::vector<std::string>& servers = Tools::IsChinese() ? sources.ntpUrl_cn : sources.ntpUrl_en;
  const auto pending = std::make_shared<size_t>(servers.size());
  for (const std::string& server : servers) {
    RequestNtp::AsyncStart(server, sources.ntpPort, [pending] {
      if (--*pending == 0 && !GetServerTime::IsGetServerTime()) {
        DelayCallAction::Instance()->DelayStart(kPauseBetweenPasses, GetTimeAsync);
      }
    });
  }
}

}  // namespace Q_SDK
