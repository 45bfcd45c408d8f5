#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>
#include <tuple>

#include "app/script_player.h"
#include "tests/common/deadline.h"
#include "tests/common/temp_dir.h"
#include "tests/sdl/png_pixels.h"

namespace {

// The demo room: a tap on the bell, or on the bell at the bottom (the mat),
// rings it and counts; a click on the door leads, 500 ms later, to the vault.
class DemoRoom : public rt::Clip {
public:
    void constructed() override {
        add_frame_script(1, [this] {
            stop();
            for (const char* bell : {"bell", "mat"})
                child(bell).add_listener(rt::events::mouse_down, this, "ring", [this](rt::Event& e) {
                    e.target->goto_and_stop(2);
                    child("count").set_text(std::to_string(++rings_));
                });
            child("door").add_listener(rt::events::click, this, "enter", [this](rt::Event&) {
                rt::current().scheduler().set_timeout(500, [this] { goto_and_stop("vault"); });
            });
        });
    }

private:
    // Kept on the room and not on the bell, so a fresh bell on another frame range does not reset
    // it.
    int rings_ = 0;
};

// What outlives a run: play() copies these out before its local game is destroyed.
struct ScriptRun {
    int status;
    std::string out, err;
    rt::Micros clock;  // virtual time when the script ended
};

// The root is named by text, so the class must be registered under exactly that name for the game
// to create it.
app::GameOptions demo_options() {
    app::GameOptions options;
    options.assets = ESCAPE_TEST_FIXTURES "/demo";
    options.root = "DemoRoom";
    options.extra_classes = [](rt::ClassRegistry& c) { c.add("DemoRoom", [] { return std::make_shared<DemoRoom>(); }); };
    return options;
}

// Each call gets its own game, whose clock starts at 0; ScriptRun::clock is therefore the time
// this one script used up.
ScriptRun play(const std::string& script) {
    app::Game game(demo_options());
    std::ostringstream out, err;
    int status = app::run_script_text(game, script, out, err);
    return {status, out.str(), err.str(), game.runtime().scheduler().now()};
}

TEST(ScriptPlayerTest, DemoScriptWithTapsWaitsAndExpectationsPasses) {
    // Both spellings of the bell's path ring the same bell, hence count 2. The door listens for a
    // click, so it takes the down and the up together to start its timer. The waits of 499 and 1
    // ms then pin the change from both sides: still the hall just before 500 ms, the vault at 500.
    auto r = play(R"(# ring twice, then walk into the vault, where a shade covers the bell
expect shell label hall
tap bell
tap @DemoRoom.bell
expect bell frame 2
expect count text 2
down door
up door
wait 499
expect shell label hall
wait 1
expect shell label vault
expect bell x 400
expect bell frame 1   # a fresh bell on the vault's range
expect shade visible true
key back
dump
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("app back_default"), std::string::npos) << "the recording services print their calls";
    EXPECT_NE(r.out.find("bell DemoBell frame=1"), std::string::npos) << r.out;
}

TEST(ScriptPlayerTest, FailuresNameTheLineAndWhatWasFound) {
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"tap bell\n\nexpect count text 5\n", "line 3: expect count text 5: expected count text 5, found 1"},
        {"expect nothing_here visible true\n", "line 1: expect nothing_here visible true: step 'nothing_here'"},
        {"tap door.bell\n", "step 'bell' of 'door.bell' matches nothing under shell.door"},
        {"tapat 10 10\nexpect shell frame 1\nexpect shell alpha 0.5\n", "line 3: expect shell alpha 0.5: expected shell alpha 0.5, found 1"},
        {"jump bell\n", "line 1: jump bell: unknown command 'jump'"},
        {"wait soon\n", "expected a number for MS, found 'soon'"},
        {"expect scene hall\n", "no level is running"},
    };
    for (const auto& c : cases) {
        auto r = play(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "script:\n" << c.script << "stderr: " << r.err;
    }
}

// Lines no player could mean: each is refused on its own line (after a first
// line that holds), and the script exits 1 with a message saying why.
TEST(ScriptPlayerTest, BadLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        // words missing or left over
        {"tap", "wrong number of words (0 after tap): write tap PATH"},
        {"tap bell door", "wrong number of words (2 after tap): write tap PATH"},
        {"down", "write down PATH"},
        {"up bell door", "write up PATH"},
        {"tapat 10", "write tapat X Y"},
        {"tapat 1 2 3", "wrong number of words (3 after tapat): write tapat X Y"},
        {"wait", "write wait MS"},
        {"wait 1 2", "write wait MS"},
        {"key", "write key back"},
        {"key back now", "write key back"},
        {"key home", "unknown key 'home'"},
        {"tilt", "write tilt X"},
        {"activate now", "wrong number of words (1 after activate): write activate with no other word"},
        {"deactivate now", "write deactivate with no other word"},
        {"expect", "write expect PATH PROP VALUE, screen LABEL or scene LABEL"},
        {"expect screen", "wrong number of words (1 after expect)"},
        {"expect screen hall vault", "expect screen takes one LABEL"},
        {"expect scene", "wrong number of words (1 after expect)"},
        {"expect bell frame", "expect takes PATH PROP VALUE"},
        {"expect count text 0 1", "wrong number of words (4 after expect)"},
        {"expect bell size 60", "unknown property 'size'"},
        {"dump bell door", "write dump [PATH]"},
        {"shot", "write shot FILE"},
        {"shot a.png b.png", "write shot FILE"},
        {"tap \"bell", "a quoted word has no closing '\"'"},
        // numbers that are no numbers, or no time a script can wait
        {"wait soon", "expected a number for MS, found 'soon'"},
        {"wait 10ms", "expected a number for MS, found '10ms'"},
        {"wait inf", "expected a finite number for MS, found 'inf'"},
        {"wait -inf", "expected a finite number for MS, found '-inf'"},
        {"wait nan", "expected a finite number for MS, found 'nan'"},
        {"wait 1e400", "expected a finite number for MS, found '1e400'"},
        {"wait 1e300", "wait takes 0 to 86400000 ms (one day), found '1e300'"},
        {"wait 1e12", "wait takes 0 to 86400000 ms (one day), found '1e12'"},
        {"wait 86400000.5", "wait takes 0 to 86400000 ms (one day)"},
        {"wait -1", "wait takes 0 to 86400000 ms (one day), found '-1'"},
        {"tilt nan", "expected a finite number for X, found 'nan'"},
        {"expect bell x inf", "expected a finite number for bell x, found 'inf'"},
        {"tapat nan 10", "expected a finite number for X, found 'nan'"},
        // presses off the 640x360 stage of the demo room
        {"tapat 640 10", "the point, (640, 10), lies off the 640x360 stage"},
        {"tapat 10 360", "the point, (10, 360), lies off the 640x360 stage"},
        {"tapat -0.5 10", "the point, (-0.5, 10), lies off the 640x360 stage"},
        {"tapat 1e300 10", "the point, (1e+300, 10), lies off the 640x360 stage"},
        // a screenshot that does not reach its file
        {"shot /dev/full", "cannot write /dev/full: it is a character device, not a regular file"},
        {"shot /nonexistent-folder/shot.png", "cannot write /nonexistent-folder/shot.png"},
    };
    for (const auto& c : cases) {
        auto r = play(std::string("expect shell label hall\n") + c.line + "\n");
        EXPECT_EQ(r.status, 1) << c.line;
        const std::string named = std::string("line 2: ") + c.line + ": ";
        EXPECT_EQ(r.err.rfind(named, 0), 0u) << "wanted: " << named << "\nstderr: " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << "wanted: " << c.message << "\nstderr: " << r.err;
        EXPECT_EQ(r.clock, 0) << c.line << " moved the clock";
    }
}

// The stage's far edges are exclusive: (639.5, 359.5) is accepted here, while x 640 and y 360 are
// refused in the table above. Neither corner tap lands on the bell, so the count is still 0.
TEST(ScriptPlayerTest, EdgesOfTheRulesThatStillHold) {
    auto r = play(R"(tapat 0 0
tapat 639.5 359.5
expect count text "0"   # a quoted value; the comment after it is no word
expect shell label "hall"
wait 0
wait 86400000
dump bell
)");
    EXPECT_EQ(r.status, 0) << r.err;
    // The clock counts microseconds: 86,400,000 ms times 1000, with nothing added by the wait of
    // 0.
    EXPECT_EQ(r.clock, 86'400'000'000) << "the longest wait is a whole day";
    EXPECT_NE(r.out.find("bell DemoBell frame=1"), std::string::npos) << r.out;
}

// A stream that fails mid-read is no script that held; a folder opened as a
// file is one (its first read fails).
TEST(ScriptPlayerTest, AScriptThatCannotBeReadFails) {
    app::Game game(demo_options());
    std::ifstream folder(ESCAPE_TEST_FIXTURES "/demo/scripts");
    std::ostringstream out, err;
    EXPECT_EQ(app::run_script(game, folder, out, err), 1);
    EXPECT_EQ(err.str(), "line 1: the script cannot be read\n");
}

namespace fs = std::filesystem;
using test_support::Deadline;
using test_support::TempDir;

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// `size` bytes of comment lines of `line` characters, the last perhaps
// shorter.
std::string comment_lines(std::size_t size, std::size_t line = 63) {
    std::string text;
    while (text.size() < size) text += std::string(std::min(line, size - text.size() - 1), '#') + "\n";
    return text;
}

// Whatever is at the path a script is read from, only a regular file within
// the bound is read, and anything else fails at once naming the file and why.
TEST(ScriptPlayerTest, ScriptFilesThatCannotBePlayedAreRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    write_file(dir / "large", comment_lines(app::max_script_bytes + 1));
    struct Case {
        std::string path, why;
    } cases[] = {
        {"/dev/zero", "it is a character device, not a regular file"},
        {(dir / "fifo").string(), "it is a FIFO, not a regular file"},  // nothing writes to it
        {(dir / "folder").string(), "it is a folder, not a regular file"},
        {(dir / "missing").string(), "No such file or directory"},
        {(dir / "large").string(), "it is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        Deadline deadline(120);
        std::ostringstream err;
        EXPECT_FALSE(app::read_script_file(c.path, err)) << c.path;
        EXPECT_EQ(err.str(), "cannot read script " + c.path + ": " + c.why + "\n");
    }

    // The bound itself is no error.
    std::string whole = comment_lines(app::max_script_bytes);
    write_file(dir / "bound", whole);
    std::ostringstream err;
    EXPECT_EQ(app::read_script_file((dir / "bound").string(), err), whole);
    EXPECT_EQ(err.str(), "");
}

// A stream that never ends, repeating `unit`: /dev/zero and its kind, for
// a caller that hands the player a stream of its own.
class EndlessStream : public std::streambuf {
public:
    explicit EndlessStream(std::string unit) : unit_(std::move(unit)) {}

protected:
    int_type underflow() override {
        setg(unit_.data(), unit_.data(), unit_.data() + unit_.size());
        return traits_type::to_int_type(unit_[0]);
    }

private:
    std::string unit_;
};

// The player reads at most one line of 4096 characters at a time, and at
// most 1 MiB in all, from whatever stream it is given. The '\r' of a line
// ending in CRLF is no character of the line; a '\r' anywhere else is one,
// which separates words as a blank does.
TEST(ScriptPlayerTest, OverLongLinesAndScriptsFailWithTheirLineNumber) {
    const std::string line_4096 = "#" + std::string(app::max_script_line_chars - 1, 'x');
    const std::string line_4096_cr = "#\r" + std::string(app::max_script_line_chars - 2, 'x');
    const std::string holds = "expect shell label hall";
    const char* const too_long = "line 2: longer than 4096 characters, which no script line is\n";
    struct Case {
        const char* what;
        std::function<std::string()> script;
        const char* err;  // empty: the script holds
    } cases[] = {
        {"a line of 4096 characters", [&] { return line_4096 + "\n" + holds + "\n"; }, ""},
        {"a line one character too long", [&] { return holds + "\n" + line_4096 + "x\n"; }, too_long},
        {"a line of 4096 characters and CRLF", [&] { return holds + "\r\n" + line_4096 + "\r\n" + holds + "\r\n"; },
         ""},
        {"a line one character too long and CRLF", [&] { return holds + "\r\n" + line_4096 + "x\r\n"; }, too_long},
        {"a line of 4096 characters, then CR, CR, LF", [&] { return holds + "\n" + line_4096 + "\r\r\n"; }, too_long},
        {"a line of 4096 characters and a CR that ends the script", [&] { return holds + "\n" + line_4096 + "\r"; },
         too_long},
        {"a line of 4096 characters, one a CR inside it", [&] { return line_4096_cr + "\n" + holds + "\n"; }, ""},
        {"a line of 4097 characters, one a CR inside it", [&] { return holds + "\n" + line_4096_cr + "x\n"; }, too_long},
        {"a CR between words", [] { return "tap\rbell\r\nexpect count text 1\r\n"; }, ""},
        {"a script of 1 MiB", [&] { return comment_lines(app::max_script_bytes - 24) + holds + "\n"; }, ""},
        {"a script one byte too long", [] { return comment_lines(app::max_script_bytes) + "\n"; },
         "line 16385: the script goes past 1048576 bytes, which no script does\n"},
    };
    for (const auto& c : cases) {
        Deadline deadline(120);
        auto r = play(c.script());
        EXPECT_EQ(r.status, *c.err ? 1 : 0) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
    }

    struct Endless {
        const char* what;
        std::string unit;
        const char* err;
    } endless[] = {
        {"zeros", std::string(1, '\0'), "line 1: longer than 4096 characters, which no script line is\n"},
        {"comment lines", "# again\n", "line 131073: the script goes past 1048576 bytes, which no script does\n"},
    };
    for (const auto& e : endless) {
        Deadline deadline(120);
        app::Game game(demo_options());
        EndlessStream source(e.unit);
        std::istream in(&source);
        std::ostringstream out, err;
        EXPECT_EQ(app::run_script(game, in, out, err), 1) << e.what;
        EXPECT_EQ(err.str(), e.err) << e.what;
    }
}

// A shot goes only into a regular file or a new one; a FIFO (with or without
// a reader), a device or a folder is refused at once, on the shot's line, and
// gets no byte.
TEST(ScriptPlayerTest, ShotWritesOnlyARegularFileOrANewOne) {
    TempDir dir;
    const std::string fifo = (dir / "fifo").string(), read_fifo = (dir / "read-fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(read_fifo.c_str(), 0600), 0);
    int reader = ::open(read_fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    fs::create_symlink(fifo, dir / "link-to-fifo");
    fs::create_directory(dir / "folder");
    struct Case {
        std::string path, why;
    } cases[] = {
        {fifo, "it is a FIFO, not a regular file"},
        {read_fifo, "it is a FIFO, not a regular file"},
        {(dir / "link-to-fifo").string(), "it is a FIFO, not a regular file"},
        {(dir / "folder").string(), "it is a folder, not a regular file"},
        {"/dev/full", "it is a character device, not a regular file"},
        {"/dev/null", "it is a character device, not a regular file"},
    };
    for (const auto& c : cases) {
        Deadline deadline(120);
        auto r = play("expect shell label hall\nshot " + c.path + "\n");
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.err, "line 2: shot " + c.path + ": cannot write " + c.path + ": " + c.why + "\n");
    }
    char byte;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "a byte reached the FIFO";
    ::close(reader);

    // A new file, and a larger file replaced whole.
    write_file(dir / "old.png", std::string(1 << 21, 'x'));
    auto r = play("shot " + (dir / "new.png").string() + "\nshot " + (dir / "old.png").string() + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* name : {"new.png", "old.png"}) {
        std::ifstream in(dir / name, std::ios::binary);
        std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
        EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND") << name << " holds more than the PNG";
    }
}

TEST(ScriptPlayerTest, AmbiguousStepNamesEveryMatch) {
    auto r = play("expect count text 0\nexpect @DemoText text 0\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("matches 2 clips under the stage (shell.count, shell.title)"), std::string::npos) << r.err;
}

TEST(ScriptPlayerTest, TapFailsWhenAnotherClipReceivesThePress) {
    // After 500 ms the room is on frame 2, where the shade lies over the bell. The bell itself is
    // found and is on the stage; the tap fails because the press at its centre would go to another
    // clip.
    auto r = play("tap door\nwait 500\nexpect shell frame 2\ntap bell\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 4: tap bell: the press at (430, 70) reaches shell.shade instead"), std::string::npos)
        << r.err;
}

// From its first showing the advert banner lies over the bottom centre of
// the stage headless as in the window (160..480 x 310..360 on the demo's
// 640 by 360): a shot draws it, a press under it reaches nothing on the
// stage, and a press on a clip whose centre it covers fails its line. The
// mat's top, above the banner, can still be pressed.
TEST(ScriptPlayerTest, TheAdvertBannerIsDrawnAndTakesThePressesUnderIt) {
    test_support::TempDir dir;
    const std::string before = (dir / "before.png").string(), after = (dir / "after.png").string();
    app::Game game(demo_options());
    auto run = [&](const std::string& script) {
        std::ostringstream out, err;
        int status = app::run_script_text(game, script, out, err);
        return std::pair{status, err.str()};
    };
    auto [status, err] = run("shot " + before + "\ntapat 320 340\nexpect count text 1\n");
    EXPECT_EQ(status, 0) << err;

    game.services().adverts->show_banner();
    std::tie(status, err) = run("shot " + after + "\ntapat 320 340\nexpect count text 1\ntapat 320 300\nexpect count text 2\n");
    EXPECT_EQ(status, 0) << err;
    for (const char* command : {"tap", "down", "up"}) {
        std::tie(status, err) = run(std::string(command) + " mat\n");
        EXPECT_EQ(status, 1) << command;
        EXPECT_EQ(err, std::string("line 1: ") + command +
                           " mat: the centre of mat, (320, 320), lies under the advert banner, which covers it\n");
    }
    std::tie(status, err) = run("expect count text 2\n");
    EXPECT_EQ(status, 0) << "a refused press reached the stage: " << err;

    const PngPixels shown_before(before), shown_after(after);
    ASSERT_EQ(shown_before.error, "");
    ASSERT_EQ(shown_after.error, "");
    EXPECT_EQ(shown_before.at(165, 355), 0x203040u) << "no banner before its first showing";
    EXPECT_EQ(shown_after.at(165, 355), 0xe8e8e8u);
    EXPECT_EQ(shown_after.at(300, 345), 0xe8e8e8u) << "the banner lies over the mat";
    EXPECT_EQ(shown_after.at(300, 295), 0xf0d040u) << "the mat's top shows above it, ringing";
    EXPECT_EQ(shown_after.at(250, 305), 0x203040u);
}

}  // namespace

// The real game on a fresh device: level select opens on the page of level
// 13, with level 1's button far off the stage to the left.
struct RealGameRun {
    int status;
    std::string err, screen;
};

RealGameRun play_real_game(const std::string& script) {
    app::Game game;
    std::ostringstream out, err;
    int status = app::run_script_text(game, "wait 5000\ntap shell.play_btn\n" + script, out, err);
    return {status, err.str(), game.root().current_label()};
}

TEST(ScriptPlayerTest, PressesOffTheStageAreRefusedAndReachNothing) {
    // All three commands work out the clip's centre, so each has to make the stage check for
    // itself.
    for (const char* command : {"tap", "down", "up"}) {
        auto r = play_real_game(std::string(command) + " shell.coml.comlevel.levl1\n");
        EXPECT_EQ(r.status, 1) << command;
        const std::string wanted = std::string("line 3: ") + command +
                                   " shell.coml.comlevel.levl1: the centre of shell.coml.comlevel.levl1, (-4500, 335.1), lies off the 1280x720 stage";
        EXPECT_EQ(r.err.rfind(wanted, 0), 0u) << "wanted: " << wanted << "\nstderr: " << r.err;
        // A press that got through would have reached levelSelected, which moves the shell to
        // "addlevel"; the unchanged label shows that it did not.
        EXPECT_EQ(r.screen, "levelpage") << command << " started a level from off the stage";
    }
}

TEST(ScriptPlayerTest, TheStripArrowsBringLevelOneOntoTheStage) {
    std::string script;
    // The "next" arrow moves the strip to the right, towards the low numbers: five presses bring
    // level 1 from x -4500 onto the stage. Each press is given 1100 ms before the following one.
    for (int i = 0; i < 5; ++i) script += "tap shell.nextlevel\nwait 1100\n";
    auto r = play_real_game(script + "expect shell.coml.comlevel x 60\ntap shell.coml.comlevel.levl1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.screen, "addlevel");
}
