/*
 * Keeps the installed modules in one process-wide list, in order of registration, and finds them
 * by a linear search on their ids.
 */
#include "kit/facade/module_registry.h"

#include <algorithm>

namespace Tessaro::Lumeri::Integration::ModuleRegistry {
namespace {

std::vector<std::shared_ptr<ILumeriModule>> modules;

}  // namespace

void Register(std::shared_ptr<ILumeriModule> module) {
    std::erase_if(modules, [&](const auto& other) { return other->Id() == module->Id(); });
    modules.push_back(std::move(module));
}

// The pointer is borrowed: the registry's share of the module ends when it is replaced or the
// registry is reset.
ILumeriModule* Find(std::string_view id) {
    const auto found = std::ranges::find(modules, id, &ILumeriModule::Id);
    return found == modules.end() ? nullptr : found->get();
}

// The copy shares ownership, so its modules outlive a change to the registry.
std::vector<std::shared_ptr<ILumeriModule>> Installed() {
    return modules;
}

void Reset() {
    modules.clear();
}

}  // namespace Tessaro::Lumeri::Integration::ModuleRegistry
