/*
 * Wraps PCRE2 so that searches return views into the searched text. A `Pattern` owns the compiled
 * code and does the searching; `Regex` and its matches share ownership of it, so a match can look
 * up group names after its `Regex` is gone. The text is not owned and must outlive the matches.
 * `Matches` repeats `Pattern::Search` along the text, and both forms of `Replace` are built on
 * `Matches`.
 */
#include "engine/core/strings/regex.h"

// Must come before pcre2.h, which uses it to map the plain function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include "engine/core/strings/utf8.h"

namespace Engine {
namespace {

// PCRE2_MATCH_INVALID_UTF lets text with malformed bytes be searched; without it such text would
// give an error, and `Search` would throw.
constexpr std::uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so PCRE2 is handed an empty literal in its place.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Describe(int error) {
    char message[256] = {};
    pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(message), sizeof message);
    return message;
}

std::string Expand(std::string_view replacement, const Regex::Match& match) {
    std::string text;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
        // One digit is read, so "$12" is group 1 followed by a 2. A `$` before anything else is
        // copied as it stands, and a group that took no part adds nothing.
        if (replacement[i] == '$' && next >= '0' && next <= '9') {
            text += match.Group(next - '0').value_or("");
            ++i;
        } else {
            text += replacement[i];
        }
    }
    return text;
}

}  // namespace

// Must be owned by a shared pointer, as the constructor of `Regex` arranges: `MakeMatch` calls
// `shared_from_this`, which throws otherwise.
class Regex::Pattern : public std::enable_shared_from_this<Pattern> {
public:
    explicit Pattern(std::string_view source) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code.reset(pcre2_compile(Units(source), source.size(), kOptions, &error, &offset, nullptr));
        if (!code) {
            throw RegexError(fmt::format("Bad pattern \"{}\" at {}: {}", source, offset, Describe(error)));
        }
        // Compiled to machine code, a search is many times faster. Where that cannot be done, it is interpreted.
        pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE);
    }

    std::optional<Match> Search(std::string_view text, std::size_t from) const {
        // Allocated for each search, so that concurrent searches share only the compiled code. It
        // is sized from the pattern and has room for all its groups.
        const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
            pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);
        int groups = pcre2_match(code.get(), Units(text), text.size(), from, 0, data.get(), nullptr);
        if (groups == PCRE2_ERROR_JIT_STACKLIMIT) {
            // The interpreter keeps its backtracking on the heap, which has room for far more.
            groups = pcre2_match(code.get(), Units(text), text.size(), from, PCRE2_NO_JIT, data.get(), nullptr);
        }
        if (groups == PCRE2_ERROR_NOMATCH) {
            return std::nullopt;
        }
        if (groups < 0) {
            throw RegexError(Describe(groups));
        }
        return MakeMatch(text, pcre2_get_ovector_pointer(data.get()), groups);
    }

    /// Negative when no group has this name.
    int GroupNumber(const char* name) const { return pcre2_substring_number_from_name(code.get(), Units(name)); }

private:
    // `groups` is one more than the highest group that took part. With (a)|(b), the text "a" gives
    // 2 and "b" gives 3, with group 1 unset. Groups beyond the count are left out of the vector,
    // and the bounds check in `Match::Group` reports them as none.
    Match MakeMatch(std::string_view text, const PCRE2_SIZE* bounds, int groups) const {
        Match match;
        match.pattern = shared_from_this();
        // Read before the loop, which moves `bounds` on by one pair per group.
        match.begin = bounds[0];
        match.groups.resize(groups);
        for (std::optional<std::string_view>& group : match.groups) {
            if (bounds[0] != PCRE2_UNSET) {
                group = text.substr(bounds[0], bounds[1] - bounds[0]);
            }
            bounds += 2;
        }
        return match;
    }

    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

std::optional<std::string_view> Regex::Match::Group(std::size_t number) const {
    return number < groups.size() ? groups[number] : std::nullopt;
}

std::optional<std::string_view> Regex::Match::Group(const char* name) const {
    const int number = pattern->GroupNumber(name);
    return number < 0 ? std::nullopt : Group(number);
}

Regex::Regex(std::string_view pattern) : pattern(std::make_shared<Pattern>(pattern)) {}

bool Regex::IsMatch(std::string_view text) const {
    return pattern->Search(text, 0).has_value();
}

std::optional<Regex::Match> Regex::Search(std::string_view text, std::size_t from) const {
    // PCRE2 reports an offset beyond the end as an error, which would throw; clamped, it searches
    // at the end, where an empty match is still possible.
    return pattern->Search(text, std::min(from, text.size()));
}

std::vector<Regex::Match> Regex::Matches(std::string_view text) const {
    std::vector<Match> matches;
    std::string_view rest = text;
    // Passes the whole text with an offset, not just `rest`, so that look-behinds and \b see what
    // came before.
    while (std::optional<Match> match = pattern->Search(text, text.size() - rest.size())) {
        rest = text.substr(match->End());
        matches.push_back(std::move(*match));
        // An empty match would be found again and again, so the search steps over one character.
        if (matches.back().Text().empty()) {
            if (rest.empty()) {
                break;
            }
            // Steps over a whole character, so the next search does not start inside one. With a*
            // on "baa", the matches are empty at 0, "aa" at 1 and empty at 3, where the loop ends.
            Utf8::Take(rest);
        }
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const Match& match) { return Expand(replacement, match); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const Match&)>& replace) const {
    std::string result;
    std::size_t copied = 0;
    // The matches are collected before the first callback runs. Replacing \d in "a1b" with "#"
    // adds "a", then "#", and the tail "b" after the loop.
    for (const Match& match : Matches(text)) {
        result += text.substr(copied, match.Begin() - copied);
        result += replace(match);
        copied = match.End();
    }
    result += text.substr(copied);
    return result;
}

}  // namespace Engine
