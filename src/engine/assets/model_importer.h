#pragma once

#include <memory>

namespace Engine {

class Template;
struct ResourceFile;

/// Reads a ".glb" or ".gltf" file into game space; this is what loading a model as a `Template` runs. Each node becomes
/// an object, with a renderer if it has a mesh and with the components listed in its custom property "components".
/// A single root node is the template's root, and several get a common one named after the file. Throws for a bad file.
std::shared_ptr<Template> ImportModel(const ResourceFile& file);

/// The same without component data and clips, for looking at a model that should do nothing.
std::shared_ptr<Template> ImportBareModel(const ResourceFile& file);

}  // namespace Engine
