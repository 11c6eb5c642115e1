/*
 * Checks and splits absolute web addresses with a regular expression, and percent-encodes text
 * byte by byte. Of the user, query and fragment it records only their presence; the port and path
 * are checked but not kept.
 */
#include "engine/core/strings/web_address.h"

#include <fmt/core.h>

#include "engine/core/strings/regex.h"
#include "engine/core/strings/utf8.h"

namespace Engine {
namespace {

constexpr int kHighestPort = 65535;

bool IsUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view text) {
    static const Regex kAddress(R"((?s)^(?<scheme>[A-Za-z][A-Za-z0-9+.-]*)://(?<user>[^/?#]*@)?)"
                                R"((?<host>\[[0-9A-Fa-f:.]+\]|\w[\w.-]*)(?::(?<port>[0-9]{1,5}))?)"
                                R"((?:/[^?#]*)?(?<query>\?[^#]*)?(?<fragment>#.*)?\z)");
    const std::vector<Regex::Match> matches = kAddress.Matches(Utf8::Trim(text));
    // At most five digits match, so `stoi` cannot overflow; 70000 passes the pattern and is
    // refused here. A missing port counts as 0.
    if (matches.empty() || std::stoi(std::string(matches[0].Group("port").value_or("0"))) > kHighestPort) {
        return std::nullopt;
    }
    const Regex::Match& match = matches[0];
    return WebAddress{.scheme = Utf8::ToLower(*match.Group("scheme")),
                      .host = Utf8::ToLower(*match.Group("host")),
                      .hasUser = match.Group("user").has_value(),
                      .hasQuery = match.Group("query").has_value(),
                      .hasFragment = match.Group("fragment").has_value()};
}

bool WebAddress::IsLoopback() const {
    // Expects the host as `Parse` leaves it, in lower case and with IPv6 brackets: "127.1" and
    // "[::1]" match.
    static const Regex kLoopback(R"(^(?:localhost|127(?:\.[0-9]{1,3}){1,3}|\[[0:]*:0*1\])$)");
    return kLoopback.IsMatch(host);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes above 0x7F from being formatted as negative numbers: "é" becomes
        // "%C3%A9".
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace Engine
