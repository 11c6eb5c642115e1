#pragma once

#include "platform/services.h"

namespace Quorvane {

/// Before the first scene: starts the platform's services over the workshop and, on a phone, puts up the store's gate.
void BootServices(const ServicePorts& ports);

}  // namespace Quorvane
