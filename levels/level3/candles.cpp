// The six candles of "z20": a use of the match starts a lighting of four
// steps of 200 ms with Back hidden; the lit candle sets its flag. A candle
// whose scene was left while it was lighting still counts as lit, so the
// candle lock can always be opened.
#include <string>
#include <vector>

#include "levels/level3/clips.h"
#include "levels/level3/scripted_clip.h"

namespace level3 {

namespace {

struct CandleRow {
    const char* class_name;
    int lit_flag;  // a flag set on frame 6
};

const std::vector<CandleRow> candles = {
    {"fdgfds_1034", 20},       {"tytutyu_1035", 21}, {"djhgkhj_1039", 22},
    {"djhgkhjcopy_1036", 23},  {"shgjyju_1037", 24}, {"srefghgjh_1038", 25},
};

std::vector<ScriptedRow> candle_rows() {
    std::vector<ScriptedRow> rows;
    for (const CandleRow& c : candles) {
        const engine::LevelFlag<level3> lit = a_flag(c.lit_flag);
        rows.push_back({c.class_name,
                        {{1, {stop_here()}},
                         {2, {back_shown(false), after(200, to_frame(3), lit)}},
                         {3, {after(200, to_frame(4), lit)}},
                         {4, {after(200, to_frame(5), lit)}},
                         {5, {after(200, to_frame(6), lit)}},
                         {6, {sets(lit), back_shown(true)}}}});
    }
    return rows;
}

}  // namespace

void register_candles(rt::ClassRegistry& classes) {
    static const std::vector<ScriptedRow> rows = candle_rows();
    register_rows(classes, rows);
}

}  // namespace level3
