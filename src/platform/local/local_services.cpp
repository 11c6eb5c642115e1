#include "platform/local/local_services.h"

namespace Quorvane {
namespace {

std::optional<LocalServices> services;

}  // namespace

LocalServices& LocalServices::Get() {
    return services ? *services : services.emplace();
}

void LocalServices::Reset() {
    services.reset();
}

}  // namespace Quorvane
