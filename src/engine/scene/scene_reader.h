#pragma once

#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"

namespace Engine {

/// Builds objects from the scene format (see docs/architecture.md). Fields are read last, in `Bind`, so that a
/// reference may point anywhere in the file; the JSON must live until then. Mistakes throw a `JsonError` that names the
/// object.
class SceneReader final : RecordReader {
public:
    explicit SceneReader(Template& target) : RecordReader(Source::Authored), target(target) {}

    void ReadObject(const JsonValue& json, Transform* parent);

    /// `list` is an array of component entries.
    void ReadComponents(const JsonValue& list, SceneObject& object);

    void Bind();

private:
    struct UnreadComponent {
        const ComponentRegistry::Entry* entry;
        const JsonValue* json;
        const JsonValue* typeName;
        Component* component;
    };

    SceneObject* MakeObject(const JsonValue& json, Transform* parent);
    SceneObject& CopyTemplate(const std::string& path, Transform* parent);
    void ReadProperty(const JsonValue& member, SceneObject& object);
    void ReadComponent(const JsonValue& json, SceneObject& object);
    Entity* Resolve(const std::string& reference, EntityTest accepts) override;
    Transform* FindNearest(const std::string& reference) const;

    Template& target;
    std::vector<UnreadComponent> unread;
    const SceneObject* referrer = nullptr;

    /// A model that failed to load has been logged. What points into it is then left empty, and the game goes on.
    bool lacksModel = false;
};

}  // namespace Engine
