#pragma once

#include <string_view>

#include "engine/core/data/record.h"
#include "engine/scene/component.h"

/// The names by which scene files and models ask for components. One that only code adds needs no entry.
namespace Engine::ComponentRegistry {

struct Entry {
    const ComponentType* type;
    const std::type_info* cppType;
    void (*read)(RecordReader& reader, const JsonValue& json, Component& component, std::string_view exceptKey);
};

void Add(std::string_view name, const Entry& entry);

/// The classes of its handle and resource fields must be complete here. Adding a name again does no harm.
template <class T>
void Add(std::string_view name) {
    Add(name, {&kComponentType<T>, &typeid(T),
               [](RecordReader& reader, const JsonValue& json, Component& component, std::string_view exceptKey) {
                   reader.ReadFields(json, static_cast<T&>(component), {exceptKey, "enabled"});
               }});
}

const Entry* Find(std::string_view name);

}  // namespace Engine::ComponentRegistry
