#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fnmatch.h>

namespace Tools {

inline bool MatchesGlob(const std::string& text, const std::string& glob) {
    return fnmatch(glob.c_str(), text.c_str(), 0) == 0;
}

/// A named function that a tool can run. Defining one at namespace scope, in any of the tool's files, lists it.
template <class Signature>
class Listed {
public:
    Listed(std::string name, std::function<Signature> run) : name(std::move(name)), run(std::move(run)) {
        All().push_back(this);
    }
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

    const std::string name;
    const std::function<Signature> run;

    /// Those that any of the globs names, or all for no globs, by name. Throws for a glob that names none.
    static std::vector<const Listed*> Matching(const std::vector<std::string>& globs) {
        for (const std::string& glob : globs) {
            if (std::ranges::none_of(All(), [&](const Listed* entry) { return MatchesGlob(entry->name, glob); })) {
                throw std::runtime_error("Nothing is named " + glob);
            }
        }
        std::vector<const Listed*> found = All();
        std::erase_if(found, [&](const Listed* entry) { return !globs.empty() && !entry->MatchesAny(globs); });
        std::ranges::sort(found, {}, &Listed::name);
        return found;
    }

private:
    static std::vector<const Listed*>& All() {
        static std::vector<const Listed*> all;
        return all;
    }

    bool MatchesAny(const std::vector<std::string>& globs) const {
        return std::ranges::any_of(globs, [&](const std::string& glob) { return MatchesGlob(name, glob); });
    }
};

}  // namespace Tools
