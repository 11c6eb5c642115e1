#pragma once

#include "engine/core/io/tasks.h"
#include "platform/store/session.h"

namespace Testing {

/// On a phone, consents and signs in; unless the stand-ins are scripted otherwise, play is open when this returns. On
/// the desktop it does nothing. `Player` does this by itself.
inline void PassStoreGate() {
    if (auto* session = Quorvane::TapTap::RodedTapTapSession::Instance()) {
        session->AcceptAndLogin();
        // The store's answers that the next frame would take up.
        Engine::MainThread::RunPosted();
    }
}

}  // namespace Testing
