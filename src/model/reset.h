#pragma once

namespace Quorvane {

/// Puts every static service of the model, and the texts, back as they are when the program starts. A background write
/// is allowed to end first. What has not been saved is lost.
void ResetModel();

}  // namespace Quorvane
