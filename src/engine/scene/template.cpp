/*
 * Builds and copies trees of objects that are not in play. `Decode` fills a template from JSON or
 * hands the file to the importer; `AddCopy` clones a tree in two steps, first the structure, then
 * the component fields.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene_reader.h"

namespace Engine {

std::shared_ptr<Template> Template::Decode(const ResourceFile& file) {
    if (file.extension != ".json") {
        return modelImporter ? modelImporter(file) : nullptr;
    }
    auto result = std::make_shared<Template>();
    const JsonValue json = JsonValue::Parse(file.bytes);
    SceneReader reader(*result);
    // A null parent makes this the first object added, which `Root` relies on. `json` has to live
    // until `Bind` returns, since the reader points into it.
    reader.ReadObject(json, nullptr);
    reader.Bind();
    return result;
}

SceneObject& Template::Add(std::string name, Transform* parent) {
    SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
    object.transform.Link(parent);
    return object;
}

SceneObject& Template::AddCopy(const SceneObject& source, Transform* parent) {
    CloneMap clones;
    ComponentPairs pairs;
    SceneObject& copy = CopyStructure(source, parent, clones, pairs);
    // Fields are copied once the whole tree exists. By then `clones` maps every original's id to
    // its copy's, even for objects that come later in the tree.
    for (const auto& [from, to] : pairs) {
        from->type->copy(*from, *to, clones);
    }
    return copy;
}

SceneObject& Template::CopyStructure(const SceneObject& source, Transform* parent, CloneMap& clones,
                                     ComponentPairs& pairs) {
    SceneObject& copy = Add(source.name, parent);
    copy.layer = source.layer;
    copy.activeSelf = source.activeSelf;
    copy.isStatic = source.isStatic;
    copy.transform.SetLocalPose(source.transform.LocalPose());
    copy.transform.SetLocalScale(source.transform.LocalScale());
    clones[source.Id()] = copy.Id();
    clones[source.transform.Id()] = copy.transform.Id();

    for (const auto& original : source.components) {
        Component& component = copy.AddComponent(*original->type);
        component.enabled = original->enabled;
        clones[original->Id()] = component.Id();
        pairs.emplace_back(original.get(), &component);
    }
    for (const Transform* child : source.transform.Children()) {
        CopyStructure(child->Owner(), &copy.transform, clones, pairs);
    }
    return copy;
}

}  // namespace Engine
