/*
 * Turns a runtime type's mangled name into readable text through the C++ ABI.
 */
#include "engine/core/data/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return readable ? readable.get() : type.name();
}

}  // namespace Engine
