#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// What matters of an absolute address such as "https://host:8443/path?query#fragment".
struct WebAddress {
    /// Both in lower case. The host is never empty, and an IPv6 one keeps its brackets.
    std::string scheme;
    std::string host;

    bool hasUser = false;
    bool hasQuery = false;
    bool hasFragment = false;

    /// Nothing for a relative or malformed address. White space around it is ignored.
    static std::optional<WebAddress> Parse(std::string_view text);

    bool IsLoopback() const;
};

/// The form that `text` takes inside a query.
std::string PercentEncode(std::string_view text);

}  // namespace Engine
