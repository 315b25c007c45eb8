#pragma once

#include <cstdint>
#include <string>

// The agreement and the verified identity, in the preferences. Name and number are encrypted under the device key.
class AuthData {
 public:
  static bool IsAgreement();
  static void SaveAgreement(const std::string& status);

  // Also stores the agreement and starts analytics.
  static void SaveAuthentication(const std::string& name, const std::string& idNumber);
  // With an adult's placeholder identity, for a player whom someone else vouches for.
  static void SaveAuthentication();
  static bool IsAuthenticationSuc();
  static void SaveAuthenticationSuc();
  // Both are empty when nothing is stored, or when it was stored on another device.
  static std::string GetName();
  static std::string GetIDNumber();

  static void SavePi(const std::string& pi);
  static std::string GetPi();
  static bool IsGetCosUser();
  static void SaveGetCosUserState();

  // Without checking the number's format.
  static int CalculateAge();
  static std::int64_t GetServerTime();
};
