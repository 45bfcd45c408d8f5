// Remote levels (5 to 16). This build has no package download yet: the
// loading clip stays shown, as for a download that never arrives, and the
// player leaves through the options panel.

#include <iostream>

#include "shell/mainclass.h"

namespace shell {

void Mainclass::start_remote_level(int n) {
    child("loader_mc").visible = true;
    std::clog << "shell: remote level " << n << " is not available in this build\n";
}

}  // namespace shell
