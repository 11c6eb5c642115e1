/*
 * Builds the text shown when ad initialization fails and hands it to the Android port, which shows
 * or dismisses the dialog.
 */
#include "kit/ads/failure_dialog.h"

#include "kit/ads/ad_ports.h"
#include "kit/kit.h"

namespace Tessaro::Dirichlet {
namespace {

// Looks at the unredacted error. A code such as "INIT_TIMEOUT" is enough, even with a blank
// message.
bool IsTimeout(const AdError& error) {
    return Utf8::ContainsIgnoringCase(error.code, "timeout") || Utf8::ContainsIgnoringCase(error.message, "timeout") ||
           Utf8::ContainsIgnoringCase(error.message, "timed out") || Utf8::Contains(error.message, "超时");
}

}  // namespace

std::string InitializationFailureDialog::Message(const AdError& error, bool retried) {
    // A blank code or message is replaced by a fallback, so neither line of the dialog is left
    // empty.
    const std::string code = Utf8::IsBlank(error.code) ? "init_error" : Redacted(error.code);
    const std::string reason =
        Utf8::IsBlank(error.message) ? "SDK 未提供具体原因" : Redacted(Utf8::Trim(error.message));
    return fmt::format(
        "{}\n\n原因：{}\n错误码：{}\n\n当前无法观看广告获取奖励（可截图并加入 Q 群联系管理员反馈），但仍可继续游戏。",
        retried ? "已自动重试一次，广告服务仍未初始化成功。" : "广告服务未初始化成功。",
        IsTimeout(error) ? "初始化超时（" + reason + "）" : reason, code);
}

void InitializationFailureDialog::Show(const AdError& error, bool retried) {
    Ports().android->ShowFailureDialog(Message(error, retried));
}

void InitializationFailureDialog::Dismiss() {
    // Without an Android port there is nothing to dismiss, and the call does nothing.
    if (Ports().android) {
        Ports().android->DismissFailureDialog();
    }
}

}  // namespace Tessaro::Dirichlet
