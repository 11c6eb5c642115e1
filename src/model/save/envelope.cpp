#include "model/save/envelope.h"

#include "engine/core/data/record.h"
#include "engine/core/data/saved_record.h"
#include "engine/core/io/digest.h"
#include "engine/core/io/files.h"

namespace Quorvane::RodedSaveStore {
namespace {

constexpr int kEnvelopeVersion = 1;
constexpr std::uint64_t kLargestFile = 16'000'000;

static_assert(SavesEveryMember<Envelope>());

std::optional<Envelope> ParseEnvelope(std::string_view text) {
    try {
        const JsonValue json = JsonValue::Parse(text);
        // A newer envelope need not have the shape of ours, so nothing else is read before its version.
        if (const JsonValue* version = json.Find("version"); version && version->AsInteger() > kEnvelopeVersion) {
            throw ProtectionException(kFromNewerVersion);
        }
        Envelope envelope;
        RecordReader(RecordReader::Source::Saved).ReadFields(json, envelope);
        return envelope;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Damaged, missing, or not a file at all: such a copy must not take the place of the previous one, which may be the
// only good copy left. A newer kind of envelope is not damaged, and is kept like a sound one. A file that cannot be
// read fails the write, as the write itself would.
bool HoldsSoundDocument(const std::string& path) {
    if (!Files::Exists(path)) {
        return false;
    }
    try {
        ReadPayload(path);
        return true;
    } catch (const ProtectionException&) {
        return true;
    } catch (const NotAFileError&) {
        return false;
    } catch (const FileError&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string Hash(std::string_view text) {
    return ToBase64(Sha256(text));
}

std::string DocumentPath(std::string_view root, std::string_view name) {
    return Files::Join(root, name) + ".json";
}

std::string ReadPayload(const std::string& path) {
    const std::optional<std::string> bytes = Files::ReadAtMost(path, kLargestFile);
    if (!bytes) {
        throw std::runtime_error("Oversized save");
    }
    std::optional<Envelope> envelope = ParseEnvelope(*bytes);
    if (!envelope || envelope->version != kEnvelopeVersion || envelope->payload.empty() ||
        Hash(envelope->payload) != envelope->checksum) {
        throw std::runtime_error("Invalid save envelope");
    }
    return std::move(envelope->payload);
}

std::optional<std::string> EncodeAndWritePayload(const std::string& path, std::string payload, Current current) {
    try {
        std::string checksum = Hash(payload);
        const Envelope envelope{kEnvelopeVersion, std::move(payload), std::move(checksum)};
        const std::string text = ToJson(envelope, JsonWriter::Layout::Indented);
        if (current == Current::Sound && HoldsSoundDocument(path)) {
            Files::ReplaceWithBackup(path, text);
        } else {
            Files::Replace(path, text);
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace Quorvane::RodedSaveStore
