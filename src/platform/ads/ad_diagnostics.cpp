/*
 * Turns the steps of the ad flow into JSON lines with their sensitive parts hidden. `Record` joins
 * a step with the ad service's present state, keeps the last failure in memory and, outside the
 * editor, appends the line to a log of limited size. Free text goes through `Sanitize`, which
 * reads the configured keys once and hands them to `Redact`; that hides exact keys first, then
 * anything that looks like a credential or identifier. `Observe` feeds in initialization events
 * until `Detach` or `Reset`.
 */
#include "platform/ads/ad_diagnostics.h"

#include <cmath>

#include "engine/core/data/record.h"
#include "engine/core/date.h"
#include "engine/core/io/files.h"
#include "engine/core/profile.h"
#include "engine/core/strings/regex.h"
#include "engine/core/strings/web_address.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "kit/ads/ad_service.h"
#include "kit/analytics/analytics_config.h"
#include "platform/services.h"
#include "platform/store/settings.h"

namespace Quorvane::Services::RodedAdDiagnostics {
namespace {

using namespace Tessaro::Dirichlet;

// 256 KiB. It is checked before a line is added, so the file may end up longer by one line.
constexpr std::uint64_t kLargestLogBytes = 262'144;
constexpr int kLongestText = 2048;
constexpr std::string_view kRedacted = "[REDACTED]";
constexpr const char* kWhollyRedacted = "[MESSAGE REDACTED]";

// One line of the log. Fields that `Describe` does not set keep the defaults given here, among
// them the versions, the package name and `adNetwork`.
struct Entry {
    std::string utc;
    std::string eventName;
    std::string request;
    std::string scenario;
    std::string sdkVersion = "5.3.1.8";
    std::string pluginVersion{LuDirichletSDK::Release};
    std::string gameVersion = Application::Version();
    std::string packageName{kApplicationId};
    std::string initialization;
    std::string stage;
    std::string errorSource;
    std::string errorCode;
    std::string message;
    std::string adNetwork = "not supplied by callback";
    std::int64_t placementId = 0;
    int initializationAttempt = 0;
    double elapsedSeconds = 0;
    double sdkStageSeconds = 0;
    double sdkOperationSeconds = 0;
    ENGINE_FIELDS(Entry, utc, eventName, request, scenario, sdkVersion, pluginVersion, gameVersion, packageName,
                  initialization, stage, errorSource, errorCode, message, adNetwork, placementId, initializationAttempt,
                  elapsedSeconds, sdkStageSeconds, sdkOperationSeconds)
};

std::string latestFailure;
// Unset means not read yet, which differs from a list that was read and is empty.
std::optional<std::vector<std::string>> secrets;
Subscription stateChanges;
Subscription failures;

// Chinese text runs straight into what it quotes, so a word ends where the ASCII letters and digits do.
Regex WithAsciiBoundaries(std::string_view pattern) {
    // Replaces the text `\b` wherever it stands in the pattern, so a pattern given here must not
    // use it in another sense. The replacement also holds between two characters that are not word
    // characters, so a run that ends in "=" before a space still matches.
    return Regex(Utf8::Replace(pattern, R"(\b)", R"((?:(?<![A-Za-z0-9_])|(?![A-Za-z0-9_])))"));
}

std::string HideAddress(const Regex::Match& match) {
    const std::optional<WebAddress> address = WebAddress::Parse(match.Text());
    return address ? fmt::format("{}://{}/{}", address->scheme, address->host, kRedacted) : "[URL REDACTED]";
}

// Where the next of these characters lies, for searches that only ever move forward, so that the text between is read
// once however often it is asked about.
class NextOf {
public:
    NextOf(std::string_view text, std::string_view characters) : text(text), characters(characters) {}

    std::size_t From(std::size_t at) {
        // The last answer holds for any start between `searchedFrom` and `found`. When nothing was
        // found, `found` is npos, and no later start searches again. The initial npos in
        // `searchedFrom` forces the first search.
        if (at < searchedFrom || at > found) {
            searchedFrom = at;
            found = text.find_first_of(characters, at);
        }
        return found;
    }

private:
    std::string_view text;
    std::string_view characters;
    std::size_t searchedFrom = std::string_view::npos;
    std::size_t found = 0;
};

// The value that follows a key: quoted on one line, or else bare up to a separator.
class SensitiveValues {
public:
    explicit SensitiveValues(std::string_view text)
        : text(text), doubleQuoteEnd(text, "\"\r\n"), singleQuoteEnd(text, "'\r\n") {}

    /// Where the value that begins at `at` ends, if there is one.
    std::optional<std::size_t> End(std::size_t at) {
        if (at >= text.size()) {
            return std::nullopt;
        }
        if (text[at] == '"' || text[at] == '\'') {
            // The search stops at a line break as well, so a quote left open does not swallow the
            // next lines; it falls through to the bare form. In `token="a b"` the value begins at
            // 6, the closing quote is at 10 and the result is 11.
            const std::size_t close = (text[at] == '"' ? doubleQuoteEnd : singleQuoteEnd).From(at + 1);
            if (close != std::string_view::npos && text[close] == text[at]) {
                return close + 1;
            }
        }
        // `\G` ties the match to `at`. Without it, a key with an empty value would claim a word
        // further on.
        static const Regex kBare(R"(\G[^\s,;}&]+)");
        const std::optional<Regex::Match> bare = kBare.Search(text, at);
        return bare ? std::optional(bare->End()) : std::nullopt;
    }

private:
    std::string_view text;
    NextOf doubleQuoteEnd;
    NextOf singleQuoteEnd;
};

// Keeps each key and its separator, and hides the value that follows.
std::string HideSensitiveValues(std::string_view text) {
    // The key word "...token", "...password" or "...secret" is only tried where a word begins: tried inside one, it
    // would read the rest of the word again at every letter.
    static const Regex kSensitiveKey(
        R"((?i)["']?(?:(?<![a-z_])[a-z_]*(?:token|password|secret)|media[_-]?key|api[_-]?key|client[_-]?id|)"
        R"(user[_-]?id|open[_-]?id|union[_-]?id|device[_-]?id|android[_-]?id|oaid|gaid|imei|imsi|mac(?:address)?|)"
        R"(serial|email|phone|mobile|authorization|cookie)["']?\s*[:=]\s*)");
    SensitiveValues values(text);
    std::string hidden;
    std::size_t copied = 0;
    std::size_t from = 0;
    while (const std::optional<Regex::Match> key = kSensitiveKey.Search(text, from)) {
        const std::optional<std::size_t> valueEnd = values.End(key->End());
        if (!valueEnd) {
            // The key has no value, so the search resumes one character after the key's start.
            // `copied` stays put, which keeps the skipped text in the output: "token=,secret=x"
            // becomes "token=,secret=[REDACTED]".
            std::string_view rest = text.substr(key->Begin());
            Utf8::Take(rest);
            from = text.size() - rest.size();
            continue;
        }
        hidden.append(text.substr(copied, key->End() - copied)).append(kRedacted);
        copied = from = *valueEnd;
    }
    return hidden.append(text.substr(copied));
}

std::string HidePatterns(std::string text) {
    static const Regex kBearer = WithAsciiBoundaries(R"((?i)\bBearer\s+[^\s,;"']+)");
    // The possessive `\s*+` does not give back a space, so a quoted value cannot match here. It is
    // left to `HideSensitiveValues`, which keeps what follows the closing quote.
    static const Regex kHeaderValue(R"((?i)((?:authorization|cookie)["']?\s*[:=]\s*+)[^"'\r\n][^\r\n]*)");
    static const Regex kUrl(R"((?i)https?://[^\s<>"']+)");
    // An address begins where a run of the characters that it may hold begins, or where the last match ended: tried
    // inside such a run, it would read the rest of the run again at every character.
    static const Regex kLongIdentifier = WithAsciiBoundaries(
        R"(\b[A-Za-z0-9_+/=-]{28,}\b|\b\d{11,20}\b|\b(?:\G|(?<![\w.+-]))[\w.+-]+@[\w.-]+\.[A-Za-z]{2,}\b|)"
        R"(\b(?:\d{1,3}\.){3}\d{1,3}\b|\b(?:[0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}\b)");

    // The order matters. A bare value ends at a space, so if keys were handled first, "token:
    // Bearer abc" would lose only "Bearer" and keep "abc". Likewise the header rule hides the
    // whole rest of the line before the key rule can stop at its first word.
    text = kBearer.Replace(text, "Bearer [REDACTED]");
    text = kHeaderValue.Replace(text, "$1[REDACTED]");
    text = HideSensitiveValues(text);
    text = kUrl.Replace(text, HideAddress);
    // Last, because its long runs may contain "=" and "_": run earlier, it could swallow a key
    // together with its value, and the key would be missing from the log.
    return kLongIdentifier.Replace(text, kRedacted);
}

std::string HideSecret(std::string text, std::string_view secret) {
    // The percent-encoded form is hidden too, since a key may come back inside an address. An
    // empty secret is skipped, so the list may hold unset keys.
    return secret.empty() ? text
                          : Utf8::Replace(Utf8::Replace(text, secret, kRedacted), PercentEncode(secret), kRedacted);
}

std::vector<std::string> ConfiguredSecrets() {
    std::vector<std::string> found;
    if (const auto ads = DirichletConfig::Project()) {
        found.push_back(ads->mediaKey);
    }
    if (const auto store = TapTap::TapTapSettings::Load()) {
        found.insert(found.end(), {store->clientToken, store->clientId});
    }
    // Wrapped on its own, so that trouble with the analytics settings does not discard the keys
    // found above.
    Tessaro::Attempt([&] {
        if (const auto analytics = Tessaro::PostHog::PostHogConfig::Project()) {
            found.push_back(analytics->options.apiKey);
        }
    });
    return found;
}

double ToMilliseconds(double seconds) {
    // The result is still in seconds, rounded to three decimals: 1.23456 gives 1.235. Negative and
    // NaN input gives 0.
    return std::nearbyint(std::max(0.0, seconds) * 1000) / 1000;
}

Entry Describe(const Step& step) {
    const LuDirichletSDK& service = LuDirichletSDK::Instance();
    // Taken once, so that the stage, the attempt and both durations of an entry come from the same
    // snapshot.
    const ServiceDiagnostics waiting = service.GetDiagnostics();
    const std::shared_ptr<DirichletConfig> ads = DirichletConfig::Project();
    return {.utc = FormatTimestamp(Time::UtcMilliseconds()),
            .eventName = Sanitize(step.eventName),
            .request = std::string(step.request),
            .scenario = Sanitize(step.scenario),
            .initialization = std::string(NameOf(service.Initialization())),
            .stage = std::string(NameOf(waiting.stage)),
            .errorSource = std::string(step.error ? step.error->SourceName() : ""),
            .errorCode = step.error ? Sanitize(step.error->code) : "",
            .message = Sanitize(step.error && !step.error->message.empty() ? step.error->message : step.detail),
            .placementId = ads && ads->Reward() ? ads->Reward()->spaceId : 0,
            .initializationAttempt = waiting.initializationAttempt,
            .elapsedSeconds = ToMilliseconds(step.elapsedSeconds),
            .sdkStageSeconds = ToMilliseconds(waiting.stageElapsedSeconds),
            .sdkOperationSeconds = ToMilliseconds(waiting.operationElapsedSeconds)};
}

void AppendLine(const std::string& json) {
    const std::string path = LogPath();
    if (Files::Exists(path) && Files::Size(path) > kLargestLogBytes) {
        Files::Move(path, path + std::string(Files::kBackupSuffix));
    }
    Files::Append(path, json + "\n");
}

}  // namespace

void Record(const Step& step) {
    Tessaro::Attempt([&] {
        const std::string json = ToJson(Describe(step));
        if (step.error) {
            // Kept before the file is touched, so that the failure can still be read when the log
            // cannot be written.
            latestFailure = json;
            Log::Warning("[RodedAdsDiagnostic] {}", json);
        }
        if (!Profile::Current().isEditor) {
            AppendLine(json);
        }
    });
}

std::string Redact(std::string_view value, std::span<const std::string> exactSecrets) {
    try {
        std::string text(value);
        for (const std::string& secret : exactSecrets) {
            // Secrets are sent trimmed, and that is how they come back.
            text = HideSecret(HideSecret(text, secret), Utf8::Trim(secret));
        }
        text = HidePatterns(text);
        // Done after the patterns, which rely on line breaks to see where a header or a quoted
        // value ends.
        std::ranges::replace_if(text, [](char c) { return c == '\r' || c == '\n'; }, ' ');
        // Shortened last, so that no secret is cut in two and missed by the rules above. The mark
        // comes on top of the limit: at most 2048 + 12 characters.
        return Utf8::Length(text) > kLongestText ? std::string(Utf8::Prefix(text, kLongestText)) + " [TRUNCATED]"
                                                 : text;
    } catch (const std::exception&) {
        // If redaction fails, none of the text is passed on.
        return kWhollyRedacted;
    }
}

std::string Sanitize(std::string_view value) {
    // Without the list of keys nothing can be checked against it, so the whole text is withheld.
    // `secrets` stays unset then, and the next call tries again.
    if (!secrets && !Tessaro::Attempt([] { secrets = ConfiguredSecrets(); })) {
        return kWhollyRedacted;
    }
    return Redact(value, *secrets);
}

void Observe() {
    LuDirichletSDK& service = LuDirichletSDK::Instance();
    // The subscriptions are held at file scope because they have to outlast this call.
    stateChanges = service.InitializationChanged.Subscribe(
        [](InitializationState state) { Record({.eventName = "initialization_state", .detail = NameOf(state)}); });
    failures = service.InitializationFailed.Subscribe(
        [](const AdError& error) { Record({.eventName = "initialization_failed", .error = error}); });
}

void Detach() {
    stateChanges.End();
    failures.End();
}

// The JSON of the last step that carried an error, or empty if there has been none since `Reset`.
// The reference follows later failures.
const std::string& LatestFailure() {
    return latestFailure;
}

std::string LogPath() {
    return Files::Join(Profile::Current().dataFolder, "Diagnostics/ads.jsonl");
}

void Reset() {
    Detach();
    // Makes the next `Sanitize` read the configured keys afresh.
    secrets.reset();
    latestFailure.clear();
}

}  // namespace Quorvane::Services::RodedAdDiagnostics
