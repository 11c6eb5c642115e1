#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/data/fields.h"
#include "quorvane.h"

// The file form of a document. Nothing here has state, so it suits the background thread.

namespace Quorvane {

/// A document that is not damaged but cannot be used, such as one from a newer version of the game. Falling back to
/// its older copy would lose progress, so the store protects it instead.
class ProtectionException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace RodedSaveStore {

inline constexpr const char* kFromNewerVersion = "Save belongs to a newer version";

struct Envelope {
    int version = 0;

    /// The record, as compact JSON.
    std::string payload;
    std::string checksum;
    ENGINE_FIELDS(Envelope, version, payload, checksum)
};

/// The checksum of a payload: its SHA-256 in Base64.
std::string Hash(std::string_view text);

/// Where the current copy of a document lies. The one before it has `Files::kBackupSuffix` added.
std::string DocumentPath(std::string_view root, std::string_view name);

/// Throws for a file that is oversized or damaged, and `ProtectionException` for a newer kind of envelope.
std::string ReadPayload(const std::string& path);

/// What a read found of the current copy of a document. `Damaged` also covers an envelope that is sound but holds a
/// record that cannot be loaded.
enum class Current { Sound, Damaged };

/// Gives nothing on success, else what went wrong. The current copy becomes the previous one only if it is sound.
std::optional<std::string> EncodeAndWritePayload(const std::string& path, std::string payload,
                                                 Current current = Current::Sound);

}  // namespace RodedSaveStore

}  // namespace Quorvane
