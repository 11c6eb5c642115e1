#pragma once

#include <string>

#include "engine/core/data/fields.h"
#include "engine/core/strings/utf8.h"
#include "kit/tessaro.h"

namespace Tessaro::Dirichlet {

struct OfficialDeviceIdentifier {
    std::string identifier;
    std::string kind;
    std::string provider;
    std::string status = "not_available";
    ENGINE_FIELDS(OfficialDeviceIdentifier, identifier, kind, provider, status)

    bool IsAvailable() const { return status == "available" && !Utf8::IsBlank(identifier); }
};

namespace OfficialSdkDeviceId {

/// The identifier that the SDK already holds. It never throws: `status` says why there is none.
OfficialDeviceIdentifier ReadCached();

}  // namespace OfficialSdkDeviceId

}  // namespace Tessaro::Dirichlet
