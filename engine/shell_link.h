#pragma once

#include "runtime/clip.h"

namespace engine {

class Level;

// What a level reaches of the shell (its main timeline's members). The
// running shell is found among the level's ancestors; the game's Mainclass
// is served by an adapter, and a test may put any clip class that derives
// from ShellLink at the root instead.
class ShellLink {
public:
    virtual ~ShellLink() = default;

    virtual rt::Clip& ophide() = 0;                  // cover over the options button
    virtual rt::Clip& options() = 0;                 // the options button
    virtual void start_level_clock(int level) = 0;   // tIdN = a 1000 ms clock of timerFuncN
    virtual void incFunc() = 0;                      // the save to the progress store
    virtual void scoreFunc(int level) = 0;           // stops level N's clock, computes its score
    virtual void interAdFun() = 0;                   // the interstitial checkpoint
    virtual void save_after_level_end() = 0;         // the save that ends every level-end sequence
    virtual rt::Clip& main_timeline() = 0;           // the screens ("escapepage")
    virtual rt::Clip* bgClip() = 0;                  // the current level
};

// The shell that holds `clip` (nearest ancestor), or nullptr.
ShellLink* find_shell(const rt::Clip& clip);
// The shell on the stage, or nullptr.
ShellLink* find_shell_on_stage();
// The shell's current level (`bgClip`) as an engine level, or nullptr.
Level* current_level();

}  // namespace engine
