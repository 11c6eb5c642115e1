#pragma once

#include "common/listed.h"
#include "common/stage.h"

namespace Tools {

/// A stage whose pictures go into a folder under one name.
class Shoot : public Stage {
public:
    Shoot(std::string folder, std::string name, bool brief = false)
        : Stage(brief), folder(std::move(folder)), name(std::move(name)) {}

    /// Saves the screen as the last frame left it, as "<name>.png" or "<name>-<moment>.png".
    void Take(std::string_view moment = {}) { Save(Graphics().Capture(), moment); }

    /// Throws when the file cannot be written. A brief shoot saves the picture at a small part of its size, since
    /// packing the whole of it takes longer than drawing it.
    void Save(const Image& image, std::string_view moment = {}) const;

    /// For a view whose pictures go under another name than its own.
    void Rename(std::string newName) { name = std::move(newName); }

private:
    std::string folder;
    std::string name;
};

/// A view or a moment for scripts/shots. Any file under tools/shots adds its own:
///
///     const Shot kWorkshop("workshop", [](Shoot& shoot) {
///         Testing::GameHarness& game = shoot.Start({.scene = "workshop"});
///         game.Run(2);
///         shoot.Take();
///     });
using Shot = Listed<void(Shoot&)>;

/// Each pixel the mean of a square of `factor` by `factor` pixels.
Image Shrunk(const Image& large, int factor);

}  // namespace Tools
