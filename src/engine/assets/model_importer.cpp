/*
 * Builds a template from a model file in stages that share one table from node index to the
 * transform made for it. The constructor imports the materials and walks the scene's nodes,
 * creating objects and renderers. AddComponents then reads component data onto those objects, and
 * AddClips points animation tracks at them. Clips come after components because an Animator that
 * the components placed is reused.
 */
#include "engine/assets/model_importer.h"

#include <deque>

#include "engine/animation/animator.h"
#include "engine/assets/gltf_clips.h"
#include "engine/assets/gltf_file.h"
#include "engine/assets/gltf_materials.h"
#include "engine/assets/gltf_meshes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_reader.h"

namespace Engine {
namespace {

// Bounds the recursion of AddNode. Roots are at depth 0, so depth 128 still passes and 129 throws.
constexpr int kDeepestNode = 128;

Vector3 VectorAt(const std::vector<double>& numbers, std::size_t first, Vector3 fallback = {}) {
    const auto at = [&](std::size_t i) { return static_cast<float>(numbers[first + i]); };
    return numbers.size() >= first + 3 ? Vector3{at(0), at(1), at(2)} : fallback;
}

// The matrix is stored by columns: the axes start at 0, 4 and 8, and the position at 12. The
// mirror applies to the space the matrix takes as well as the one it gives, so the x axis is
// flipped once more, hence the extra minus for right.
void PlaceByMatrix(Transform& transform, const std::vector<double>& matrix) {
    const Vector3 right = -ToGameSpace(VectorAt(matrix, 0));
    const Vector3 up = ToGameSpace(VectorAt(matrix, 4));
    const Vector3 forward = ToGameSpace(VectorAt(matrix, 8));
    transform.SetLocalPose({ToGameSpace(VectorAt(matrix, 12)), Quaternion::LookRotation(forward, up)});
    // Lengths lose the sign of a mirroring matrix, so x takes it back. If the first column is (-2,
    // 0, 0) and the other two are those of the identity, right is (-2, 0, 0), the dot product is
    // -2, and so is the x scale.
    transform.SetLocalScale(
        {std::copysign(right.Length(), Dot(Cross(up, forward), right)), up.Length(), forward.Length()});
}

void Place(Transform& transform, const tinygltf::Node& node) {
    if (!node.matrix.empty()) {
        PlaceByMatrix(transform, node.matrix);
        return;
    }
    transform.SetLocalPosition(ToGameSpace(VectorAt(node.translation, 0)));
    // A scale along the axes is the same on both sides of the mirror, so it is not converted.
    transform.SetLocalScale(VectorAt(node.scale, 0, kUnitScale));
    if (node.rotation.size() == 4) {
        const Vector3 axis = VectorAt(node.rotation, 0);
        const Quaternion rotation{axis.x, axis.y, axis.z, static_cast<float>(node.rotation[3])};
        transform.SetLocalRotation(ToGameSpace(rotation).Normalized());
    }
}

/// Turns the nodes of one file into the objects of a template.
class ModelImport {
public:
    explicit ModelImport(const ResourceFile& resource)
        : file(resource), model(file.Model()), materials(ImportMaterials(file)), transforms(model.nodes.size()) {
        // An unset default scene is -1 and falls back to scene 0; a file with no scenes throws.
        const std::vector<int>& roots = Entry(model.scenes, std::max(model.defaultScene, 0), "scene").nodes;
        const std::string fileName = resource.path.substr(resource.path.rfind('/') + 1);
        Transform* parent = roots.size() == 1 ? nullptr : &result->Add(fileName).GetTransform();
        for (const int root : roots) {
            AddNode(root, parent, 0);
        }
    }

    void AddComponents() {
        SceneReader reader(*result);
        // A deque does not move its elements as it grows at the end, so the lists handed to the
        // reader stay where they are until Bind.
        std::deque<JsonValue> lists;
        for (std::size_t i = 0; i < transforms.size(); ++i) {
            try {
                std::optional<JsonValue> list = JsonExtra(model.nodes[i].extras_json_string, "components");
                if (list && transforms[i]) {
                    reader.ReadComponents(lists.emplace_back(std::move(*list)), transforms[i]->Owner());
                }
            } catch (const JsonError& error) {
                throw ModelError(fmt::format("object \"{}\": components: {}", model.nodes[i].name, error.what()));
            }
        }
        reader.Bind();
    }

    void AddClips() {
        for (AnimationClip& clip : ImportClips(file)) {
            // Asked for inside the loop, so a model without clips gains no Animator.
            Animator& animator = ModelAnimator();
            for (AnimationTrack& track : clip.tracks) {
                // The target arrives as a node index and leaves as an index into the animator's
                // targets. If node 7 is new to a list of two it gets 2, and later tracks on it get
                // 2 again.
                track.target = TargetIndex(animator, Entry(transforms, track.target, "node"));
            }
            animator.clips.push_back(std::make_shared<AnimationClip>(std::move(clip)));
        }
    }

    std::shared_ptr<Template> Result() const { return result; }

private:
    void AddNode(int index, Transform* parent, int depth) {
        const tinygltf::Node& node = Entry(model.nodes, index, "node");
        Handle<Transform>& transform = transforms[static_cast<std::size_t>(index)];
        // A filled slot means that the node was reached before, through a second parent or a
        // cycle. The slot is set before the children are visited, so a cycle is caught on its
        // first return.
        if (transform || depth > kDeepestNode) {
            throw ModelError(fmt::format("the nodes do not form a tree at \"{}\"", node.name));
        }
        SceneObject& object = result->Add(node.name, parent);
        transform = &object.GetTransform();
        Place(*transform, node);
        if (node.mesh >= 0) {
            AddRenderer(object, node);
        }
        for (const int child : node.children) {
            AddNode(child, transform.Get(), depth + 1);
        }
    }

    void AddRenderer(SceneObject& object, const tinygltf::Node& node) {
        const tinygltf::Mesh& source = Entry(model.meshes, node.mesh, "mesh");
        // Nodes with the same mesh share one import, made when the first of them is reached.
        std::shared_ptr<Mesh>& mesh = meshes[node.mesh];
        if (!mesh) {
            mesh = ImportMesh(file, node.mesh);
        }
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            renderer.materials.push_back(primitive.material < 0 ? Material::Lit()
                                                                : Entry(materials, primitive.material, "material"));
        }
        // Weights on the node replace those of the mesh.
        for (const double weight : node.weights.empty() ? source.weights : node.weights) {
            renderer.blendWeights.push_back(static_cast<float>(weight) * kFullBlendWeight);
        }
    }

    Animator& ModelAnimator() const {
        // Inactive objects are searched too; otherwise an Animator on one would be missed and a
        // second added.
        Animator* placed = result->Root().GetComponentInChildren<Animator>(Search::IncludeInactive);
        return placed ? *placed : result->Root().AddComponent<Animator>();
    }

    static int TargetIndex(Animator& animator, Handle<Transform> target) {
        const auto index = std::ranges::find(animator.targets, target) - animator.targets.begin();
        if (index == std::ssize(animator.targets)) {
            animator.targets.push_back(target);
        }
        return static_cast<int>(index);
    }

    // The order of these members matters: model refers into file, and materials and transforms are
    // initialised from the two.
    GltfFile file;
    const tinygltf::Model& model;
    std::vector<std::shared_ptr<Material>> materials;
    std::map<int, std::shared_ptr<Mesh>> meshes;

    // One for each node; empty for those outside the file's scene.
    std::vector<Handle<Transform>> transforms;
    std::shared_ptr<Template> result = std::make_shared<Template>();
};

}  // namespace

std::shared_ptr<Template> ImportModel(const ResourceFile& file) {
    ModelImport model(file);
    model.AddComponents();
    model.AddClips();
    return model.Result();
}

// The constructor alone runs here, so objects, meshes and materials are still made.
std::shared_ptr<Template> ImportBareModel(const ResourceFile& file) {
    return ModelImport(file).Result();
}

}  // namespace Engine
