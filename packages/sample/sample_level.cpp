// A sample remote level: one button that finishes the level by calling the
// level's score method on the shell.
//
// When ESCAPE_SAMPLE_MARKER names a file, loading the library appends one
// line to it ("loaded") before any other code of the package runs, so a
// test can tell whether the package's code ever ran.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "shell/package_entry.h"

namespace {

struct LoadMarker {
    LoadMarker() {
        const char* path = std::getenv("ESCAPE_SAMPLE_MARKER");
        if (!path || !*path) return;
        if (std::FILE* f = std::fopen(path, "a")) {
            std::fputs("loaded\n", f);
            std::fclose(f);
        }
    }
};
const LoadMarker load_marker;

// The button's placeholder art: one picture in the middle of the stage.
const rt::Symbol& finish_button_symbol() {
    static const rt::Symbol symbol = [] {
        rt::Symbol s;
        s.name = "SampleFinishButton";
        rt::Picture p;
        p.x = 540;
        p.y = 310;
        p.w = 200;
        p.h = 100;
        p.color = 0x2e7d32;
        p.caption = "Finish level";
        s.pictures.push_back(p);
        return s;
    }();
    return symbol;
}

}  // namespace

extern "C" void escape_package_main(const rt::PackageHost* host, int level, rt::ClipPtr* content) {
    auto root = std::make_shared<rt::Clip>();
    root->set_name("sample_mc");

    auto button = std::make_shared<rt::Clip>();
    button->attach_symbol(&finish_button_symbol(), "SampleFinishButton");
    button->set_name("finish_btn");
    button->button_mode = true;
    auto score = host->score;
    button->add_listener(rt::events::click, button.get(), "finishFunc", [score, level](rt::Event&) {
        if (score) score(level);
    });
    root->add_child(button);
    *content = root;
}
