/*
 * Keeps a single ordered table of entries by name; adding a name again replaces its entry, and an
 * unknown name gives null.
 */
#include "engine/scene/component_registry.h"

#include <map>

namespace Engine::ComponentRegistry {
namespace {

std::map<std::string, Entry, std::less<>> entries;

}  // namespace

void Add(std::string_view name, const Entry& entry) {
    entries.insert_or_assign(std::string(name), entry);
}

const Entry* Find(std::string_view name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace Engine::ComponentRegistry
