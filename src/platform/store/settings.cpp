/*
 * Loads the store settings and reports everything wrong with them in one message. Each validation
 * lists its tests as pairs of a failure and its text, and Passes joins the texts of those that
 * failed. TryValidate takes in the result of TryValidatePrivacy, which can also be used alone when
 * only the agreement matters.
 */
#include "platform/store/settings.h"

#include "engine/core/data/record.h"
#include "engine/core/strings/utf8.h"
#include "engine/core/strings/web_address.h"

namespace Quorvane::TapTap {
namespace {

struct Check {
    bool failed;
    std::string_view text;
};

// Two failures A and B give "A；B", and none gives an empty error and true. The texts are views and
// `error` is cleared first, so no text may point into `error`; TryValidate keeps its privacy
// message in a separate string for this reason.
bool Passes(std::initializer_list<Check> checks, std::string& error) {
    error.clear();
    for (const auto& [failed, text] : checks) {
        if (failed) {
            error.append(error.empty() ? "" : "；").append(text);
        }
    }
    return error.empty();
}

bool IsReservedHost(std::string_view host) {
    return host.ends_with(".invalid") || host == "example.com" || host.ends_with(".example.com");
}

}  // namespace

std::shared_ptr<TapTapSettings> TapTapSettings::Load() {
    return Resources::LoadOptional<TapTapSettings>(ResourcePath);
}

bool TapTapSettings::IsHttpsUrl(std::string_view value) {
    // Text that does not parse as an address, blank text included, is simply not valid.
    const std::optional<WebAddress> address = WebAddress::Parse(value);
    return address && address->scheme == "https" && !address->IsLoopback() && !IsReservedHost(address->host) &&
           !address->hasUser;
}

bool TapTapSettings::TryValidate(std::string& error) const {
    std::string privacyError;
    const bool privacyValid = TryValidatePrivacy(privacyError);
    return Passes({{Utf8::IsBlank(clientId), "缺少 TapTap Client ID"},
                   {Utf8::IsBlank(clientToken), "缺少 TapTap Client Token"},
                   {!privacyValid, privacyError}},
                  error);
}

bool TapTapSettings::TryValidatePrivacy(std::string& error) const {
    return Passes({{Utf8::IsBlank(gameDisplayName), "缺少游戏展示名称"},
                   {Utf8::IsBlank(operatorName), "缺少运营主体"},
                   {!IsHttpsUrl(privacyPolicyUrl), "隐私政策必须是有效的正式 HTTPS 地址"},
                   {!IsHttpsUrl(userAgreementUrl), "用户协议必须是有效的正式 HTTPS 地址"},
                   {consentVersion < 1, "同意版本号必须大于或等于 1"}},
                  error);
}

}  // namespace Quorvane::TapTap
