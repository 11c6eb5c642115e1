/*
 * Reads the identifier cached on the Android side and turns an unready SDK, a missing value or a
 * std::exception into a status, so callers test the result instead of catching.
 */
#include "kit/ads/device_id.h"

#include "engine/core/data/record.h"
#include "kit/ads/ad_service.h"

namespace Tessaro::Dirichlet {

OfficialDeviceIdentifier OfficialSdkDeviceId::ReadCached() {
    try {
        // Either sign of readiness is enough: the port is asked when the service itself is not
        // Ready.
        if (LuDirichletSDK::Instance().Initialization() != InitializationState::Ready &&
            !Ports().adSdk->IsInitialized()) {
            return {.status = "sdk_not_ready"};
        }
        const std::optional<std::string> json = Ports().android->ReadCachedIdentifier();
        return json ? FromJson<OfficialDeviceIdentifier>(*json) : OfficialDeviceIdentifier{.status = "unavailable"};
    } catch (const std::exception&) {
        return {.status = "bridge_unavailable"};
    }
}

}  // namespace Tessaro::Dirichlet
