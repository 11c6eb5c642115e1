#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a type as the source writes it, for the log.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
