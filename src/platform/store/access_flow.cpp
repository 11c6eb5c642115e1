/*
 * Decides whether the player may play, as a state machine that goes from consent through
 * initialisation and login to the compliance check. Each login attempt takes a new `operation`
 * number and hands it to its steps as a token, so an answer to an abandoned attempt is dropped.
 * Compliance verdicts carry no token: they come through the client's event and are filtered by
 * state, and a later one can withdraw access already given. Set makes each change of state and
 * raises Changed, so a listener may have moved the flow on by the time Set returns.
 */
#include "platform/store/access_flow.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/strings/utf8.h"
#include "kit/kit.h"

namespace Quorvane::TapTap {
namespace {

using enum RodedTapTapAccessFlow::AccessState;

// The one code that can lead to Allowed.
constexpr int kPassed = 500;
constexpr const char* kLoginPrompt = "请使用 TapTap 账号登录。";
constexpr const char* kLoginExpired = "登录状态已失效，请重新登录。";

struct Verdict {
    int code;
    RodedTapTapAccessFlow::AccessState state;
    const char* message;
};

constexpr std::array kVerdicts{
    Verdict{1000, ReadyToLogin, kLoginExpired},
    Verdict{1001, ReadyToLogin, kLoginExpired},
    Verdict{1030, Restricted, "当前时段暂时无法游玩，请在允许的时间再来。"},
    Verdict{1050, Restricted, "本次可玩时间已用完，请稍后再来。"},
    Verdict{1100, Restricted, "当前账号不符合本游戏的适龄要求。"},
    Verdict{1200, Error, "认证服务暂时不可用，请检查网络后重试。"},
    Verdict{9002, Error, "实名认证尚未完成，可重新认证。"},
};
// Stands in for any code that the table lacks, so an unknown verdict never lets the player in.
constexpr Verdict kUnknownVerdict{0, RestartRequired, "暂时无法确认可玩状态，请重新启动游戏后再试。"};

}  // namespace

RodedTapTapAccessFlow::RodedTapTapAccessFlow(std::unique_ptr<ITapTapClient> ownClient,
                                             std::shared_ptr<const TapTapSettings> givenSettings, bool consentGranted)
    : client(std::move(ownClient)), settings(std::move(givenSettings)) {
    if (!client) {
        throw std::invalid_argument("client");
    }
    verdicts = client->ComplianceResult.Subscribe([this](int code) { OnComplianceResult(code); });
    if (std::string error; !settings || !settings->TryValidate(error)) {
        Set(ConfigurationMissing, "登录服务尚未配置完成，请联系开发者。");
    } else if (consentGranted) {
        Set(ReadyToLogin, kLoginPrompt);
    } else {
        Set(NeedsConsent, "请阅读并同意用户协议与隐私政策后继续。");
    }
}

bool RodedTapTapAccessFlow::IsBusy() const {
    return state == Initializing || state == SigningIn || state == CheckingCompliance;
}

void RodedTapTapAccessFlow::AcceptConsent() {
    if (state == NeedsConsent) {
        Set(ReadyToLogin, kLoginPrompt);
    }
}

void RodedTapTapAccessFlow::BeginLoginAsync() {
    // The busy states fail CanRetry, so a second request during a login does nothing.
    if (disposed || !CanRetry()) {
        return;
    }
    accountId.clear();
    // Makes answers to earlier attempts stale: once this is 4, a late answer that carries 3 fails
    // Current.
    const int token = ++operation;
    if (initialized) {
        SignIn(token);
        return;
    }
    Set(Initializing, "正在连接登录服务…");
    Step(token, [&] {
        client->InitializeAsync(settings.get(), [this, token](const Outcome& outcome) {
            if (Succeeded(token, outcome)) {
                initialized = true;
                SignIn(token);
            }
        });
    });
}

void RodedTapTapAccessFlow::SignIn(int token) {
    Set(SigningIn, "请完成 TapTap 登录…");
    Step(token, [&] {
        client->LoginAsync([this, token](const Outcome& outcome) {
            // A login that ends well but names no account is turned into a failure, so a blank id
            // never reaches the compliance check.
            const bool nobody = outcome.kind == Outcome::Kind::Done && Utf8::IsBlank(outcome.text);
            if (Succeeded(token, nobody ? Outcome::Failure("No account returned.") : outcome)) {
                CheckCompliance(token, outcome.text);
            }
        });
    });
}

void RodedTapTapAccessFlow::CheckCompliance(int token, const std::string& openId) {
    // Must be set before the check starts, since OnComplianceResult grants access only with an
    // account id, and the verdict may come during the call.
    accountId = openId;
    Set(CheckingCompliance, "正在确认实名认证与可玩状态…");
    Step(token, [&] { client->StartCompliance(openId); });
}

// A listener may have ended the attempt while it heard of the state that leads to this step.
void RodedTapTapAccessFlow::Step(int token, const std::function<void()>& call) {
    // A call that fails is treated like a failed answer and leads to Error, unless the token has
    // gone stale meanwhile.
    if (Current(token) && !Tessaro::Attempt(call)) {
        Succeeded(token, {Outcome::Kind::Failed});
    }
}

// Ends the attempt when its step did not succeed.
bool RodedTapTapAccessFlow::Succeeded(int token, const Outcome& outcome) {
    if (!Current(token)) {
        return false;
    }
    if (outcome.kind == Outcome::Kind::Cancelled) {
        Set(ReadyToLogin, "登录已取消，可重新登录。");
    } else if (outcome.kind == Outcome::Kind::Failed) {
        Set(Error, "登录服务暂时不可用，请检查网络后重试。");
    }
    return outcome.kind == Outcome::Kind::Done;
}

void RodedTapTapAccessFlow::OnComplianceResult(int code) {
    // Verdicts count while one is awaited, during play and while suspended. Those raised during
    // SafeEndSession are ignored.
    if (suppressCallbacks || (state != CheckingCompliance && state != Allowed && state != Suspended)) {
        return;
    }
    lastComplianceCode = code;
    // A repeated pass while Allowed or Suspended only updates the last code.
    if (code != kPassed) {
        TakeAccessAway(code);
    } else if (state == CheckingCompliance && !accountId.empty()) {
        Set(Allowed, "认证通过。");
    }
}

void RodedTapTapAccessFlow::TakeAccessAway(int code) {
    const auto* known = std::ranges::find(kVerdicts, code, &Verdict::code);
    const Verdict& verdict = known == kVerdicts.end() ? kUnknownVerdict : *known;
    // Outdates the attempt before listeners hear of the verdict. Code 1050 then gives Restricted
    // and keeps the account id, while 1000 gives ReadyToLogin, logs out and clears it.
    ++operation;
    Set(verdict.state, verdict.message);
    if (verdict.state == ReadyToLogin) {
        SafeEndSession(true);
        accountId.clear();
    }
}

void RodedTapTapAccessFlow::Suspend() {
    if (state == Allowed) {
        Set(Suspended, "返回游戏后将重新确认可玩状态。");
    }
}

void RodedTapTapAccessFlow::ResumeAsync() {
    if (state == Suspended) {
        // BeginLoginAsync refuses to start from Suspended, so the state has to change first.
        Set(ReadyToLogin, "正在重新确认登录状态…");
        BeginLoginAsync();
    }
}

void RodedTapTapAccessFlow::RequireRestart(std::string reason) {
    ++operation;
    Set(RestartRequired, std::move(reason));
    SafeEndSession(false);
}

void RodedTapTapAccessFlow::Dispose() {
    // The destructor calls this too, so a second call must do nothing. From here on Current is
    // false for every token.
    if (!std::exchange(disposed, true)) {
        verdicts.End();
        SafeEndSession(false);
        Tessaro::Attempt([this] { client->Dispose(); });
    }
}

void RodedTapTapAccessFlow::Set(AccessState value, std::string text) {
    // Text and state are both in place before Changed is raised, so a listener sees a matching
    // pair.
    message = std::move(text);
    state = value;
    Guarded("Store access", [this] { Changed.Raise(); });
}

void RodedTapTapAccessFlow::SafeEndSession(bool logout) {
    if (!initialized) {
        return;
    }
    suppressCallbacks = true;
    Tessaro::Attempt([&] {
        client->ExitCompliance();
        if (logout) {
            client->Logout();
        }
    });
    suppressCallbacks = false;
}

}  // namespace Quorvane::TapTap
