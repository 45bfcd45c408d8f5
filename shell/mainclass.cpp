#include "shell/mainclass.h"

#include "runtime/runtime.h"
#include "shell/build_settings.h"

namespace shell {

namespace {
// File extension of the runtime's level packages.
constexpr const char* package_extension = ".escpkg";
}  // namespace

Mainclass::Mainclass() = default;
Mainclass::~Mainclass() = default;

// Start-up. The library calls this once the main timeline's symbol is
// attached and before the shell shows its first frame; the screens' children
// do not exist yet, so the hiding of stopPanel happens in frame 1's script.
void Mainclass::constructed() {
    rt::Runtime& runtime = rt::current();

    adService = runtime.services().adverts.get();
    bgClip = std::make_shared<rt::Clip>();
    URLArray.assign(level_count + 1, "");

    // Arriving on any screen ends the visit of the game screen that started
    // a remote download.
    auto screen = [this](void (Mainclass::*enter)()) {
        return [this, enter] {
            cancel_remote_download();
            (this->*enter)();
        };
    };
    add_frame_script(1, screen(&Mainclass::enter_preloader));
    add_frame_script("playPage", screen(&Mainclass::enter_title));
    add_frame_script("levelpage", screen(&Mainclass::enter_level_select));
    add_frame_script("addlevel", screen(&Mainclass::enter_game_screen));
    add_frame_script("escapepage", screen(&Mainclass::enter_escape_page));
    add_frame_script(7, screen(&Mainclass::enter_totals_page));

    if (on_stage()) {
        initFun2();
    } else {
        add_listener(rt::events::added_to_stage, this, "initFun2", [this](rt::Event&) {
            remove_listener(rt::events::added_to_stage, this, "initFun2");
            initFun2();
        });
    }
    runtime.services().app->keep_awake(true);
    listen(*this, rt::events::key_down, "handleKeys", &Mainclass::handleKeys);
    fill_url_array();
    package_key_hex = std::string(settings::package_public_key_hex);
    load_progress_store();
}

void Mainclass::initFun2() {
    auto& app = *rt::current().services().app;
    app.keep_awake(true);
    app.full_screen_exact_fit();
}

// Entry N is <content server>/game/marrowvale/levelN.<package extension>.
void Mainclass::fill_url_array() {
    for (int n = last_local_level + 1; n <= level_count; ++n)
        URLArray[n] = std::string(settings::content_server) + "/game/marrowvale/level" + std::to_string(n) + package_extension;
}

void Mainclass::listen(rt::Clip& clip, const char* type, const char* handler_name,
                       void (Mainclass::*handler)(rt::Event&)) {
    clip.add_listener(type, this, handler_name, [this, handler](rt::Event& e) { (this->*handler)(e); });
}

Mainclass& main() {
    for (const auto& c : rt::current().stage().children())
        if (auto* shell = dynamic_cast<Mainclass*>(c.get())) return *shell;
    throw rt::AssetError("no Mainclass on the stage");
}

}  // namespace shell
