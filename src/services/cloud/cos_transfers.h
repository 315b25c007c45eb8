/*
 * Declares the store's transfers and the results they report. A caller starts with GetData,
 * PutObject or Head, and the second method of each class continues once credentials are granted.
 * Results reach callbacks by reference, so IsSuc answers for the derived type too.
 */
#pragma once

#include <functional>
#include <string>

#include "services/cloud/cos_args.h"

class CosXml;

// Pass it by reference: a failed CosHeadRet may have the code 0.
struct CosRet {
  static constexpr int kNotFound = 404;
  using Callback = std::function<void(const CosRet&)>;

  CosRet() = default;
  CosRet(int resultCode, std::string message) : code(resultCode), msg(std::move(message)) {}
  virtual ~CosRet() = default;
  virtual bool IsSuc() const { return code == 0; }

  int code = 0;
  std::string msg;
};

// Tells an absent object from a failed query, which a plain code cannot do.
struct CosHeadRet : CosRet {
  enum class HeadRetType { HasData, NoData, Error };
  using Callback = std::function<void(const CosHeadRet&)>;

  CosHeadRet() = default;
  // Success comes only from the default constructor: any status but 404 passed here, even 200,
  // gives Error and code -1. The message is dropped.
  CosHeadRet(int status, int error, const std::string& /*message*/ = {})
      : CosRet(status == kNotFound ? 0 : -1, ""),
        statusCode(status),
        errorCode(error),
        _type(status == kNotFound ? HeadRetType::NoData : HeadRetType::Error) {}
  // The type is tested too because NoData also has code 0.
  bool IsSuc() const override { return code == 0 && _type == HeadRetType::HasData; }
  HeadRetType Type() const { return _type; }

  int statusCode = 0;
  int errorCode = 0;

 private:
  HeadRetType _type = HeadRetType::HasData;
};

// Each transfer fetches its credentials, then makes one request of the store.

class CosGetData {
 public:
  static void GetData(const CosArgs& args, CosRet::Callback getAction);
  static void GetData_Xml(const CosXml& client, const CosArgs& args, CosRet::Callback getAction);
};

class CosPutData {
 public:
  static void PutObject(const CosArgs& args, CosRet::Callback putAction);
  static void PutObject_Xml(const CosXml& client, const CosArgs& args, CosRet::Callback putAction);
};

class CosHeadData {
 public:
  static void Head(const CosArgs& args, CosHeadRet::Callback headAction);
  static void Head_Editor(const CosXml& client, const CosArgs& args, CosHeadRet::Callback headAction);
};
