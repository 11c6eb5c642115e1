/*
 * Finds and decodes resources, and shares them through a cache keyed by type and path.
 * `LoadResource` does it all at once; `StartResource` has a task read the file, and decode it
 * where the kind allows, and `Collect` finishes the job. The cache and the stack of running
 * decodes have no lock, so the task keeps to its `PendingResource` and leaves both to the main
 * thread.
 */
#include "engine/core/io/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "engine/core/scope_exit.h"

namespace Engine {
namespace {

using CacheKey = std::pair<std::type_index, std::string>;

std::map<CacheKey, std::shared_ptr<void>> cache;

// What is being decoded right now, outermost first. A resource may load others, but not itself.
std::vector<CacheKey> decoding;

bool StaysInAssetFolder(std::string_view path) {
    // The length is given because the last forbidden character is a NUL, which would end a plain
    // literal. Two dots are refused anywhere, so even "a..b" fails.
    constexpr std::string_view kForbidden("\\:\0", 3);
    return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
           path.find_first_of(kForbidden) == std::string_view::npos;
}

bool Refuse(std::string_view path) {
    if (StaysInAssetFolder(path)) {
        return false;
    }
    Log::Error("The resource path \"{}\" leaves the asset folder.", path);
    return true;
}

std::optional<ResourceFile> FindFile(const Detail::ResourceKind& kind, const std::string& path, bool optional) {
    // Checked ahead of the loop, so that a refused path is logged once and not for each extension.
    if (Refuse(path)) {
        return std::nullopt;
    }
    for (const std::string_view extension : kind.extensions) {
        if (std::optional<std::string> bytes = Resources::ReadFile(path + std::string(extension))) {
            return ResourceFile{path, std::string(extension), std::move(*bytes)};
        }
    }
    if (!optional) {
        Log::Warning("The resource \"{}\" is missing.", path);
    }
    return std::nullopt;
}

std::shared_ptr<void> Decode(const Detail::ResourceKind& kind, const ResourceFile& file) {
    std::shared_ptr<void> resource;
    Guarded(file.path + file.extension, [&] { resource = kind.decode(file); });
    return resource;
}

std::shared_ptr<void> DecodeOnMainThread(const Detail::ResourceKind& kind, const ResourceFile& file) {
    const CacheKey key{kind.type, file.path};
    // If A loads B and B loads A, the stack holds A and B, and the inner load of A gives null
    // instead of recursing without end. The cache cannot catch this, since A enters it only once
    // decoded.
    if (std::ranges::count(decoding, key) > 0) {
        Log::Error("{}{}: it refers to itself", file.path, file.extension);
        return nullptr;
    }
    decoding.push_back(key);
    const ScopeExit leave([] { decoding.pop_back(); });
    return Decode(kind, file);
}

std::shared_ptr<void> Cached(const CacheKey& key) {
    const auto found = cache.find(key);
    return found == cache.end() ? nullptr : found->second;
}

// Of two loads of one path that overlap, the first to finish is the one that everybody gets.
std::shared_ptr<void> Keep(const CacheKey& key, std::shared_ptr<void> resource) {
    // Null is not stored, so a path that failed is tried afresh by the next load.
    return resource ? cache.try_emplace(key, std::move(resource)).first->second : nullptr;
}

}  // namespace

namespace Detail {

// Until the task is done, `file` and `resource` belong to the worker, and afterwards to the main
// thread.
class PendingResource {
public:
    ResourceKind kind;
    CacheKey key;
    Task task;
    std::optional<ResourceFile> file;
    std::shared_ptr<void> resource;
};

std::shared_ptr<void> LoadResource(const ResourceKind& kind, std::string_view path, bool optional) {
    const CacheKey key{kind.type, path};
    if (std::shared_ptr<void> resource = Cached(key)) {
        return resource;
    }
    const std::optional<ResourceFile> file = FindFile(kind, key.second, optional);
    return file ? Keep(key, DecodeOnMainThread(kind, *file)) : nullptr;
}

std::shared_ptr<PendingResource> StartResource(const ResourceKind& kind, std::string_view path, bool optional) {
    const CacheKey key{kind.type, path};
    auto pending = std::make_shared<PendingResource>(PendingResource{kind, key, {}, {}, Cached(key)});
    // A cached resource needs no task, and the empty one reads as done. Otherwise the task holds
    // `pending` too, so a dropped request lives until its work has ended.
    if (!pending->resource) {
        pending->task = Task::Start([pending, optional] {
            pending->file = FindFile(pending->kind, pending->key.second, optional);
            if (pending->file && pending->kind.decodesInBackground) {
                pending->resource = Decode(pending->kind, *std::exchange(pending->file, std::nullopt));
            }
        });
    }
    return pending;
}

bool Arrived(const PendingResource& pending) {
    // For a kind that does not decode in the background, the decoding is still to come in
    // `Collect`.
    return pending.task.Done();
}

std::shared_ptr<void> Collect(PendingResource& pending) {
    pending.task.Wait();
    if (const std::optional<ResourceFile> file = std::exchange(pending.file, std::nullopt)) {
        const std::shared_ptr<void> loadedMeanwhile = Cached(pending.key);
        pending.resource = loadedMeanwhile ? loadedMeanwhile : DecodeOnMainThread(pending.kind, *file);
    }
    return pending.resource = Keep(pending.key, pending.resource);
}

}  // namespace Detail

std::optional<std::string> Resources::ReadFile(std::string_view pathWithExtension) {
    if (Refuse(pathWithExtension)) {
        return std::nullopt;
    }
    const auto path = std::filesystem::path(Profile::Current().assetFolder) / pathWithExtension;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // An empty file gives an empty string; one that shrank since it was measured gives nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void Resources::ReleaseUnused() {
    // Letting go of a model can leave its materials unused, and letting go of those their textures.
    while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Resources::Clear() {
    // A path loaded again after this becomes a new object, apart from the one that old holders
    // keep.
    cache.clear();
}

}  // namespace Engine
