/*
 * Queries all configured NTP servers in parallel and repeats the pass while no time is agreed.
 * Each query blocks on a detached thread, then posts its result to the main thread, where it is
 * logged, given to ServerTimeUtil and counted off. When the last query of a pass has been counted
 * off, GetTimeAsync is scheduled again after a pause.
 */
#include "sdk/servertime/ntp_time_client.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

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
// The bits are 00 011 011: no leap warning, version 3, mode 3 for a client.
constexpr char kVersion3Client = 0x1B;
constexpr int kTimeoutMilliseconds = 4000;
constexpr std::int64_t kSecondsFrom1900To1970 = 2'208'988'800;
constexpr std::uint64_t kMilliseconds = 1000;
constexpr float kPauseBetweenPasses = 1;

// Copies the bytes because the offset need not be aligned for a 32-bit read. The result is widened
// to 64 bits so that the callers' multiplication by 1000 cannot overflow.
std::uint64_t BigEndianWord(std::string_view packet, size_t at) {
  std::uint32_t word = 0;
  std::memcpy(&word, packet.data() + at, sizeof word);
  return std::endian::native == std::endian::little ? NTPTimeClient::RequestNtp::swapEndian(word) : word;
}

}  // namespace

std::uint32_t NTPTimeClient::RequestNtp::swapEndian(std::uint32_t x) {
  // Reverses the four bytes: 0x11223344 becomes 0x44332211.
  return (x & 0xFFU) << 24 | (x & 0xFF00U) << 8 | (x >> 8 & 0xFF00U) | x >> 24;
}

std::int64_t NTPTimeClient::RequestNtp::ReadTime(std::string_view reply) {
  // Too short to hold a transmit time. The negative result fails the test for a positive time in
  // AsyncStart, so it is never added.
  if (reply.size() < kPacketBytes) return -kSecondsFrom1900To1970;
  // The fraction counts in units of 1/2^32 second, so 0x80000000 * 1000 >> 32 gives 500 ms. With
  // 3908988800 whole seconds the sum is 3908988800500 ms, which rounds to 3908988800 and, less the
  // 1900 offset, gives 1700000000.
  const std::uint64_t milliseconds = BigEndianWord(reply, kTransmitSecondsAt) * kMilliseconds +
                                     (BigEndianWord(reply, kTransmitFractionAt) * kMilliseconds >> 32);
  return std::llrint(static_cast<double>(milliseconds) / kMilliseconds) - kSecondsFrom1900To1970;
}

bool NTPTimeClient::RequestNtp::GetTime(const std::string& url) {
  std::string request(kPacketBytes, '\0');
  request[0] = kVersion3Client;
  const std::optional<std::string> reply = platform::ExchangeDatagram(url, port, request, kTimeoutMilliseconds, &error);
  if (!reply) {
    // AsyncStart picks its log line by whether `error` is empty, so a failure must always leave a
    // text there.
    if (error.empty()) error = "no reply";
    return false;
  }
  NTPTime = ReadTime(*reply);
  return true;
}

void NTPTimeClient::RequestNtp::RequestTime() { GetTime(ntpUrl); }

void NTPTimeClient::RequestNtp::AsyncStart(const std::string& url, int port, engine::Action callBack) {
  ntpUrl = url;
  this->port = port;
  this->callBack = std::move(callBack);
  // The thread works on its own copy and hands it back whole; the log and the table are the main thread's.
  platform::CurrentHost().dispatcher.RunDetached([query = *this](const platform::Dispatcher::Mailbox& post) mutable {
    query.RequestTime();
    post([query] {
      Log::i(query.error.empty() ? fmt::format("===NTPServer:[{}], NTPTime:[{}]", query.ntpUrl, query.NTPTime)
                                 : fmt::format("====NTPServer:[{}], {}", query.ntpUrl, query.error));
      // Runs before the callback, so the last query of a pass can bring about the agreement and
      // spare another pass.
      if (query.NTPTime > 0) ServerTimeUtil::AddTime(query.ntpUrl, query.NTPTime);
      engine::Call(query.callBack);
    });
  });
}

void NTPTimeClient::GetTimeAsync() {
  // A pass scheduled earlier may find that the time has been agreed during the pause.
  if (GetServerTime::IsGetServerTime()) return;
  const TimeSources& sources = TimeSources::Get();
  const std::vector<std::string>& servers = Tools::IsChinese() ? sources.ntpUrl_cn : sources.ntpUrl_en;
  // One counter shared by the callbacks of this pass. It needs no lock, since they all run on the
  // main thread. With an empty server list no callback exists, so no further pass is scheduled.
  const auto pending = std::make_shared<size_t>(servers.size());
  for (const std::string& server : servers) {
    RequestNtp().AsyncStart(server, sources.ntpPort, [pending] {
      if (--*pending == 0 && !GetServerTime::IsGetServerTime()) {
        DelayCallAction::Instance()->DelayStart(kPauseBetweenPasses, GetTimeAsync);
      }
    });
  }
}

}  // namespace Q_SDK
