#pragma once

#include <array>

#include "engine/core/io/resources.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Objects outside the scene, which get no callbacks: a model or an authored object to make copies of, or a scene that
/// is being read. As a resource it is a glTF file, or a JSON file that holds one object in the scene format.
class Template {
public:
    static constexpr std::array<std::string_view, 3> kExtensions{".json", ".glb", ".gltf"};
    static std::shared_ptr<Template> Decode(const ResourceFile& file);

    /// Reads the two glTF kinds. The host sets it, because a model is made of things that the scene knows nothing of.
    static inline std::shared_ptr<Template> (*modelImporter)(const ResourceFile& file) = nullptr;

    /// `parent` must belong to this template.
    SceneObject& Add(std::string name, Transform* parent = nullptr);
    SceneObject& AddCopy(const SceneObject& source, Transform* parent = nullptr);

    /// The first object that was added.
    SceneObject& Root() const { return *objects.front(); }
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

private:
    friend class World;

    using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

    SceneObject& CopyStructure(const SceneObject& source, Transform* parent, CloneMap& clones, ComponentPairs& pairs);

    std::vector<std::unique_ptr<SceneObject>> objects;
};

inline SceneObject& Instantiate(const Template& source, Transform* parent = nullptr) {
    return Instantiate(source.Root(), parent);
}

inline SceneObject& Instantiate(const Template& source, const Pose& pose, Transform* parent = nullptr) {
    return Instantiate(source.Root(), pose, parent);
}

}  // namespace Engine
