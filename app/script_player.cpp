#include "app/script_player.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "app/screenshot.h"

namespace app {

namespace {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool step_matches(const rt::Clip& c, const std::string& step) {
    if (!c.on_stage()) return false;
    if (step.size() > 1 && step[0] == '@') return c.class_name() == step.substr(1);
    return c.name() == step;
}

void find_descendants(rt::Clip& from, const std::string& step, std::vector<rt::Clip*>& out) {
    for (const auto& c : from.children()) {
        if (step_matches(*c, step)) out.push_back(c.get());
        find_descendants(*c, step, out);
    }
}

std::string format_number(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(static_cast<long long>(std::llround(v)));
    std::ostringstream o;
    o << std::setprecision(6) << v;
    return o.str();
}

std::string path_of(const rt::Clip& c) {
    std::vector<std::string> names;
    for (const rt::Clip* p = &c; p && p->parent(); p = p->parent())
        names.push_back(p->name().empty() ? "@" + p->class_name() : p->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : ".") + *it;
    return out;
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
    if (!c.visible) return;
    out << describe(c) << '\n';
    for (const auto& ch : c.children()) dump_tree(*ch, out);
}

// The first word of a text and the rest, trimmed.
std::pair<std::string, std::string> first_word(const std::string& text) {
    std::istringstream in(text);
    std::string word, rest;
    in >> word;
    std::getline(in, rest);
    return {word, trim(rest)};
}

// A value as the script writes it: surrounding double quotes are dropped.
std::string unquote(const std::string& v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

double parse_number(const std::string& s, const std::string& what) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    throw ScriptError("expected a number for " + what + ", found '" + s + "'");
}

class Player {
public:
    Player(Game& game, std::ostream& out) : game_(game), out_(out) {}

    void run_line(const std::string& line) {
        auto [cmd, rest] = first_word(line);
        auto& rt = game_.runtime();
        if (cmd == "tap" || cmd == "down" || cmd == "up") {
            rt::Clip& c = resolve_path(game_, rest);
            auto [x, y] = centre_of(c, rest);
            rt::Clip* receiver = rt.hit_test(x, y);
            if (receiver != &c && !c.is_ancestor_of(receiver))
                throw ScriptError("the press at (" + format_number(x) + ", " + format_number(y) +
                                  ") reaches " + path_of(*receiver) + " instead");
            if (cmd != "up") rt.pointer_down(x, y);
            if (cmd != "down") rt.pointer_up(x, y);
        } else if (cmd == "tapat") {
            std::istringstream a(rest);
            std::string xs, ys;
            a >> xs >> ys;
            rt.tap(parse_number(xs, "X"), parse_number(ys, "Y"));
        } else if (cmd == "wait") {
            double ms = parse_number(rest, "MS");
            if (ms < 0) throw ScriptError("wait needs a time of at least 0 ms");
            game_.wait_ms(ms);
        } else if (cmd == "key") {
            if (rest != "back") throw ScriptError("unknown key '" + rest + "' (known: back)");
            rt.key_back();
        } else if (cmd == "tilt") {
            rt.accelerometer(parse_number(rest, "X"));
        } else if (cmd == "activate") {
            rt.activate();
        } else if (cmd == "deactivate") {
            rt.deactivate();
        } else if (cmd == "expect") {
            expect(rest);
        } else if (cmd == "dump") {
            if (rest.empty()) dump_tree(rt.stage(), out_);
            else dump_tree(resolve_path(game_, rest), out_);
        } else if (cmd == "shot") {
            if (rest.empty()) throw ScriptError("shot needs a file name");
            std::string error;
            if (!write_screenshot(rt, rest, error)) throw ScriptError(error);
        } else {
            throw ScriptError("unknown command '" + cmd + "'");
        }
    }

private:
    std::pair<double, double> centre_of(rt::Clip& c, const std::string& path) {
        if (!c.visible) throw ScriptError(path + " is hidden");
        for (const rt::Clip* p = c.parent(); p; p = p->parent())
            if (!p->visible) throw ScriptError(path + " is inside the hidden " + path_of(*p));
        rt::Rect b = c.visible_bounds();
        if (b.empty()) throw ScriptError(path + " has no visible area");
        return {b.x + b.w / 2, b.y + b.h / 2};
    }

    void expect(const std::string& args) {
        auto [first, rest] = first_word(args);
        if (first == "screen") {
            check("screen", game_.root().current_label(), rest);
            return;
        }
        if (first == "scene") {
            rt::Clip* level = game_.current_level();
            if (!level) throw ScriptError("expect scene: no level is running");
            check("scene", level->current_label(), rest);
            return;
        }
        auto [prop, raw_value] = first_word(rest);
        const std::string value = unquote(raw_value);
        rt::Clip& c = resolve_path(game_, first);
        std::string what = first + " " + prop;
        if (prop == "frame") check(what, std::to_string(c.current_frame()), value);
        else if (prop == "label") check(what, c.current_label(), value);
        else if (prop == "visible") check(what, c.visible ? "true" : "false", value);
        else if (prop == "text") check(what, c.text(), value);
        else if (prop == "alpha" || prop == "x" || prop == "y") {
            double actual = prop == "alpha" ? c.alpha : prop == "x" ? c.x : c.y;
            double wanted = parse_number(value, what);
            if (std::fabs(actual - wanted) > 1e-6)
                throw ScriptError("expected " + what + " " + value + ", found " + format_number(actual));
        } else {
            throw ScriptError("unknown property '" + prop + "' (known: frame label visible alpha x y text)");
        }
    }

    static void check(const std::string& what, const std::string& actual, const std::string& wanted) {
        if (actual != wanted) throw ScriptError("expected " + what + " " + wanted + ", found " + actual);
    }

    Game& game_;
    std::ostream& out_;
};

}  // namespace

rt::Clip& resolve_path(Game& game, const std::string& path) {
    if (path.empty()) throw std::runtime_error("a PATH is needed");
    auto steps = split(path, '.');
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
        find_descendants(i == 0 ? game.runtime().stage() : *at, step, found);
        std::string where = i == 0 ? "the stage" : path_of(*at);
        if (found.empty()) throw std::runtime_error("step '" + step + "' of '" + path + "' matches nothing under " + where);
        if (found.size() > 1) {
            std::string list;
            for (size_t k = 0; k < found.size() && k < 4; ++k) list += (k ? ", " : "") + path_of(*found[k]);
            throw std::runtime_error("step '" + step + "' of '" + path + "' matches " + std::to_string(found.size()) +
                                     " clips under " + where + " (" + list + (found.size() > 4 ? ", ..." : "") + ")");
        }
        at = found.front();
    }
    return *at;
}

int run_script(Game& game, std::istream& script, std::ostream& out, std::ostream& err) {
    game.services().log.echo_to(&out);
    Player player(game, out);
    std::string line;
    int number = 0;
    int status = 0;
    while (std::getline(script, line)) {
        ++number;
        const std::string code = ScriptLines::code_of(line);
        if (code.empty()) continue;
        try {
            player.run_line(code);
        } catch (const std::exception& e) {
            err << "line " << number << ": " << code << ": " << e.what() << '\n';
            status = 1;
            break;
        }
    }
    game.services().log.echo_to(nullptr);
    return status;
}

std::string ScriptLines::code_of(const std::string& line) {
    std::string code = line;
    if (size_t hash = code.find('#'); hash != std::string::npos && code.find('"') == std::string::npos)
        code = code.substr(0, hash);
    else if (trim(code).rfind('#', 0) == 0)
        code.clear();
    return trim(code);
}

ScriptLines::ScriptLines(Game& game, std::ostream& out) {
    auto player = std::make_shared<Player>(game, out);
    run_ = [player](const std::string& line) {
        if (std::string code = code_of(line); !code.empty()) player->run_line(code);
    };
}

void ScriptLines::run(const std::string& line) { run_(line); }

int run_script_text(Game& game, const std::string& script, std::ostream& out, std::ostream& err) {
    std::istringstream in(script);
    return run_script(game, in, out, err);
}

}  // namespace app
