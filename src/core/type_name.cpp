/*
 * Turns a type_info into readable text by demangling, with the raw name as fallback.
 */
#include "core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Arguments go first, as they may hold colons: A::B<C::D> becomes A::B, then B.
  name = name.substr(0, name.find('<'));
  return name.substr(name.rfind(':') + 1);
}
