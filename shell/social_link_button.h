#pragma once

#include "runtime/clip.h"

namespace shell {

// The social-link button placed by the editor: a click on it opens the
// maker's social page.
class ghyjnhmkhm_1207 : public rt::Clip {
public:
    void constructed() override;
    void decorefun(rt::Event&);
};

}  // namespace shell
