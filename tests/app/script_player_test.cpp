#include <gtest/gtest.h>

#include <sstream>

#include "app/script_player.h"

namespace {

// The demo room: a tap on the bell rings it and counts; a click on the door
// leads, 500 ms later, to the vault.
class DemoRoom : public rt::Clip {
public:
    void constructed() override {
        add_frame_script(1, [this] {
            stop();
            child("bell").add_listener(rt::events::mouse_down, this, "ring", [this](rt::Event& e) {
                e.target->goto_and_stop(2);
                child("count").set_text(std::to_string(++rings_));
            });
            child("door").add_listener(rt::events::click, this, "enter", [this](rt::Event&) {
                rt::current().scheduler().set_timeout(500, [this] { goto_and_stop("vault"); });
            });
        });
    }

private:
    int rings_ = 0;
};

struct ScriptRun {
    int status;
    std::string out, err;
};

ScriptRun play(const std::string& script) {
    app::GameOptions options;
    options.assets = ESCAPE_TEST_FIXTURES "/demo";
    options.root = "DemoRoom";
    options.extra_classes = [](rt::ClassRegistry& c) { c.add("DemoRoom", [] { return std::make_shared<DemoRoom>(); }); };
    app::Game game(options);
    std::ostringstream out, err;
    int status = app::run_script_text(game, script, out, err);
    return {status, out.str(), err.str()};
}

TEST(ScriptPlayerTest, DemoScriptWithTapsWaitsAndExpectationsPasses) {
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

TEST(ScriptPlayerTest, AmbiguousStepNamesEveryMatch) {
    auto r = play("expect count text 0\nexpect @DemoText text 0\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("matches 2 clips under the stage (shell.count, shell.title)"), std::string::npos) << r.err;
}

TEST(ScriptPlayerTest, TapFailsWhenAnotherClipReceivesThePress) {
    auto r = play("tap door\nwait 500\nexpect shell frame 2\ntap bell\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 4: tap bell: the press at (430, 70) reaches shell.shade instead"), std::string::npos)
        << r.err;
}

}  // namespace
