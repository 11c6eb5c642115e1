/*
 * Reads the options, then runs the ordeals that match the given names one after another and turns
 * their results into the exit code. Started with a victim folder, it plays there until it is
 * killed and never reaches the ordeals.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "soak/ordeal.h"

int main(int argc, char** argv) {
    using namespace Tools;
    Effort effort;
    std::vector<std::string> globs;
    double minutes = 0;
    CLI::App options("Breaks the game on purpose, and checks that nothing is lost.", "soak");
    options.add_flag("--brief", effort.brief, "A few rounds of each, as the tests run them");
    options.add_option("--seed", effort.seed, "Where chance starts (default: 1)");
    options.add_option("--minutes", minutes, "Stop each ordeal after this long, when it is not done by then")
        ->check(CLI::PositiveNumber);
    std::string victimFolder;
    options.add_option("--victim", victimFolder)->group("");
    options.add_option("NAME", globs, "Only these ordeals; each may be a glob");
    CLI11_PARSE(options, argc, argv);
    if (!victimFolder.empty()) {
        PlayUntilKilled(victimFolder, effort.seed);
    }

    bool survived = true;
    // The inner attempts change survived while this one runs. The right side of the assignment is
    // evaluated first, so a failure noted inside is kept.
    survived &= Attempt("soak", [&] {
        for (const Ordeal* ordeal : Ordeal::Matching(globs)) {
            // The deadline is set anew for each ordeal, so a slow one takes no time from the next.
            if (minutes > 0) {
                effort.deadline = Effort::Clock::now() + std::chrono::duration_cast<Effort::Clock::duration>(
                                                             std::chrono::duration<double, std::ratio<60>>(minutes));
            }
            survived &= Attempt(ordeal->name, [&] { fmt::print("{}: {}\n", ordeal->name, ordeal->run(effort)); });
            std::fflush(stdout);
        }
    });
    return survived ? EXIT_SUCCESS : EXIT_FAILURE;
}
