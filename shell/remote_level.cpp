// Remote levels (the levels after the built-in ones): the package is fetched whole from the content
// server, checked against the build's public key, and only then run from
// memory and shown on top of cont_mc, and the level's clock starts.
//
// What the Part leaves open, decided here:
// - A package that fails any check is never handed to the loader: the
//   failed check is logged and the loading clip says the level could not be
//   verified.
// - A failed download (refused, HTTP error status, cut short) is logged once
//   and the loading clip stays shown with a short message.
// - The loading clip has two looks: "loading", while the package is on its
//   way, and "failed", which shows only the message of what went wrong.
// - When the player leaves the game screen, or another level starts, the
//   download still under way is cancelled: its package could only be
//   dropped, and a server that never answers would otherwise keep a socket
//   open for every start. Should a package still arrive after that, it is
//   dropped: not verified, loaded or clocked. Leaving the game screen removes
//   its cont_mc, and every start happens on a fresh visit of that screen, so
//   a request belongs to the cont_mc it was made for.

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/runtime.h"
#include "shell/mainclass.h"
#include "shell/package_format.h"

namespace shell {

namespace {

constexpr const char* not_verified_message = "This level could not be verified.";
constexpr const char* download_failed_message = "This level could not be downloaded.";
constexpr const char* start_failed_message = "This level could not be started.";

// One download of a remote level's package.
struct RemoteRequest {
    int level;
    std::weak_ptr<rt::Clip> shell;      // the Mainclass
    std::weak_ptr<rt::Clip> container;  // the cont_mc the level was started in
};

void say_on_loader(Mainclass& m, const char* message) {
    rt::Clip& loader = m.child("loader_mc");
    loader.goto_and_stop("failed");
    loader.child("message_txt").set_text(message);
}

// The player is still on the game screen visit that started this level.
bool still_wanted(Mainclass& m, const RemoteRequest& request) {
    auto container = request.container.lock();
    return container && m.current_label() == "addlevel" && m.find_child("cont_mc") == container.get() &&
           m.lev == request.level;
}

// What a remote package may reach of the shell: the members of the remote
// levels, the save and the interstitial checkpoint. The shell may be gone by the
// time a package calls; then the calls do nothing.
rt::PackageHost host_for(const std::weak_ptr<rt::Clip>& shell_ref) {
    auto with_shell = [shell_ref](int level, auto&& fn) {
        auto me = shell_ref.lock();
        if (!me || !is_remote_level(level)) return;
        fn(static_cast<Mainclass&>(*me));
    };
    rt::PackageHost host;
    host.score = [with_shell](int level) { with_shell(level, [level](Mainclass& m) { m.scoreFunc(level); }); };
    host.timer = [with_shell](int level) { with_shell(level, [level](Mainclass& m) { m.timerFunc(level); }); };
    host.clock_id = [shell_ref](int level) -> int& {
        auto me = shell_ref.lock();
        if (!me || !is_remote_level(level)) throw std::out_of_range("no clock id for level " + std::to_string(level));
        return static_cast<Mainclass&>(*me).tId(level);
    };
    host.save = [shell_ref] {
        if (auto me = shell_ref.lock()) static_cast<Mainclass&>(*me).incFunc();
    };
    host.interstitial = [shell_ref] {
        if (auto me = shell_ref.lock()) static_cast<Mainclass&>(*me).interAdFun();
    };
    return host;
}

// The end of the package's loading: ldr, now showing the content, goes on
// top of the container, and the level's clock starts (replacing one that
// closing the options panel may already have started).
void onChildComplete(Mainclass& m, const RemoteRequest& request) {
    m.child("loader_mc").visible = false;
    if (auto container = request.container.lock()) container->add_child(m.ldr);
    m.start_level_clock(request.level);
}

// The end of the download.
void onBytesComplete(Mainclass& m, const RemoteRequest& request, const rt::HttpResult& response) {
    const std::string what = "shell: level " + std::to_string(request.level) + " package";
    m.remote_download.reset();
    if (!still_wanted(m, request)) {
        std::clog << what << " arrived after the level was left; dropped\n";
        return;
    }
    if (!response.ok) {
        std::clog << what << " download failed: " << response.error << "\n";
        say_on_loader(m, download_failed_message);
        return;
    }
    auto key = public_key_from_hex(m.package_key_hex);
    if (!key) {
        std::clog << what << " not verified: this build has no valid package key\n";
        say_on_loader(m, not_verified_message);
        return;
    }
    VerifiedPackage verified = verify_package(*key, static_cast<std::uint32_t>(request.level), response.body);
    if (!verified.ok()) {
        std::clog << what << " refused by the " << check_name(verified.check) << " check\n";
        say_on_loader(m, not_verified_message);
        return;
    }

    m.ldr = std::make_shared<rt::Clip>();
    m.ldr->set_name("ldr");
    rt::LoadedPackage loaded =
        rt::current().services().packages->load(verified.payload, request.level, host_for(request.shell));
    if (!loaded.content) {
        std::clog << what << " could not be loaded: " << loaded.error << "\n";
        say_on_loader(m, start_failed_message);
        return;
    }
    m.ldr->add_child(loaded.content);
    onChildComplete(m, request);
}

}  // namespace

void Mainclass::start_remote_level(int n) {
    rt::Clip& loader = child("loader_mc");
    loader.goto_and_stop("loading");
    loader.visible = true;
    RemoteRequest request{n, weak_from_this(), child("cont_mc").self()};
    const int id = rt::current().services().network->get(URLArray.at(n), [request](const rt::HttpResult& response) {
        if (auto me = request.shell.lock()) onBytesComplete(static_cast<Mainclass&>(*me), request, response);
    });
    remote_download = RemoteDownload{id, n};
}

void Mainclass::cancel_remote_download() {
    if (!remote_download) return;
    rt::current().services().network->cancel(remote_download->request);
    std::clog << "shell: level " << remote_download->level << " package download cancelled: the level was left\n";
    remote_download.reset();
}

}  // namespace shell
