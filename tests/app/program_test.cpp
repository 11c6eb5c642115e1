#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/folders.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* kUnseen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

/// Runs a copy of the real program, in a folder of its own and with no display.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status = -1;
        std::string output;
    };

    ProgramTest() { fs::copy_file(ZERUR_PROGRAM, folder.Path() + "/zerur"); }

    Outcome Shell(const std::string& command) const {
        // The system's video drivers leak a little, which a sanitised build would report as a failure.
        const std::string line = fmt::format(
            "cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME && "
            "export HOME='{0}' ASAN_OPTIONS=detect_leaks=0 && {{ {1}; }} 2>&1",
            folder.Path(), command);
        Outcome outcome;
        FILE* pipe = popen(line.c_str(), "r");
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
            outcome.output += static_cast<char>(c);
        }
        const int status = pclose(pipe);
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    void ExpectRefusal(const std::string& command, const std::string& reason) const {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
        // Steam is asked for before the scene is read, and says in a line of its own that it is not running.
        const int steamLines = outcome.output.starts_with("warning: Quorvane Steam") ? 1 : 0;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n') - steamLines, 1) << outcome.output;
    }

    Testing::TemporaryFolder folder;
};

TEST_F(ProgramTest, HelpAndVersionNeedNothingElse) {
    EXPECT_THAT(Shell("./zerur --help && echo fine").output, testing::ContainsRegex("--data-dir.*fine"));
    EXPECT_THAT(Shell("./zerur --version").output, testing::MatchesRegex("zerur [0-9.]+\n"));
}

TEST_F(ProgramTest, WhatCannotStartEndsWithOneClearLine) {
    ExpectRefusal("./zerur", "asset folder is missing");

    folder.Write("assets/scenes/broken.json", R"({"objects": [{"name": "Anvil", "components": [{"type": "Nail"}]}]})");
    ExpectRefusal("./zerur --frobnicate", "--frobnicate");
    ExpectRefusal("./zerur --platform toaster", "toaster");
    ExpectRefusal("./zerur --scene attic", "no scene \"attic\"");
    ExpectRefusal("./zerur --scene ../scenes/broken", "no scene");
    ExpectRefusal("./zerur --scene broken --data-dir zerur/saves", "zerur/saves");
    ExpectRefusal("./zerur --scene broken --data-dir zerur", "zerur is not a folder");
    ExpectRefusal("./zerur --scene broken --data-dir /dev/null", "/dev/null is not a folder");
    // Root may write anywhere by its permissions, yet nothing can be saved in the kernel's own folders.
    ExpectRefusal("./zerur --scene broken --data-dir /proc", "/proc is not a folder");
    ExpectRefusal("XDG_RUNTIME_DIR=$PWD ./zerur --scene broken", "no display");
    ExpectRefusal("SDL_VIDEODRIVER=dummy ./zerur --scene broken", "OpenGL ES");
    ExpectRefusal(fmt::format("{} ./zerur --scene broken", kUnseen), "scenes/broken.json: object \"Anvil\"");
}

TEST_F(ProgramTest, ASignalEndsTheGameInGoodOrder) {
    fs::create_directory_symlink(Testing::ShippedAssetFolder(), folder.Path() + "/assets");
    // The data folder appears just before the window opens. `timeout` passes the signal on, and ends a game that hangs.
    constexpr const char* kScript =
        "rm -rf .local; {} timeout -s KILL 120 ./zerur & "
        "while kill -0 $! && [ ! -d .local/share/zerur ]; do sleep 0.1; done; sleep 1; kill -{} $!; wait $!";
    for (const char* signal : {"TERM", "INT"}) {
        const Outcome outcome = Shell(fmt::format(kScript, kUnseen, signal));
        EXPECT_EQ(outcome.status, 0) << signal << ": " << outcome.output;
    }
}

// A second click on the desktop entry must not start a game that writes the same saves in turn with the first. What
// it finds of the folder is compared by size and times, to the nanosecond, of every file and folder in it.
TEST_F(ProgramTest, ASecondGameOnTheSameFolderLeavesAtOnceAndAKilledOneHoldsItNoLonger) {
    fs::create_directory_symlink(Testing::ShippedAssetFolder(), folder.Path() + "/assets");
    folder.Write("play.sh", fmt::format(R"(
        start() {{ {} timeout -s KILL 120 ./zerur --data-dir data > "$1" 2>&1 & }}
        ready() {{ until grep -qs 'workshop is ready' "$1"; do kill -0 $! || exit 1; sleep 0.1; done; sleep 1; }}
        look() {{ find data -printf '%p %s %T@ %C@\n' | sort; }}
        start first.log; first=$!; ready first.log
        look > before
        begin=$(date +%s%N)
        {} timeout -s KILL 10 ./zerur --data-dir data > second.log 2>&1; echo "second $?"
        [ $(( ($(date +%s%N) - begin) / 1000000 )) -lt 2000 ] && echo "within 2 s"
        look | diff before - && echo "unchanged"
        {{ pkill -KILL -P $first; wait $first; }} 2> /dev/null
        start third.log; ready third.log
        kill $! && wait $! && echo "third 0"
        cat second.log)",
                                        kUnseen, kUnseen));
    const Outcome outcome = Shell("sh play.sh");
    const std::string refusal =
        fmt::format("zerur: 游戏已在运行，并正在使用数据文件夹 {}/data。\n", fs::canonical(folder.Path()).string());
    EXPECT_EQ(outcome.output, "second 1\nwithin 2 s\nunchanged\nthird 0\n" + refusal);
}

// Started from the desktop, the game has no terminal to say why it will not start, so each refusal of its folder is
// shown in a window too. A launcher, a pipe or "$(zerur)" waits until every holder of the output has let go of it, so
// the window must hold nothing of the game's: the line comes, the pipe closes and the status is given at once, while
// the window waits for the player's Enter. However long the folder's path, and however many line breaks it holds, the
// window and its button stay on the screen.
TEST_F(ProgramTest, EveryRefusalOfTheFolderIsShownInAWindowThatKeepsNobodyWaiting) {
    fs::create_directory_symlink(Testing::ShippedAssetFolder(), folder.Path() + "/assets");
    folder.Write("play.sh", R"sh(
        windows() { xdotool search --name '^Zerur$' 2> /dev/null; }
        # A sanitised window on a busy machine may take seconds to come.
        wait_for() { for i in $(seq 200); do eval "$1" && return 0; sleep 0.1; done; return 1; }
        # A search can miss a window while another comes or goes, so this is asked again until it holds.
        on_screen() {
            found=$(windows) && [ -n "$found" ] || return 1
            for window in $found; do
                geometry=$(xdotool getwindowgeometry --shell "$window" 2> /dev/null) || return 1
                eval "$geometry"
                [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 640 ] && [ $((Y + HEIGHT)) -le 360 ] || return 1
            done
        }
        refuse() {
            begin=$(date +%s%N)
            { timeout -s KILL 10 ./zerur --data-dir "$2" 2>&1; echo "status $?"; } | timeout 5 cat > said
            [ $(( ($(date +%s%N) - begin) / 1000000 )) -lt 2000 ] && echo "$1 let go"
            grep -c '^zerur: ' said; tail -n 1 said
            wait_for '[ -n "$(windows)" ]' && echo "$1 shown"
            wait_for on_screen && echo "$1 on the screen"
            for window in $(windows); do xdotool key --window "$window" Return; done
            wait_for '[ -z "$(windows)" ]' && echo "$1 closed"
        }
        mkdir held piped
        (exec 9> held/zerur.lock; flock 9; touch locked; exec sleep 60) > /dev/null 2>&1 & holder=$!
        wait_for '[ -e locked ]'
        refuse held held
        kill $holder
        mkfifo piped/zerur.lock
        refuse piped piped
        refuse /proc /proc
        touch long
        refuse long "long/$(printf '%03000d' 0)"
        refuse breaks "long/$(for i in $(seq 60); do printf 'a\n'; done)")sh");
    const Outcome outcome =
        Shell("xvfb-run --auto-servernum --server-args='-screen 0 640x360x24' sh play.sh 2> /dev/null");
    std::string expected;
    for (const char* data : {"held", "piped", "/proc", "long", "breaks"}) {
        expected += fmt::format("{0} let go\n1\nstatus 1\n{0} shown\n{0} on the screen\n{0} closed\n", data);
    }
    EXPECT_EQ(outcome.output, expected);
}

// Some launchers and service managers start a program with its standard streams closed. The game's first files would
// take their numbers, and what it logs would go into one of them: into the connection to the display, where it broke
// the protocol and left the game waiting on the display when asked to quit.
TEST_F(ProgramTest, AGameStartedWithItsStreamsClosedQuitsWhenAsked) {
    fs::create_directory_symlink(Testing::ShippedAssetFolder(), folder.Path() + "/assets");
    folder.Write("play.sh", R"(
        SDL_AUDIODRIVER=dummy timeout -s KILL 120 ./zerur --data-dir data < /dev/null >&- 2>&- &
        until xdotool search --name '^Zerur$' > /dev/null 2>&1; do kill -0 $! || exit 1; sleep 0.1; done
        sleep 3
        kill $!
        for i in $(seq 50); do kill -0 $! 2> /dev/null || break; sleep 0.1; done
        kill -0 $! 2> /dev/null && echo "still running 5 s after the signal" && kill -KILL $!
        wait $!)");
    const Outcome outcome = Shell("xvfb-run --auto-servernum --server-args='-screen 0 640x360x24' sh play.sh");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

// Clicks strike the title and hurry the opening along, until the opening's first checkpoint is on the disk.
TEST_F(ProgramTest, RealKeysAndClicksLeadFromTheTitleToASavedRun) {
    fs::create_directory_symlink(Testing::ShippedAssetFolder(), folder.Path() + "/assets");
    folder.Write("play.sh", R"(
        SDL_AUDIODRIVER=dummy timeout -s KILL 400 ./zerur --data-dir data &
        until grep -qs 'active.":true' data/Save/run*.json; do
            kill -0 $! || exit 1
            xdotool mousemove 320 180 click 1 sleep 0.2 key space sleep 0.2
        done
        kill $! && wait $!)");
    const Outcome outcome = Shell("xvfb-run --auto-servernum --server-args='-screen 0 640x360x24' sh play.sh");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
}

}  // namespace
}  // namespace Quorvane
