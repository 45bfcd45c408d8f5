#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>


#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "app/script_player.h"
#include "runtime/runtime.h"
#include "shell/mainclass.h"
#include "shell/register.h"
#include "tests/common/temp_dir.h"

namespace shell_test {

// A stand-in for a local level: its first frame schedules the start routine
// (10 ms), which starts the level's clock on the shell once per object, and
// win() runs the level-end sequence as the real levels do.
class StandInLevel : public rt::Clip {
public:
    explicit StandInLevel(int n) : number(n) {}
    void constructed() override {
        // The stand-in ignores the real level's editor timeline.
        attach_symbol(nullptr, class_name());
        add_frame_script(1, [this] {
            std::weak_ptr<Clip> weak = self();
            rt::current().scheduler().set_timeout(10, [weak] {
                if (auto me = weak.lock()) static_cast<StandInLevel&>(*me).start_game();
            });
        });
    }
    void start_game() {
        shell::Mainclass& m = shell::main();
        m.child("ophide").visible = false;
        if (started) return;
        started = true;
        m.start_level_clock(number);
    }
    void win() {
        shell::Mainclass& m = shell::main();
        m.child("options").visible = false;
        if (number == 2 || number == 3) m.incFunc();
        m.scoreFunc(number);
        m.goto_and_stop("escapepage");  // tweeningFuncN
        m.level_end_save();
    }
    int number;
    bool started = false;
};

inline void register_stand_in_levels(rt::ClassRegistry& classes) {
    shell::register_classes(classes);
    for (int n = 1; n <= shell::last_local_level; ++n)
        classes.add("level" + std::to_string(n), [n] { return std::make_shared<StandInLevel>(n); });
}

// A folder for a file-backed progress store, removed at the end.
class TempDir : public test_support::TempDir {
public:
    TempDir() : test_support::TempDir("shell_tests") {}
    // Writes the progress store's file as the app would find it at start.
    void write_store(const nlohmann::json& values) const { std::ofstream(path() / "Plovrin.json") << values.dump(); }
};

inline app::GameOptions options_for(const std::filesystem::path& data_dir) {
    app::GameOptions o;
    o.data_dir = data_dir;
    o.extra_classes = register_stand_in_levels;
    return o;
}

inline rt::Services with_store(std::shared_ptr<rt::StoreService> store) {
    rt::Services services;
    services.store = std::move(store);
    return services;
}

// The game with its real assets, the recording services and stand-in levels.
struct ShellGame {
    explicit ShellGame(const std::filesystem::path& data_dir = {}) : game(options_for(data_dir)) {}
    // The game on a store service of the test's own (one with failing saves).
    explicit ShellGame(std::shared_ptr<rt::StoreService> store) : game(options_for({}), with_store(std::move(store))) {}

    shell::Mainclass& shell() { return dynamic_cast<shell::Mainclass&>(game.root()); }
    rt::Runtime& runtime() { return game.runtime(); }
    rt::ServiceLog& log() { return game.services().log; }
    rt::Clip& at(const std::string& path) { return app::resolve_path(game, path); }
    std::string screen() { return shell().current_label(); }
    void wait(double ms) { game.wait_ms(ms); }

    // A press and release at the centre of the clip, through hit testing;
    // the test fails when another clip, or the advert banner, would take it.
    void tap(rt::Clip& c) {
        rt::Rect b = c.visible_bounds();
        ASSERT_FALSE(b.empty()) << c.name() << " has no visible area";
        double x = b.x + b.w / 2, y = b.y + b.h / 2;
        const rt::Stage& stage = runtime().stage();
        ASSERT_TRUE(x >= 0 && x < stage.width() && y >= 0 && y < stage.height())
            << "a tap on " << c.name() << " at (" << x << ", " << y << ") lies off the stage";
        ASSERT_EQ(game.cover_at(x, y), "") << "a tap on " << c.name() << " at (" << x << ", " << y << ") lies under it";
        rt::Clip* receiver = runtime().hit_test(x, y);
        ASSERT_TRUE(receiver == &c || c.is_ancestor_of(receiver))
            << "a tap on " << c.name() << " reaches " << receiver->name();
        game.tap(x, y);
    }
    void tap(const std::string& path) { tap(at(path)); }

    // Past the preloader (100 display frames and 1000 ms) onto the title.
    void to_title() {
        wait(4334);
        ASSERT_EQ(screen(), "playPage");
    }
    // From the title or the escape page to level select.
    void to_level_select() {
        if (screen() == "playPage") tap("shell.play_btn");
        else if (screen() == "escapepage") tap("shell.nextbtnn");
        ASSERT_EQ(screen(), "levelpage");
    }
    // From the title (or level select) into level n, past both start delays.
    void choose_level(int n) {
        to_level_select();
        show_level_button(n);
        tap("shell.coml.comlevel.levl" + std::to_string(n));
        ASSERT_EQ(screen(), "addlevel");
        wait(30);
    }
    // Steps the level strip with its arrows, as a player does, until level
    // n's button is on the stage; each move takes a second.
    void show_level_button(int n) {
        rt::Clip& button = at("shell.coml.comlevel.levl" + std::to_string(n));
        for (int moves = 0; moves < 6; ++moves) {
            rt::Rect b = button.visible_bounds();
            double x = b.x + b.w / 2;
            if (x >= 0 && x < runtime().stage().width()) return;
            tap(x < 0 ? "shell.nextlevel" : "shell.prevlevel");
            wait(1100);
        }
        FAIL() << "the strip arrows never bring level " << n << " onto the stage";
    }
    StandInLevel& level() { return dynamic_cast<StandInLevel&>(*shell().bgClip); }

    void open_options() {
        tap("shell.options");
        wait(600);  // the panel's 0.5 s slide
    }

    int count(const std::string& prefix) { return log().count(prefix); }

    app::Game game;
};

}  // namespace shell_test
