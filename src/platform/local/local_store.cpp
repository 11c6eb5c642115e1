/*
 * Plays the store and the privacy host from values that a test can set. Each store call hands its
 * answer as a function to a ScriptedCall. The privacy receipt is a real file, so acceptance
 * outlasts the object that wrote it.
 */
#include "platform/local/local_store.h"

#include "engine/core/io/files.h"
#include "engine/core/profile.h"
#include "platform/store/privacy_consent.h"

namespace Quorvane::TapTap {
namespace {

std::string ReceiptPath() {
    return Files::Join(Files::Join(Profile::Current().dataFolder, RodedPrivacyConsent::PreferencesName),
                       RodedPrivacyConsent::ReceiptKey);
}

}  // namespace

void LocalStore::Initialize(const StoreOptions& /*options*/) {
    // The listener and the error are copied at the call, so changing them later does not alter
    // this answer.
    initialization.Take([listener = initListener, error = initializationError] {
        error ? listener->OnInitFail(*error, {}) : listener->OnInitSuccess();
    });
}

void LocalStore::CurrentAccount(OutcomeHandler answered) {
    currentAccount.Take([answered, account = signedIn] { answered({.text = account}); });
}

void LocalStore::Login(std::span<const std::string_view> /*scopes*/, OutcomeHandler answered) {
    // Signs in before the answer is handed over, and only when the login is scripted to succeed
    // without an exception.
    if (loginOutcome.kind == Outcome::Kind::Done && !login.exception) {
        signedIn = loginOutcome.text;
    }
    login.Take([answered, outcome = loginOutcome] { answered(outcome); });
}

void LocalStore::StartCompliance(std::string_view /*openId*/) {
    compliance.Take([callback = onVerdict, code = verdict] { callback(code, {}); });
}

bool LocalPrivacy::IsAccepted(std::string_view fingerprint) {
    const std::string path = ReceiptPath();
    return Files::Exists(path) && RodedPrivacyConsent::Matches(Files::Read(path), fingerprint);
}

bool LocalPrivacy::Accept(std::string_view fingerprint) {
    Files::Replace(ReceiptPath(), fingerprint);
    return true;
}

void LocalPrivacy::OpenDocument(bool privacy) {
    opening.Take([this, privacy] { document = privacy ? Document::PrivacyPolicy : Document::UserAgreement; });
}

}  // namespace Quorvane::TapTap
