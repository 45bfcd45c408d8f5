// Outside links opened in the browser: the store page and the walkthroughs.

#include "runtime/runtime.h"
#include "shell/build_settings.h"
#include "shell/mainclass.h"

namespace shell {

namespace {
// The level whose walkthrough video each level opens: levels 9 and 11 share
// level 7's, levels 10 and 12 level 8's.
constexpr std::array<int, level_count + 1> walkthrough_of = {
    0, 1, 2, 3, 4, 5, 6, 7, 8,  // 1-8: their own
    7, 8, 7, 8,                 // 9, 10, 11, 12
    13, 14, 15, 16,             // 13-16: their own
};
}  // namespace

std::string Mainclass::walkthrough_address(int n) {
    return std::string(settings::walkthrough.at(walkthrough_of.at(n)));
}

void Mainclass::decorefun(rt::Event&) { rt::current().services().browser->open(std::string(settings::store_page)); }

// The panel stays open and the level's clock stays stopped.
void Mainclass::walkFun(rt::Event&) { rt::current().services().browser->open(walkthrough_address(lev)); }

}  // namespace shell
