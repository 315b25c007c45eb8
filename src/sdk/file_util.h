#pragma once

#include "core/storage/file_util.h"

namespace Q_SDK {

// The SDK's file operations are the core library's.
using FileUtil = QuorVia::Core::FileUtil;

}  // namespace Q_SDK
