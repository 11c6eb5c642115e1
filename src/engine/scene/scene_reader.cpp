/*
 * Turns scene JSON into objects of the target template in two phases. `ReadObject` goes down the
 * tree, makes or finds the object of each entry and applies its members, but only queues the
 * fields of components. `Bind` then reads those fields, with `referrer` set to the owner of the
 * component at hand, because `Resolve` searches outward from it. Both phases share `lacksModel`:
 * once a template has failed to load, a path or reference that finds nothing is left out instead
 * of throwing.
 */
#include "engine/scene/scene_reader.h"

#include <fmt/core.h>

namespace Engine {
namespace {

std::string PathOf(const Transform& transform) {
    return transform.Parent() ? PathOf(*transform.Parent()) + "/" + transform.Name() : transform.Name();
}

// A null `object` stands for the top level. `ReadObject` calls itself outside this wrapper, so an
// error deep in the tree has its place named once, not again by each ancestor.
template <class Work>
void NameOnFailure(const Transform* object, std::string_view detail, Work&& work) {
    try {
        work();
    } catch (const JsonError& error) {
        const std::string place = object ? fmt::format("object \"{}\"", PathOf(*object)) : "top level";
        throw JsonError(fmt::format("{}: {}: {}", place, detail, error.what()));
    }
}

Component& ExistingComponent(const SceneObject& object, const ComponentRegistry::Entry& entry) {
    for (const auto& component : object.Components()) {
        // The exact dynamic type must match, so an entry for a base class does not find a derived
        // component. Of two with the same type, the first is edited.
        if (const Component& candidate = *component; typeid(candidate) == *entry.cppType) {
            return *component;
        }
    }
    throw JsonError("there is no such component to edit");
}

}  // namespace

void SceneReader::ReadObject(const JsonValue& json, Transform* parent) {
    SceneObject* object = nullptr;
    NameOnFailure(parent, "new object", [&] { object = MakeObject(json, parent); });
    // Null comes only from an "at" that finds nothing after a failed model. The entry's members
    // and children are skipped with it.
    if (!object) {
        return;
    }
    // File order matters: "layer" and "static" reach only the descendants that exist by then.
    // Before "children" they leave a new child free to differ; after it they overwrite what the
    // children set.
    for (const JsonValue& member : json.AsObject()) {
        if (member.Key() == "children" && member.Is(JsonValue::Kind::Array)) {
            for (const JsonValue& child : member.AsArray()) {
                ReadObject(child, &object->GetTransform());
            }
        } else {
            NameOnFailure(&object->GetTransform(), member.Key(), [&] { ReadProperty(member, *object); });
        }
    }
}

SceneObject* SceneReader::MakeObject(const JsonValue& json, Transform* parent) {
    SceneObject* object = nullptr;
    if (const JsonValue* path = json.Find("at")) {
        Transform* found = parent ? parent->Find(path->AsString()) : nullptr;
        if (!found && !lacksModel) {
            throw JsonError(fmt::format("there is nothing at \"{}\"", path->AsString()));
        }
        object = found ? &found->Owner() : nullptr;
    } else if (const JsonValue* source = json.Find("template")) {
        object = &CopyTemplate(source->AsString(), parent);
    } else {
        object = &target.Add({}, parent);
        object->SetStatic(parent && parent->Owner().IsStatic());
    }
    // The name is set before the other members are read, so that errors in them show it. An object
    // found by "at" is renamed too.
    if (const JsonValue* name = json.Find("name"); name && object) {
        object->SetName(name->AsString());
    }
    return object;
}

SceneObject& SceneReader::CopyTemplate(const std::string& path, Transform* parent) {
    const std::shared_ptr<Template> source = Resources::Load<Template>(path);
    // The flag stays set for the rest of this reader's life. An empty object named after the path
    // takes the model's place, so the entry's other members still have a target.
    lacksModel |= !source;
    SceneObject& copy = source ? target.AddCopy(source->Root(), parent) : target.Add(path, parent);
    if (parent && parent->Owner().IsStatic()) {
        copy.ForEachObject(Search::IncludeInactive, [](SceneObject& object) { object.SetStatic(true); });
    }
    return copy;
}

void SceneReader::ReadProperty(const JsonValue& member, SceneObject& object) {
    const auto read = [&](auto value) {
        Read(member, value);
        return value;
    };
    Transform& transform = object.GetTransform();
    const std::string& key = member.Key();
    if (key == "position") {
        transform.SetLocalPosition(read(Vector3{}));
    } else if (key == "rotation") {
        transform.SetLocalRotation(read(Quaternion{}));
    } else if (key == "scale") {
        transform.SetLocalScale(member.Is(JsonValue::Kind::Number) ? Vector3::Uniform(read(1.0f)) : read(kUnitScale));
    } else if (key == "active") {
        object.SetActive(member.AsBool());
    } else if (key == "layer") {
        object.ForEachObject(Search::IncludeInactive, [&](SceneObject& each) { each.SetLayer(read(0)); });
    } else if (key == "static") {
        object.ForEachObject(Search::IncludeInactive, [&](SceneObject& each) { each.SetStatic(member.AsBool()); });
    } else if (key == "components") {
        ReadComponents(member, object);
    } else if (key != "name" && key != "template" && key != "at" && key != "note") {
        // `MakeObject` has already used "name", "template" and "at", and "note" is ignored.
        // "children" gets here only when it is not an array.
        throw JsonError(key == "children" ? "expected an array" : "there is no such property");
    }
}

void SceneReader::ReadComponents(const JsonValue& list, SceneObject& object) {
    for (const JsonValue& json : list.AsArray()) {
        ReadComponent(json, object);
    }
}

void SceneReader::ReadComponent(const JsonValue& json, SceneObject& object) {
    const JsonValue* edited = json.Find("edit");
    const JsonValue* typeName = edited ? edited : json.Find("type");
    if (!typeName) {
        throw JsonError("a component needs a \"type\"");
    }
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeName->AsString());
    if (!entry) {
        throw JsonError(fmt::format("there is no component \"{}\"", typeName->AsString()));
    }
    // An object put in place of a failed model has no components to edit. An unknown type has
    // already thrown above, even in this case.
    if (edited && lacksModel && object.Components().empty()) {
        return;
    }
    Component& component = edited ? ExistingComponent(object, *entry) : object.AddComponent(*entry->type);
    if (const JsonValue* enabled = json.Find("enabled")) {
        component.SetEnabled(enabled->AsBool());
    }
    // Only pointers are queued, so the JSON and the component must both outlive the wait for
    // `Bind`.
    unread.push_back({entry, &json, typeName, &component});
}

void SceneReader::Bind() {
    // The member is emptied before the loop, so a second `Bind` does not read the same fields
    // again.
    for (const UnreadComponent& next : std::exchange(unread, {})) {
        referrer = &next.component->Owner();
        NameOnFailure(&referrer->GetTransform(), next.typeName->AsString(),
                      [&] { next.entry->read(*this, *next.json, *next.component, next.typeName->Key()); });
    }
}

Entity* SceneReader::Resolve(const std::string& reference, EntityTest accepts) {
    Transform* found = FindNearest(reference);
    if (found) {
        for (Entity* candidate : std::initializer_list<Entity*>{&found->Owner(), found}) {
            if (accepts(*candidate)) {
                return candidate;
            }
        }
        for (const auto& component : found->Owner().Components()) {
            if (accepts(*component)) {
                return component.get();
            }
        }
    }
    if (lacksModel) {
        return nullptr;
    }
    throw JsonError(fmt::format("\"{}\" {}", reference, found ? "has no component of that kind" : "names no object"));
}

// The search widens from the referring object to the whole file, so each of many slots finds its own "Socket".
Transform* SceneReader::FindNearest(const std::string& reference) const {
    // From Slot1, "Socket" is sought in Slot1 and below, then from its parent down, and so on.
    // After the root comes a null scope, which takes in the whole template.
    for (const Transform* scope = &referrer->GetTransform();; scope = scope->Parent()) {
        Transform* found = nullptr;
        for (const auto& object : target.Objects()) {
            Transform& start = object->GetTransform();
            Transform* match = !scope || start.IsUnder(scope) ? start.Match(reference) : nullptr;
            // Two matches in one round are an error, but a match in a nearer scope hides those
            // farther out.
            if (match && found) {
                throw JsonError(
                    fmt::format("\"{}\" could be \"{}\" or \"{}\"", reference, PathOf(*found), PathOf(*match)));
            }
            found = match ? match : found;
        }
        if (found || !scope) {
            return found;
        }
    }
}

}  // namespace Engine
