/*
 * Runs the chosen figures one after another, each on a stage of its own, and prints a line for
 * each one that succeeds. A figure that throws is reported by Attempt and the rest still run, but
 * the exit code then tells of failure.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "bench/figure.h"

namespace Tools {
namespace {

// The cost of the engine by itself comes first, and the rest follow by name.
constexpr std::array<std::string_view, 2> kLeadingFigures{"empty_frame_ms", "mixer_core_share"};

bool PrintFigures(const std::vector<std::string>& globs, bool brief) {
    std::vector<const Figure*> figures = Figure::Matching(globs);
    // The leading figures sort by their place in the list, 0 or 1, and the others all get its end,
    // so the stable sort leaves those in the name order that Matching gave.
    std::ranges::stable_sort(figures, {},
                             [](const Figure* figure) { return std::ranges::find(kLeadingFigures, figure->name); });
    bool allMeasured = true;
    for (const Figure* figure : figures) {
        allMeasured &= Attempt(figure->name, [&] {
            Stage stage(brief);
            fmt::print("{} {:.6g}\n", figure->name, figure->run(stage));
            std::fflush(stdout);
        });
    }
    return allMeasured;
}

}  // namespace
}  // namespace Tools

int main(int argc, char** argv) {
    std::vector<std::string> globs;
    bool brief = false;
    CLI::App parser("Measures the game and prints one \"name value\" line for each figure.", "scripts/bench");
    parser.add_option("NAME", globs, "Figures to measure, or globs of them (default: all)");
    parser.add_flag("--brief", brief, "Each figure in its shortest form, as CI runs it: the values mean nothing");
    CLI11_PARSE(parser, argc, argv);
    bool done = false;
    // If a glob names nothing, Matching throws before any figure runs, and done stays false.
    Tools::Attempt("bench", [&] { done = Tools::PrintFigures(globs, brief); });
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
