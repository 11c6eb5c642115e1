/*
 * Fills an Options from the command line and then does one of four things: prints the names of the
 * shots, saves one portrait, saves contact sheets, or takes the shots that match. Failures travel
 * as exceptions up to main, where they become the exit code. When shots are taken, the failure is
 * held back until the rest have had their turn.
 */
#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "shots/contact_sheet.h"

namespace Tools {
namespace {

constexpr int kLargestPortrait = 1024;

struct Options {
    std::string folder;
    std::vector<std::string> names;
    std::vector<std::string> sheet;
    std::string portrait;
    std::string fileName;
    PortraitView view;
    bool list = false;
    bool brief = false;
};

// The parser keeps references to these fields and writes to them while parsing, so `options` must
// outlive that. An option that is not given leaves its field alone, which is how PortraitView's
// own angles and size serve as defaults.
void Describe(CLI::App& parser, Options& options) {
    parser.add_option("DIR", options.folder, "Where the pictures go");
    parser.add_option("NAME", options.names, "Shots to take, or globs of them (default: all)");
    parser.add_flag("--list", options.list, "Print the names of the shots");
    parser.add_flag("--brief", options.brief,
                    "Each shot in its shortest form, as CI runs it, with small pictures and fewer of them");
    parser.add_option("--sheet", options.sheet, "Instead, a contact sheet of these folders or globs of models");
    parser.add_option("--portrait", options.portrait, "Instead, the model at this resource path on a clear background");
    parser.add_option("--as", options.fileName, "The name of the sheet's or the portrait's file, without \".png\"");
    parser.add_option("--yaw", options.view.yaw, "Degrees from the right at which models are seen");
    parser.add_option("--pitch", options.view.pitch, "Degrees from above");
    parser.add_option("--roll", options.view.roll, "Degrees by which they lean to the right");
    // The portrait's camera divides by the height, so 0 must not get through. The upper bound is
    // for the finished picture; three times as many pixels are drawn each way, up to 3072.
    parser.add_option("--width", options.view.width, "Pixels for each model")->check(CLI::Range(1, kLargestPortrait));
    parser.add_option("--height", options.view.height, "Pixels for each model")->check(CLI::Range(1, kLargestPortrait));
}

void TakeShots(const Options& options) {
    bool complete = true;
    for (const Shot* shot : Shot::Matching(options.names)) {
        // `&=` makes the attempt even after an earlier failure, where `&&` would skip it.
        complete &= Attempt(shot->name, [&] {
            Shoot shoot(options.folder, shot->name, options.brief);
            shot->run(shoot);
        });
    }
    if (!complete) {
        throw std::runtime_error("some shots failed");
    }
}

void TakeSheet(const Options& options) {
    std::vector<std::string> models;
    for (const std::string& glob : options.sheet) {
        const std::vector<std::string> found = FindModels(glob);
        // Stops before any picture is taken, so a mistyped name does not pass for a smaller sheet.
        if (found.empty()) {
            throw std::runtime_error("No model is named " + glob);
        }
        // Models are sorted within each argument only, and one that two arguments name is shown
        // twice.
        models.insert(models.end(), found.begin(), found.end());
    }
    Shoot shoot(options.folder, options.fileName.empty() ? "sheet" : options.fileName);
    TakeContactSheets(shoot, models, options.view);
}

void TakeOnePortrait(const Options& options) {
    const std::string modelName = std::filesystem::path(options.portrait).filename();
    Shoot shoot(options.folder, options.fileName.empty() ? modelName : options.fileName);
    shoot.Start();
    // Saves the returned image and not the screen, so the file has the view's size and a clear
    // background.
    shoot.Save(TakePortrait(shoot, options.portrait, options.view).image);
}

// The order decides which option wins: --list needs no folder, and --portrait goes before --sheet,
// which goes before the names of shots.
void Run(const Options& options) {
    if (options.list) {
        for (const Shot* shot : Shot::Matching({})) {
            fmt::print("{}\n", shot->name);
        }
    } else if (options.folder.empty()) {
        throw std::runtime_error("name the folder for the pictures, or see --help");
    } else if (!options.portrait.empty()) {
        TakeOnePortrait(options);
    } else if (!options.sheet.empty()) {
        TakeSheet(options);
    } else {
        TakeShots(options);
    }
}

}  // namespace
}  // namespace Tools

int main(int argc, char** argv) {
    Tools::Options options;
    CLI::App parser("Takes pictures of the game and its models.", "scripts/shots");
    Tools::Describe(parser, options);
    CLI11_PARSE(parser, argc, argv);
    return Tools::Attempt("shots", [&] { Tools::Run(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
