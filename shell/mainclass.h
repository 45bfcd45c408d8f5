#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/event.h"
#include "runtime/services.h"
#include "shell/level_numbers.h"

namespace shell {

// The app's top-level clip. Its own timeline, the main timeline, holds the
// screens, one per frame:
//   1 preloader, 2 passage, 3 "playPage" (title), 4 "levelpage" (level select),
//   5 "addlevel" (game screen), 6 "escapepage" (level won), 7 totals page.
// Its fields hold everything that outlives one level: the level clocks and
// scores, the unlock count, the music state and the progress store.
//
// What a level uses (reach the shell with shell::main()):
//   - children of the main timeline: child("ophide") (cover over the options
//     button while an examine panel is open), child("options") (hidden by the
//     level-end sequence);
//   - start_level_clock(n): the level start routine's clock start. Use it
//     rather than writing tId(n) yourself: it cancels a clock of that level
//     that still runs, so at most one clock counts for a level;
//   - scoreFunc(n), incFunc(), interAdFun(), bgClip, tId(n), timerFunc(n);
//   - level_end_save(): the last step of every local level's level-end
//     sequence, after its tweeningFunc (see below).
class Mainclass : public rt::Clip {
public:
    Mainclass();
    ~Mainclass() override;
    // Start-up: services, settings, remote address table, progress store.
    void constructed() override;

    // --- screens and level select ---------------------------------------
    int lev = 13;            // level last chosen, 1 to 16
    double selectCnt = 13;   // unlock count: levels 1 to selectCnt can be chosen

    void initFun2();
    void playfun(rt::Event&);
    void prevlevelfun(rt::Event&);
    void nextfunction(rt::Event&);
    void levelSelected(rt::Event&);
    void nextfunc(rt::Event&);
    void againfunc(rt::Event&);
    void removeEventFun();

    // --- music ------------------------------------------------------------
    bool pauseSoundVar = false;  // the music is muted
    bool soundVar = false;       // the options panel's sound button shows its muted look
    std::string bgmObj = "bgSound";  // the looping library sound
    int bgSoundChannel = 0;          // channel of the loop started last (0: idle)

    void onActivate(rt::Event&);
    void onDeactivate(rt::Event&);

    // --- level clocks and scores -----------------------------------------
    int& tId(int n) { return tId_.at(n); }
    int& timeCount(int n) { return timeCount_.at(n); }
    int& gameScore(int n) { return gameScore_.at(n); }
    // Minutes and seconds of level n's count as texts of at least two digits.
    std::optional<std::string>& min(int n) { return min_.at(n); }
    std::optional<std::string>& sec(int n) { return sec_.at(n); }

    int overallScore = 0;
    int overallTime = 0;
    int totalscr_mc = 0;                // copy of overallScore made by the totals page
    std::optional<std::string> mint;     // totals page minutes text
    std::optional<std::string> secTotal; // totals page seconds text

    // One tick of level n's clock.
    void timerFunc(int n);
    // Stops level n's clock and computes its score; levels 5, 6, 7, 9, 11,
    // 13, 14 and 15 save first.
    void scoreFunc(int n);
    // A repeating one-second clock of timerFunc(n), its id in tId(n). A clock
    // of level n that still runs is cancelled first. Nothing starts while the
    // options panel is open: its closing starts the clock.
    void start_level_clock(int n);
    // Cancels the clock whose id tId(n) holds (0 or a finished id: nothing).
    void stop_level_clock(int n);
    bool level_clock_running(int n) const;

    // --- progress store "Plovrin" ----------------------------------------
    rt::KeyValueStore* sharedObj = nullptr;

    // The save.
    void incFunc();
    // Reloads every score and count from the store (not the unlock count).
    void final_refresh();
    void totalScrCalculation();
    // The save that ends every won local level's level-end sequence, called
    // right after the level's tweeningFunc sent the shell to "escapepage":
    // the escape page has already shown the score just computed, and this
    // save stores it (and the level's time) so that closing the app does not
    // lose them. It is the ordinary save (incFunc) with its ordinary rules.
    void level_end_save();

    // --- level start -----------------------------------------------------
    std::vector<std::string> URLArray;  // remote level addresses, at their level numbers
    rt::ClipPtr bgClip;                 // the current local level
    rt::ClipPtr ldr;                    // loader of the last remote package
    // The remote package download under way: the network's request id and
    // the level it is for.
    struct RemoteDownload {
        int request = 0;
        int level = 0;
    };
    std::optional<RemoteDownload> remote_download;
    // Ed25519 public key (hex) that remote packages must be signed with;
    // the build setting, filled by the constructor.
    std::string package_key_hex;

    // 10 ms after each arrival on the game screen: starts level lev.
    void startFunc();
    // Starts remote level n (is_remote_level): download, verification, loading into
    // cont_mc, the level's clock. Defined in shell/remote_level.cpp.
    void start_remote_level(int n);
    // Cancels the remote download under way, if any: the player left the
    // level it was for, so its package would only be dropped. Run at every
    // screen entry (the game screen is left) and every level start.
    void cancel_remote_download();

    // --- options panel, exit dialog, links -------------------------------
    void optionsFunc(rt::Event&);
    void closeOptionsPanel(rt::Event&);
    void menuFunc(rt::Event&);
    void optionsLevSel(rt::Event&);
    void muteFunc(rt::Event&);
    void walkFun(rt::Event&);
    void handleKeys(rt::Event&);
    void yesFunclose1(rt::Event&);
    void noFunclose1(rt::Event&);
    // The options panel is open: from optionsFunc to a closing.
    bool options_open() const { return options_open_; }
    // Opens the store page (more_btn).
    void decorefun(rt::Event&);
    // The walkthrough address opened for level n (levels 9 to 12 share two).
    static std::string walkthrough_address(int n);

    // --- adverts and rating ----------------------------------------------
    bool adCallVar = false;  // adverts and rating prompt set up in this run
    rt::AdvertService* adService = nullptr;

    void mainAdCallFun();
    void handleActivate(rt::Event&);
    void interAdFun();
    void interAdFunMain();
    void ratefun2(rt::Event&);
    void rateFun();

    // Registers a handler of this shell on a clip; registering it again has
    // no effect (listeners are keyed by event, owner and handler name).
    void listen(rt::Clip& clip, const char* type, const char* handler_name, void (Mainclass::*handler)(rt::Event&));

private:
    // Entry scripts of the main timeline's frames.
    void enter_preloader();
    void enter_title();
    void enter_level_select();
    void enter_game_screen();
    void enter_escape_page();
    void enter_totals_page();

    void start_music();
    void stop_all_sounds();
    void place_level_strip();
    void move_strip(double to_x, bool next_shown, bool prev_shown);
    void fill_url_array();
    void load_progress_store();
    void close_panel_tween();

    bool options_open_ = false;
    std::array<int, level_count + 1> tId_{};
    std::array<int, level_count + 1> timeCount_{};
    std::array<int, level_count + 1> gameScore_{};
    std::array<std::optional<std::string>, level_count + 1> min_{};
    std::array<std::optional<std::string>, level_count + 1> sec_{};
};

// The shell on the stage of the running game; an rt::AssetError when none is there.
Mainclass& main();

}  // namespace shell
