#include <cstdio>
#include <cstdlib>

#include "bench/figure.h"

namespace Tools {
namespace {

// The cost of the engine by itself comes first, and the rest follow by name.
constexpr std::array<std::string_view, 2> kLeadingFigures{"empty_frame_ms", "mixer_core_share"};

bool PrintFigures(const std::vector<std::string>& globs) {
    std::vector<const Figure*> figures = Figure::Matching(globs);
    std::ranges::stable_sort(figures, {},
                             [](const Figure* figure) { return std::ranges::find(kLeadingFigures, figure->name); });
    bool allMeasured = true;
    for (const Figure* figure : figures) {
        allMeasured &= Attempt(figure->name, [&] {
            Stage stage;
            fmt::print("{} {:.6g}\n", figure->name, figure->run(stage));
            std::fflush(stdout);
        });
    }
    return allMeasured;
}

}  // namespace
}  // namespace Tools

int main(int argc, char** argv) {
    bool done = false;
    Tools::Attempt("bench", [&] { done = Tools::PrintFigures({argv + 1, argv + argc}); });
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
