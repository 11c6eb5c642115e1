#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/io/tasks.h"

namespace Engine {

/// The contents of one file below the asset folder.
struct ResourceFile {
    /// The resource path, without the extension.
    std::string path;
    std::string extension;
    std::string bytes;
};

/// How a kind of resource is read. A class says so itself, with these members:
///
///     static constexpr std::array<std::string_view, 1> kExtensions{".png"};
///     static std::shared_ptr<Texture> Decode(const ResourceFile& file);  // Throws for a bad file.
///     static constexpr bool kDecodesInBackground = true;                 // Only if Decode suits any thread.
///
/// Records need none of them: "record.h" reads them from JSON.
template <class T>
struct ResourceFormat {
    static constexpr auto& kExtensions = T::kExtensions;
    static std::shared_ptr<T> Decode(const ResourceFile& file) { return T::Decode(file); }
};

namespace Detail {

struct ResourceKind {
    std::type_index type;
    std::span<const std::string_view> extensions;
    std::shared_ptr<void> (*decode)(const ResourceFile&);
    bool decodesInBackground;
};

template <class T>
ResourceKind KindOf() {
    return {typeid(T), ResourceFormat<T>::kExtensions,
            [](const ResourceFile& file) -> std::shared_ptr<void> { return ResourceFormat<T>::Decode(file); },
            requires {T::kDecodesInBackground;
}
};  // namespace Detail
}  // namespace Engine

class PendingResource;

std::shared_ptr<void> LoadResource(const ResourceKind& kind, std::string_view path, bool optional);
std::shared_ptr<PendingResource> StartResource(const ResourceKind& kind, std::string_view path, bool optional);
bool Arrived(const PendingResource& pending);
std::shared_ptr<void> Collect(PendingResource& pending);

}  // namespace Detail

/// A resource on its way. Dropping the request is harmless.
template <class T>
class ResourceRequest {
public:
    explicit ResourceRequest(std::shared_ptr<Detail::PendingResource> pending) : pending(std::move(pending)) {}

    bool Done() const { return Detail::Arrived(*pending); }

    /// The resource, or null if it is missing or bad. Before `Done`, this waits.
    std::shared_ptr<T> Get() const { return std::static_pointer_cast<T>(Detail::Collect(*pending)); }

private:
    std::shared_ptr<Detail::PendingResource> pending;
};

/// Loads by path below the asset folder, without the extension: "Zerur/Audio/Bell". Everyone who loads a path shares
/// one resource, so copy it before changing it. A path with ".." or a root is refused. Main thread only.
namespace Resources {

/// Null for a resource that is missing, refused or malformed; the log says which, with its path.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Detail::LoadResource(Detail::KindOf<T>(), path, false));
}

/// The same, but silent about a resource that is simply not there.
template <class T>
std::shared_ptr<T> LoadOptional(std::string_view path) {
    return std::static_pointer_cast<T>(Detail::LoadResource(Detail::KindOf<T>(), path, true));
}

template <class T>
ResourceRequest<T> LoadAsync(std::string_view path) {
    return ResourceRequest<T>(Detail::StartResource(Detail::KindOf<T>(), path, false));
}

template <class T>
ResourceRequest<T> LoadOptionalAsync(std::string_view path) {
    return ResourceRequest<T>(Detail::StartResource(Detail::KindOf<T>(), path, true));
}

/// The bytes of a file, named with its extension. Nothing is cached and only a refusal is logged. Any thread.
std::optional<std::string> ReadFile(std::string_view pathWithExtension);

/// Forgets every resource that nobody else holds.
void ReleaseUnused();

/// Forgets them all; those still held live on with their holders.
void Clear();

}  // namespace Resources

}  // namespace Engine
