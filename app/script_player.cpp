/*
 * Plays text scripts against a Game. LineReader bounds each line, split_line cuts it into words,
 * and Player looks the first word up in the command table and runs the matching method, which
 * drives the game or throws when something does not hold. run_script turns the first exception
 * into a "line N" message and status 1, while ScriptLines lets it reach the caller. Clips are
 * looked up by path anew for each command, so no clip pointer is kept from one line to the next.
 */
#include "app/script_player.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/screenshot.h"
#include "runtime/regular_file.h"

namespace app {

namespace {

// Derives from runtime_error so that one handler catches it together with the plain errors of
// resolve_path.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// A clip that is off the stage does not match, whatever its name. A lone "@" has no class after it
// and is compared as an instance name.
bool step_matches(const rt::Clip& c, const std::string& step) {
    if (!c.on_stage()) return false;
    if (step.size() > 1 && step[0] == '@') return c.class_name() == step.substr(1);
    return c.name() == step;
}

// Collects matches depth first and keeps searching below a match. A clip and its own descendant
// with the same name are therefore both found, which makes the path ambiguous.
void find_descendants(rt::Clip& from, const std::string& step, std::vector<rt::Clip*>& out) {
    for (const auto& c : from.children()) {
        if (step_matches(*c, step)) out.push_back(c.get());
        find_descendants(*c, step, out);
    }
}

// Gives 3 for 3.0000000001, 2.5 for 2.5 and 1.23457e+06 for 1234567.5. The size test comes first,
// so llround only sees values that fit a long long.
std::string format_number(double v) {
    // Whole numbers print without a fraction, as long as they fit an integer.
    if (std::fabs(v) < 1e15 && std::fabs(v - std::round(v)) < 1e-9)
        return std::to_string(static_cast<long long>(std::llround(v)));
    std::ostringstream o;
    o << std::setprecision(6) << v;
    return o.str();
}

std::string describe(const rt::Clip& c) {
    std::ostringstream o;
    o << path_of(c) << " " << c.class_name() << " frame=" << c.current_frame();
    std::string label = c.current_label();
    if (!label.empty()) o << " label=" << label;
    o << " x=" << format_number(c.x) << " y=" << format_number(c.y) << " alpha=" << format_number(c.alpha);
    if (c.is_text_field()) o << " text=\"" << c.text() << "\"";
    return o.str();
}

void dump_tree(const rt::Clip& c, std::ostream& out) {
    // A hidden clip ends its branch: children that are themselves visible are left out too.
    if (!c.visible) return;
    out << describe(c) << '\n';
    for (const auto& ch : c.children()) dump_tree(*ch, out);
}

// One line of a script: its words, and its text without the comment. A
// double-quoted word may hold spaces and '#'; a '#' outside quotes starts
// the comment.
struct Line {
    std::string code;
    std::vector<std::string> words;
};

// Quotes may open inside a word: ab"c d" is the single word abc d. An empty pair "" still yields
// an empty word, since in_word is set before the quote is looked at.
Line split_line(const std::string& text) {
    Line line;
    std::string word;
    bool in_word = false, quoted = false;
    size_t code_end = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') quoted = false;
            else word += c;
        } else if (c == '#') {
            code_end = i;
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (in_word) line.words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word.
            word.clear();
            in_word = false;
        } else {
            in_word = true;
            if (c == '"') quoted = true;
            else word += c;
        }
    }
    line.code = trim(text.substr(0, code_end));
    if (quoted) throw ScriptError("a quoted word has no closing '\"'");
    // The last word has no space after it to push it, so it is added here.
    if (in_word) line.words.push_back(std::move(word));
    return line;
}

// A finite number written whole; "inf", "nan" and what overflows a double
// are no numbers a script can mean.
double parse_number(const std::string& s, const std::string& what) {
    const char* begin = s.c_str();
    char* end = const_cast<char*>(begin);
    double v = 0;
    // strtod would skip leading white space, so a quoted " 5" is kept away from it; end then stays
    // at the start and the word is refused. "5px" is refused because end stops before the "p".
    if (!s.empty() && !std::isspace(static_cast<unsigned char>(s[0]))) v = std::strtod(begin, &end);
    // For an empty word end equals begin + 0, so it needs its own test.
    if (s.empty() || end != begin + s.size()) throw ScriptError("expected a number for " + what + ", found '" + s + "'");
    // "1e999" is read whole but overflows to infinity, and is stopped here.
    if (!std::isfinite(v)) throw ScriptError("expected a finite number for " + what + ", found '" + s + "'");
    return v;
}

// The longest `wait` a script may ask for: one day of virtual time.
constexpr double max_wait_ms = 86'400'000;

// Declared early because Command holds a pointer to one of its methods.
class Player;
using Words = std::vector<std::string>;

// Every command with the words it takes, so that a missing or extra word is
// refused in one place before the command runs.
struct Command {
    const char* name;
    const char* usage;  // the words after the name
    // Both bounds are inclusive and do not count the command's name.
    size_t min_words, max_words;
    void (Player::*run)(const Words&);  // gets the words after the name
};

// The state of one play-through: the game, the output and the screenshot writer. The command
// methods index their words without checking, relying on run_line to have compared the count with
// the table; they should be reached only through it.
class Player {
public:
    Player(Game& game, std::ostream& out) : game_(game), out_(out) {}

    // Runs one line's words, the first being the command's name.
    void run_line(const Words& words);

    void tap(const Words& w) { press(w[0], true, true); }
    void down(const Words& w) { press(w[0], true, false); }
    // Resolves and checks the path again at release time, so a clip that moved, was hidden or
    // became covered since the press is noticed.
    void up(const Words& w) { press(w[0], false, true); }

    void tapat(const Words& w) {
        // Unlike tap, this names no clip, so neither a cover nor the receiver of the press is an
        // error.
        double x = parse_number(w[0], "X"), y = parse_number(w[1], "Y");
        require_on_stage(x, y, "the point");
        game_.tap(x, y);  // what lies over the stage there takes it, as in the window
    }

    void wait(const Words& w) {
        double ms = parse_number(w[0], "MS");
        // Both ends are allowed. NaN needs no test here, as parse_number has refused it.
        if (ms < 0 || ms > max_wait_ms)
            throw ScriptError("wait takes 0 to " + format_number(max_wait_ms) + " ms (one day), found '" + w[0] + "'");
        game_.wait_ms(ms);
    }

    void key(const Words& w) {
        if (w[0] != "back") throw ScriptError("unknown key '" + w[0] + "' (known: back)");
        game_.runtime().key_back();
    }

    void tilt(const Words& w) { game_.runtime().accelerometer(parse_number(w[0], "X")); }
    void activate(const Words&) { game_.runtime().activate(); }
    void deactivate(const Words&) { game_.runtime().deactivate(); }

    void dump(const Words& w) {
        if (w.empty()) dump_tree(game_.runtime().stage(), out_);
        else dump_tree(resolve_path(game_, w[0]), out_);
    }

    void shot(const Words& w) {
        std::string error;
        if (!shots_.write(game_, w[0], error)) throw ScriptError(error);
    }

    void expect(const Words& w) {
        // These two words are reserved as the first argument, so a clip of that name cannot open a
        // three-word expect. The table lets two or three words through, and each form then checks
        // its own count.
        if (w[0] == "screen" || w[0] == "scene") {
            if (w.size() != 2) throw ScriptError("expect " + w[0] + " takes one LABEL");
            if (w[0] == "screen") {
                check("screen", game_.root().current_label(), w[1]);
                return;
            }
            // Asked for at each use, since the level changes as the game goes on.
            rt::Clip* level = game_.current_level();
            if (!level) throw ScriptError("expect scene: no level is running");
            check("scene", level->current_label(), w[1]);
            return;
        }
        if (w.size() != 3) throw ScriptError("expect takes PATH PROP VALUE (quote a VALUE with spaces)");
        const std::string &path = w[0], &prop = w[1], &value = w[2];
        rt::Clip& c = resolve_path(game_, path);
        std::string what = path + " " + prop;
        // Frames are compared as text, so "05" does not match frame 5.
        if (prop == "frame") check(what, std::to_string(c.current_frame()), value);
        else if (prop == "label") check(what, c.current_label(), value);
        else if (prop == "visible") check(what, c.visible ? "true" : "false", value);
        else if (prop == "text") check(what, c.text(), value);
        else if (prop == "alpha" || prop == "x" || prop == "y") {
            double actual = prop == "alpha" ? c.alpha : prop == "x" ? c.x : c.y;
            double wanted = parse_number(value, what);
            // Numbers are compared by value with a small tolerance: "0.50" holds for 0.5, and so
            // does an actual 0.5000004.
            if (std::fabs(actual - wanted) > 1e-6)
                throw ScriptError("expected " + what + " " + value + ", found " + format_number(actual));
        } else {
            throw ScriptError("unknown property '" + prop + "' (known: frame label visible alpha x y text)");
        }
    }

private:
    // A press and/or release at the centre of PATH's visible bounds, as a
    // player's finger would make it: on the stage, under nothing the window
    // puts over it, and reaching PATH.
    void press(const std::string& path, bool press_down, bool release) {
        // The checks run from the outside in: the path must name one clip, the clip must be shown,
        // its centre must lie on the stage, no overlay may cover it, and the hit test must end at
        // it. Nothing is sent to the game until all have passed, so a refused line leaves no
        // half-made press.
        rt::Clip& c = resolve_path(game_, path);
        auto [x, y] = centre_of(c, path);
        const std::string at = "(" + format_number(x) + ", " + format_number(y) + ")";
        require_on_stage(x, y, "the centre of " + path);
        if (std::string cover = game_.cover_at(x, y); !cover.empty())
            throw ScriptError("the centre of " + path + ", " + at + ", lies under " + cover + ", which covers it");
        rt::Clip* receiver = game_.runtime().hit_test(x, y);
        // A hit on a descendant counts, so a path may name a button whose inner clip takes the
        // press.
        if (receiver != &c && !c.is_ancestor_of(receiver))
            throw ScriptError("the press at " + at + " reaches " + path_of(*receiver) + " instead");
        if (press_down) game_.press(x, y);
        if (release) game_.release(x, y);
    }

    void require_on_stage(double x, double y, const std::string& what) {
        const rt::Stage& stage = game_.runtime().stage();
        // The right and bottom edges are outside: on a stage 800 wide, 799.5 is on it and 800 is
        // off.
        if (x >= 0 && x < stage.width() && y >= 0 && y < stage.height()) return;
        throw ScriptError(what + ", (" + format_number(x) + ", " + format_number(y) + "), lies off the " +
                          format_number(stage.width()) + "x" + format_number(stage.height()) + " stage");
    }

    std::pair<double, double> centre_of(rt::Clip& c, const std::string& path) {
        if (!c.visible) throw ScriptError(path + " is hidden");
        // A clip's own flag says nothing of its parents, so every ancestor is looked at as well.
        for (const rt::Clip* p = c.parent(); p; p = p->parent())
            if (!p->visible) throw ScriptError(path + " is inside the hidden " + path_of(*p));
        rt::Rect b = c.visible_bounds();
        if (b.empty()) throw ScriptError(path + " has no visible area");
        // Bounds with x 10 and w 40 give a centre of 30.
        return {b.x + b.w / 2, b.y + b.h / 2};
    }

    static void check(const std::string& what, const std::string& actual, const std::string& wanted) {
        if (actual != wanted) throw ScriptError("expected " + what + " " + wanted + ", found " + actual);
    }

    Game& game_;
    std::ostream& out_;
    // Kept for the whole run, so later shots reuse what the first one set up.
    Screenshots shots_;
};

// The table stands after Player because it needs the methods declared, and run_line stands after
// the table it reads. A new command needs a public method and a row here.
constexpr Command commands[] = {
    {"tap", "PATH", 1, 1, &Player::tap},
    {"down", "PATH", 1, 1, &Player::down},
    {"up", "PATH", 1, 1, &Player::up},
    {"tapat", "X Y", 2, 2, &Player::tapat},
    {"wait", "MS", 1, 1, &Player::wait},
    {"key", "back", 1, 1, &Player::key},
    {"tilt", "X", 1, 1, &Player::tilt},
    {"deactivate", "", 0, 0, &Player::deactivate},
    {"activate", "", 0, 0, &Player::activate},
    {"expect", "PATH PROP VALUE, screen LABEL or scene LABEL", 2, 3, &Player::expect},
    {"dump", "[PATH]", 0, 1, &Player::dump},
    {"shot", "FILE", 1, 1, &Player::shot},
};

// Needs at least one word, because front() of an empty list is undefined; both callers skip blank
// lines first.
void Player::run_line(const Words& line) {
    const std::string& name = line.front();
    const Words args(line.begin() + 1, line.end());
    for (const Command& c : commands) {
        if (name != c.name) continue;
        // "tapat 10" has one argument where two are needed, so it stops here before the method
        // could read w[1].
        if (args.size() < c.min_words || args.size() > c.max_words) {
            // An empty usage text marks a command without arguments: "activate now" is answered
            // with "write activate with no other word".
            std::string usage = *c.usage ? name + " " + c.usage : name + " with no other word";
            throw ScriptError("wrong number of words (" + std::to_string(args.size()) + " after " + name +
                              "): write " + usage);
        }
        (this->*c.run)(args);
        return;
    }
    throw ScriptError("unknown command '" + name + "'");
}

}  // namespace

// Climbs from the clip and stops at the one without a parent, which is left out of the path. The
// names come leaf first and are joined in reverse: an unnamed clip of class Door inside "room"
// gives "room.@Door".
std::string path_of(const rt::Clip& c) {
    std::vector<std::string> names;
    for (const rt::Clip* p = &c; p && p->parent(); p = p->parent())
        names.push_back(p->name().empty() ? "@" + p->class_name() : p->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : ".") + *it;
    return out;
}

// Each step must match exactly one clip, which becomes the starting point of the next step. In
// "level.door", the first step takes the running level and the second searches everything below
// it, not just its direct children. "shell" and "level" are special only as the first step; later
// they are ordinary names.
rt::Clip& resolve_path(Game& game, const std::string& path) {
    if (path.empty()) throw std::runtime_error("a PATH is needed");
    auto steps = rt::path_steps(path);
    rt::Clip* at = nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string& step = steps[i];
        if (step.empty()) throw std::runtime_error("empty step in PATH '" + path + "'");
        if (i == 0 && step == "shell") {
            at = &game.root();
            continue;
        }
        if (i == 0 && step == "level") {
            at = game.current_level();
            if (!at) throw std::runtime_error("step 'level' of '" + path + "': no level is running");
            continue;
        }
        std::vector<rt::Clip*> found;
        // Only descendants are searched, so a step does not match the clip it starts from.
        find_descendants(i == 0 ? game.runtime().stage() : *at, step, found);
        std::string where = i == 0 ? "the stage" : path_of(*at);
        if (found.empty()) throw std::runtime_error("step '" + step + "' of '" + path + "' matches nothing under " + where);
        if (found.size() > 1) {
            std::string list;
            // Lists at most four matches: six give four paths followed by ", ...".
            for (size_t k = 0; k < found.size() && k < 4; ++k) list += (k ? ", " : "") + path_of(*found[k]);
            throw std::runtime_error("step '" + step + "' of '" + path + "' matches " + std::to_string(found.size()) +
                                     " clips under " + where + " (" + list + (found.size() > 4 ? ", ..." : "") + ")");
        }
        at = found.front();
    }
    return *at;
}

namespace {

// Reads a script's lines without ever holding more than one line of at most
// max_script_line_chars, nor reading past max_script_bytes in all. The '\r'
// of a CRLF ending is no character of the line; any other '\r' is one.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}

    enum Result { line, end, too_long, too_large };

    // Returns one line per call. A blank line is still a line, since only the end of input with no
    // text gathered gives end; a last line without '\n' is returned first, and the next call gives
    // end.
    Result next(std::string& text) {
        text.clear();
        for (int c = in_.get(); c != std::char_traits<char>::eof(); c = in_.get()) {
            // Counts every byte read, line endings included, across all calls. A script of exactly
            // max_script_bytes passes.
            if (++bytes_ > max_script_bytes) return too_large;
            if (c == '\n') return line;
            if (c == '\r' && in_.peek() == '\n') continue;
            // Tested before appending, so a line of exactly max_script_line_chars is accepted and
            // one more character is refused.
            if (text.size() == max_script_line_chars) return too_long;
            text += static_cast<char>(c);
        }
        return text.empty() ? end : line;
    }

private:
    std::istream& in_;
    std::size_t bytes_ = 0;
};

}  // namespace

std::optional<std::string> read_script_file(const std::string& path, std::ostream& err) {
    std::string why;
    std::optional<std::string> text = rt::read_regular_file(path, max_script_bytes, why);
    if (!text) err << "cannot read script " << path << ": " << why << '\n';
    return text;
}

int run_script(Game& game, std::istream& script, std::ostream& out, std::ostream& err) {
    // The echo points at the caller's stream, so it must be taken back before returning. That is
    // why failures in the loop break rather than return.
    game.services().log.echo_to(&out);
    Player player(game, out);
    LineReader reader(script);
    std::string line;
    int number = 0;
    int status = 0;
    for (LineReader::Result got; (got = reader.next(line)) != LineReader::end;) {
        // Counted before anything can skip the line, so blank and comment lines keep the reported
        // number in step with the script.
        ++number;
        if (got == LineReader::too_long) {
            err << "line " << number << ": longer than " << max_script_line_chars << " characters, which no script line is\n";
            status = 1;
            break;
        }
        if (got == LineReader::too_large) {
            err << "line " << number << ": the script goes past " << max_script_bytes << " bytes, which no script does\n";
            status = 1;
            break;
        }
        // Used in the message if splitting itself throws; once the line is split, the text without
        // its comment takes its place.
        std::string code = trim(line);
        try {
            Line parsed = split_line(line);
            code = parsed.code;
            if (parsed.words.empty()) continue;
            player.run_line(parsed.words);
        } catch (const std::exception& e) {
            err << "line " << number << ": " << code << ": " << e.what() << '\n';
            status = 1;
            break;
        }
    }
    // A stream that fails to read (a folder, an I/O error) is not a script that held.
    if (status == 0 && script.bad()) {
        // The failure came after the last line delivered, hence one more than the count.
        err << "line " << number + 1 << ": the script cannot be read\n";
        status = 1;
    }
    game.services().log.echo_to(nullptr);
    return status;
}

// Throws, as run does, when a quoted word is not closed.
std::string ScriptLines::code_of(const std::string& line) { return split_line(line).code; }

// A nested type that the header can declare without knowing the player, which is local to these
// sources.
struct ScriptLines::Player : app::Player {
    using app::Player::Player;
};

ScriptLines::ScriptLines(Game& game, std::ostream& out) : player_(std::make_unique<Player>(game, out)) {}
ScriptLines::~ScriptLines() = default;

// Goes past LineReader, so the size limits do not apply, and the game's log is not echoed to the
// output.
void ScriptLines::run(const std::string& line) {
    if (Line parsed = split_line(line); !parsed.words.empty()) player_->run_line(parsed.words);
}

int run_script_text(Game& game, const std::string& script, std::ostream& out, std::ostream& err) {
    std::istringstream in(script);
    return run_script(game, in, out, err);
}

}  // namespace app
