#include "engine/shell_link.h"

#include <map>
#include <memory>

#include "engine/level.h"
#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace engine {

namespace {

// The game's shell as a ShellLink.
class MainclassLink : public ShellLink {
public:
    explicit MainclassLink(shell::Mainclass& m) : m_(m) {}
    rt::Clip& ophide() override { return m_.child("ophide"); }
    rt::Clip& options() override { return m_.child("options"); }
    void start_level_clock(int level) override { m_.start_level_clock(level); }
    void incFunc() override { m_.incFunc(); }
    void scoreFunc(int level) override { m_.scoreFunc(level); }
    void interAdFun() override { m_.interAdFun(); }
    void save_after_level_end() override { m_.level_end_save(); }
    rt::Clip& main_timeline() override { return m_; }
    rt::Clip* bgClip() override { return m_.bgClip.get(); }

private:
    shell::Mainclass& m_;
};

// One adapter per shell object, made on first use. A shell lives for the
// whole run, so the table stays as small as the number of shells.
ShellLink* link_for(shell::Mainclass& m) {
    static std::map<const shell::Mainclass*, std::unique_ptr<MainclassLink>> links;
    auto& slot = links[&m];
    if (!slot) slot = std::make_unique<MainclassLink>(m);
    return slot.get();
}

ShellLink* as_shell(rt::Clip& c) {
    if (auto* m = dynamic_cast<shell::Mainclass*>(&c)) return link_for(*m);
    return dynamic_cast<ShellLink*>(&c);
}

}  // namespace

ShellLink* find_shell(const rt::Clip& clip) {
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (ShellLink* s = as_shell(*c)) return s;
    return nullptr;
}

ShellLink* find_shell_on_stage() {
    if (!rt::has_current()) return nullptr;
    for (const auto& c : rt::current().stage().children())
        if (ShellLink* s = as_shell(*c)) return s;
    return nullptr;
}

Level* current_level() {
    ShellLink* s = find_shell_on_stage();
    if (!s) return nullptr;
    return dynamic_cast<Level*>(s->bgClip());
}

}  // namespace engine
