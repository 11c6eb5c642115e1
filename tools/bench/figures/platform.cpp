/*
 * Times the redaction of one long failure message made of random words, numbers and key words. The
 * text is built once, before the timing and from a fixed seed, so each of the 20 rounds and each
 * run of the tool works on the same text.
 */
#include "bench/figure.h"
#include "engine/core/random.h"
#include "platform/ads/ad_diagnostics.h"

namespace Tools {
namespace {

using namespace Quorvane;

constexpr std::size_t kMessageLength = 100'000;
constexpr std::array kKeyWords{"token",  "access_token", "api_key", "clientId", "user-id", "Password",
                               "secret", "oaid",         "mobile",  "serial",   "openid",  "refresh_token"};
constexpr std::array kSeparators{" ", ", ", "; ", "\n", "&", " = ", ": "};

std::string Letters(Random& chance, int count) {
    std::string word;
    for (int i = 0; i < count; ++i) {
        // The upper bound is left out, so 0 to 25 gives 'a' to 'z'.
        word += static_cast<char>('a' + chance.Integer(0, 26));
    }
    return word;
}

std::string Digits(Random& chance, int count) {
    std::string run;
    for (int i = 0; i < count; ++i) {
        run += static_cast<char>('0' + chance.Integer(0, 10));
    }
    return run;
}

// The worst that a failing ad service might say: words, numbers and keys with values, and now and then a long run of
// letters with no break.
std::string FailureMessage() {
    Random chance(18);
    std::string message;
    while (message.size() < kMessageLength) {
        const float kind = chance.Value();
        if (kind < 0.45f) {
            message += Letters(chance, chance.Integer(2, 11));
        } else if (kind < 0.65f) {
            message += Digits(chance, chance.Integer(1, 14));
        } else if (kind < 0.95f) {
            message += kKeyWords[chance.Integer(0, static_cast<int>(kKeyWords.size()))];
        } else {
            // Only one piece in twenty is such a run, but at some 1,100 letters on average they
            // make up most of the message.
            message += Letters(chance, chance.Integer(200, 2000));
        }
        message += kSeparators[chance.Integer(0, static_cast<int>(kSeparators.size()))];
    }
    // The last piece can go past the length, so the text is cut back to exactly 100,000
    // characters, if need be in mid-word.
    message.resize(kMessageLength);
    return message;
}

const Figure kRedaction("diagnostics_redact_ms", [](Stage& stage) {
    stage.Start();
    const std::string message = FailureMessage();
    return MedianMilliseconds(20, [&] { Services::RodedAdDiagnostics::Redact(message, {}); });
});

}  // namespace
}  // namespace Tools
