#pragma once

#include <string>
#include <typeinfo>

// "QuorVia::Core::TimeMgr"
std::string FullTypeName(const std::type_info& type);
// "TimeMgr"
std::string ShortTypeName(const std::type_info& type);
