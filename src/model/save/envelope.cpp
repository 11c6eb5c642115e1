#include "model/save/envelope.h"

#include "engine/core/data/record.h"
#include "engine/core/io/digest.h"
#include "engine/core/io/files.h"

namespace Quorvane::RodedSaveStore {
namespace {

constexpr int kEnvelopeVersion = 1;
constexpr std::uint64_t kLargestFile = 16'000'000;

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

std::optional<std::string> EncodeAndWritePayload(const std::string& path, std::string payload) {
    try {
        std::string checksum = Hash(payload);
        const Envelope envelope{kEnvelopeVersion, std::move(payload), std::move(checksum)};
        Files::ReplaceWithBackup(path, ToJson(envelope, JsonWriter::Layout::Indented));
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace Quorvane::RodedSaveStore
