#include <fstream>

#include "tests/level3/level3_fixture.h"

namespace level3_test {
namespace {

// The play-through script, played on the game with level 3's classes added
// (it stands beside these tests until the game registers level 3, then with
// the other levels' scripts).
TEST_F(Level3Test, PlayThroughScriptReachesTheEscapePage) {
    std::ifstream in(std::string(ESCAPE_SOURCE_DIR) + "/tests/scripts/level3/playthrough.script");
    ASSERT_TRUE(in) << "no play-through script";
    std::ostringstream out, err;
    ASSERT_EQ(app::run_script(game_, in, out, err), 0) << err.str();
}

}  // namespace
}  // namespace level3_test
