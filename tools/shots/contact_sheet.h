#pragma once

#include "shots/portrait.h"
#include "shots/shot.h"

namespace Tools {

/// The resource paths of the models in a folder, or of those that a glob names, with numbers in their natural order.
/// Leading folders may be left out: "Relics" and "Zerur/Relics/*" are the same.
std::vector<std::string> FindModels(const std::string& folderOrGlob);

/// Saves portraits of the models side by side, each with its name, its size and its number of triangles. What does not
/// fit one sheet goes on numbered ones. Throws at the end if any model could not be shown.
void TakeContactSheets(Shoot& shoot, const std::vector<std::string>& models, const PortraitView& view,
                       std::string_view title = {});

}  // namespace Tools
