/*
 * Loads a glTF model through tinygltf and hands out its numbers and images in plain form. The
 * constructor checks the JSON, then lets the parser fill `model`, which the readers only look
 * things up in. An accessor goes through `Locate`, which uses `ViewBytes` to prove that its
 * elements lie inside the buffer, and the resulting `Elements` decodes them one by one. Data that
 * fails a check raises `ModelError`.
 */
#include "engine/assets/gltf_file.h"

#include <cstring>

#include "engine/core/io/resources.h"

namespace Engine {
namespace {

// About 4.2 million. An accessor without a buffer view has no bytes to hold its count against, so
// this alone limits what it can make `ReadVectors` allocate.
constexpr std::size_t kMostElements = 1 << 22;
// A binary file opens with a header of 12 bytes. The length of the JSON chunk follows at 12, its
// type at 16 and its text at 20.
constexpr std::size_t kJsonChunkLengthAt = 12;
constexpr std::size_t kJsonChunkAt = 20;
constexpr std::size_t kChunkHeaderSize = 8;

template <class T>
T Unaligned(const char* bytes) {
    T value;
    // The bytes can start at any address, so they are copied; reading through a cast pointer would
    // need them aligned.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class T>
double Integer(const char* bytes, bool normalized) {
    const double value = Unaligned<T>(bytes);
    // Signed types reach one step further down than up: -128 / 127 is about -1.008, which is
    // raised to -1, while 127 gives exactly 1.
    return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double Component(const char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return Integer<std::int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Integer<std::uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return Integer<std::int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Integer<std::uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Integer<std::uint32_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Unaligned<float>(bytes);
        default:
            throw ModelError(fmt::format("{} is not a type of component", type));
    }
}

int Width(const tinygltf::Accessor& accessor) {
    const int width = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type));
    // Four parts are all that a `Vector4` can hold, so 3 by 3 and 4 by 4 matrices are refused. An
    // unknown type has a negative width and fails as well.
    if (width < 1 || width > 4 || accessor.count > kMostElements) {
        throw ModelError("an accessor has an unusable type or size");
    }
    return width;
}

std::string_view JsonChunk(std::string_view bytes) {
    // The size is tested first because the length field is read from these 20 bytes, and because
    // the subtraction below would otherwise wrap round.
    if (bytes.size() < kJsonChunkAt || !bytes.starts_with("glTF")) {
        throw ModelError("it is not a binary glTF file");
    }
    const auto length = Unaligned<std::uint32_t>(bytes.data() + kJsonChunkLengthAt);
    if (length > bytes.size() - kJsonChunkAt) {
        throw ModelError("it is cut short");
    }
    return bytes.substr(kJsonChunkAt, length);
}

// The parser joins a name to the model's folder, and also tries "./". Only the first is a resource path.
tinygltf::FsCallbacks AssetFolderOnly() {
    const auto exists = [](const std::string& path, void*) { return !path.starts_with("./"); };
    const auto expand = [](const std::string& path, void*) { return path; };
    const auto read = [](std::vector<unsigned char>* out, std::string*, const std::string& path, void*) {
        const std::optional<std::string> bytes = Resources::ReadFile(path);
        if (bytes) {
            out->assign(bytes->begin(), bytes->end());
        }
        // False tells the parser that the file could not be read, and loading then fails with its
        // message.
        return bytes.has_value();
    };
    return {exists, expand, read, nullptr, nullptr};
}

// The bytes of an image in a buffer view come unchecked, so those are left for `ReadImage` to find.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    if (image->bufferView < 0) {
        image->image.assign(bytes, bytes + size);
    }
    // Reports success without decoding, so the parser carries on and the picture stays in its file
    // format.
    return true;
}

std::string FolderOf(const std::string& path) {
    // The folder of "a/b/c" is "a/b", and a path without a slash has an empty one.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

/// A run of elements that is known to lie inside its buffer.
class GltfFile::Elements {
public:
    const char* first;
    // Bytes from the start of one element to the start of the next, which is more than the
    // element's own size when data is interleaved.
    std::size_t stride;
    std::size_t componentSize;
    int componentType;
    int width;

    std::uint32_t Index(std::size_t element) const {
        return static_cast<std::uint32_t>(TruncateToInt(Component(first + element * stride, componentType, false)));
    }

    Vector4 Vector(std::size_t element, bool normalized) const {
        // Parts that the element lacks keep these values: a pair (5, 6) comes out as (5, 6, 0, 1).
        float parts[] = {0, 0, 0, 1};
        for (int i = 0; i < width; ++i) {
            const char* bytes = first + element * stride + static_cast<std::size_t>(i) * componentSize;
            parts[i] = static_cast<float>(Component(bytes, componentType, normalized));
            // Stored floats can be infinite or not a number. Stopping them here keeps them out of
            // everything computed from the model.
            if (!std::isfinite(parts[i])) {
                throw ModelError("a number is not finite");
            }
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
};

std::optional<JsonValue> JsonExtra(const std::string& extras, std::string_view key) {
    if (!extras.starts_with('{')) {
        return std::nullopt;
    }
    const JsonValue all = JsonValue::Parse(extras);
    const JsonValue* extra = all.Find(key);
    if (!extra) {
        return std::nullopt;
    }
    // A string is taken to be JSON text itself and parsed once more, so a value of "[1, 2]" comes
    // back as an array. Other kinds are returned as they are.
    return extra->Is(JsonValue::Kind::String) ? JsonValue::Parse(extra->AsString()) : *extra;
}

GltfFile::GltfFile(const ResourceFile& file) : name(file.path + file.extension) {
    const bool binary = file.extension == ".glb";

    // Our own reader refuses nesting without end, on which the parser would overflow the stack.
    JsonValue::Parse(binary ? JsonChunk(file.bytes) : file.bytes);

    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(AssetFolderOnly());
    parser.SetImageLoader(KeepEncoded, nullptr);
    // Keeps the extras as JSON text, which is the form that `JsonExtra` takes.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);

    // The parser leaves the last chunk's header out when it checks that chunk's length, and may read so much further.
    const std::string bytes = file.bytes + std::string(kChunkHeaderSize, '\0');
    // The size without the padding, so that the added zeros do not count as part of the file.
    const auto size = static_cast<unsigned>(file.bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The parser puts this folder before the names of outside files, which makes them resource
    // paths for `AssetFolderOnly`.
    const std::string folder = FolderOf(file.path);
    std::string error;
    std::string warning;
    if (binary ? !parser.LoadBinaryFromMemory(&model, &error, &warning, data, size, folder)
               : !parser.LoadASCIIFromString(&model, &error, &warning, bytes.data(), size, folder)) {
        // The parser can report several errors, one to a line, and the first is enough.
        throw ModelError(error.substr(0, error.find('\n')));
    }
}

std::vector<Vector4> GltfFile::ReadVectors(int accessor) const {
    const tinygltf::Accessor& source = Entry(model.accessors, accessor, "accessor");
    // Must come before the allocation below, as it also caps the count.
    const int width = Width(source);
    std::vector<Vector4> values(source.count);
    // An accessor may have no buffer view. Its elements then keep their initial value, except
    // where the sparse part replaces them.
    if (source.bufferView >= 0) {
        const Elements elements =
            Locate(source.bufferView, source.byteOffset, source.count, source.componentType, width);
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = elements.Vector(i, source.normalized);
        }
    }
    if (source.sparse.isSparse) {
        ApplySparse(source, width, values);
    }
    return values;
}

std::vector<std::uint32_t> GltfFile::ReadIndices(int accessor) const {
    const tinygltf::Accessor& source = Entry(model.accessors, accessor, "accessor");
    const Elements elements =
        Locate(source.bufferView, source.byteOffset, source.count, source.componentType, Width(source));
    std::vector<std::uint32_t> indices(source.count);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = elements.Index(i);
    }
    return indices;
}

std::string GltfFile::ReadImage(int image) const {
    const tinygltf::Image& source = Entry(model.images, image, "image");
    // An image comes either from a buffer view, whose range is checked on the way, or from the
    // copy that `KeepEncoded` made. Both are still encoded.
    return source.bufferView >= 0 ? std::string(ViewBytes(source.bufferView))
                                  : std::string(source.image.begin(), source.image.end());
}

std::string_view GltfFile::ViewBytes(int view) const {
    const tinygltf::BufferView& source = Entry(model.bufferViews, view, "buffer view");
    const std::vector<unsigned char>& buffer = Entry(model.buffers, source.buffer, "buffer").data;
    // Comparing with what is left after the offset avoids a sum that could overflow. In a buffer
    // of 100, offset 60 leaves 40, so a length of 50 is refused. The first test keeps the
    // subtraction from wrapping round.
    if (source.byteOffset > buffer.size() || source.byteLength > buffer.size() - source.byteOffset) {
        throw ModelError(fmt::format("buffer view {} runs past its buffer", view));
    }
    // This points into `model` and copies nothing, so it must not outlive the file object.
    return {reinterpret_cast<const char*>(buffer.data()) + source.byteOffset, source.byteLength};
}

GltfFile::Elements GltfFile::Locate(int view, std::size_t offset, std::size_t count, int componentType,
                                    int width) const {
    const std::string_view bytes = ViewBytes(view);
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(componentType));
    const auto elementSize = static_cast<std::size_t>(componentSize) * width;
    // A stride of 0 means tightly packed, so the element's size takes over: three floats give 12.
    const std::size_t stride = std::max(Entry(model.bufferViews, view, "buffer view").byteStride, elementSize);
    // An unknown component type has a negative size and is caught first, before the sizes derived
    // from it are used. A count of 0 is refused before `count - 1` could wrap round. The last
    // element needs only its own size and not a whole stride: 3 elements of 12 bytes at stride 16
    // take 2 * 16 + 12 = 44.
    if (componentSize <= 0 || count == 0 || count > kMostElements || offset > bytes.size() ||
        (count - 1) * stride + elementSize > bytes.size() - offset) {
        throw ModelError(fmt::format("an accessor does not fit buffer view {}", view));
    }
    return {bytes.data() + offset, stride, static_cast<std::size_t>(componentSize), componentType, width};
}

void GltfFile::ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<Vector4>& values) const {
    const auto& sparse = accessor.sparse;
    // A negative count becomes a huge one here, which `Locate` refuses.
    const auto count = static_cast<std::size_t>(sparse.count);
    const Elements places = Locate(sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset),
                                   count, sparse.indices.componentType, 1);
    // The replacements have the component type and width of the accessor itself; only the indices
    // have a type of their own.
    const Elements changes = Locate(sparse.values.bufferView, static_cast<std::size_t>(sparse.values.byteOffset), count,
                                    accessor.componentType, width);
    for (std::size_t i = 0; i < count; ++i) {
        // `Locate` vouches for where the index is stored and not for its value, so that is tested
        // before anything is written.
        if (places.Index(i) >= values.size()) {
            throw ModelError("a sparse accessor changes an element that is not there");
        }
        values[places.Index(i)] = changes.Vector(i, accessor.normalized);
    }
}

}  // namespace Engine
