#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A pattern that does not compile, or a search that had to be given up.
class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A Perl-style regular expression over UTF-8, in which \d, \s, \w and \b know all of Unicode. Begin a pattern with
/// "(?i)" to ignore case. Compiling is slow, so keep it; searching is safe from any thread.
class Regex {
    class Pattern;

public:
    /// Its views point into the searched text.
    class Match {
    public:
        std::string_view Text() const { return *groups[0]; }

        /// Where the match begins and ends in the searched text, in bytes.
        std::size_t Begin() const { return begin; }
        std::size_t End() const { return begin + Text().size(); }

        /// None for a group that took no part in the match.
        std::optional<std::string_view> Group(std::size_t number) const;
        std::optional<std::string_view> Group(const char* name) const;

    private:
        friend Pattern;

        std::shared_ptr<const Pattern> pattern;
        std::vector<std::optional<std::string_view>> groups;
        std::size_t begin = 0;
    };

    explicit Regex(std::string_view pattern);

    bool IsMatch(std::string_view text) const;

    /// The first match that begins at byte `from` or later. Look-behinds and \b still see the text before `from`, and
    /// \G stands for `from` itself.
    std::optional<Match> Search(std::string_view text, std::size_t from = 0) const;

    /// Every match, from left to right and without overlaps.
    std::vector<Match> Matches(std::string_view text) const;

    /// Replaces every match. In `replacement`, "$0" to "$9" stand for groups.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replace) const;

private:
    std::shared_ptr<const Pattern> pattern;
};

}  // namespace Engine
