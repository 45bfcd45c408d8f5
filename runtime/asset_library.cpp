/*
 * Turns JSON documents into a table of symbols and answers questions about their frames, labels
 * and pictures. A folder load goes file by file through load_file and load_json to the parse
 * helpers, and both malformed JSON and broken rules surface as AssetError. Child symbol names are
 * stored unchecked, so validate() belongs after the last load, when symbols from later files are
 * known too. Each symbol lives in its own heap object, so pointers handed out stay good while more
 * are loaded.
 */
#include "runtime/asset_library.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace rt {

using nlohmann::json;

// The index tells more than presence: Clip::enter_frame compares it with the index a child was
// built under and rebuilds the child when it differs. With ranges 1-3 and 4-6, frame 3 gives 0 and
// frame 4 gives 1. The first match wins where ranges overlap, and total_frames counts only when
// there are no ranges.
int Placement::range_index(int frame, int total_frames) const {
    if (ranges.empty()) return frame >= 1 && frame <= total_frames ? 0 : -1;
    for (size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].contains(frame)) return static_cast<int>(i);
    return -1;
}

std::optional<int> Symbol::frame_of(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

// The map runs in name order, not frame order, so the whole of it is scanned. With "b" on 1 and
// "a" on 10, frame 9 gives "b". Of two labels on one frame the first by name wins, because the
// test is strict; a frame before the first label gives an empty string.
std::string Symbol::label_at(int frame) const {
    std::string best;
    int best_frame = 0;
    for (const auto& [label, f] : labels)
        if (f <= frame && f > best_frame) {
            best = label;
            best_frame = f;
        }
    return best;
}

// The first in list order wins where pictures overlap.
const Picture* Symbol::picture_at(int frame) const {
    for (const auto& p : pictures)
        if (p.frames.contains(frame)) return &p;
    return nullptr;
}

namespace {

unsigned parse_color(const json& v, const std::string& where) {
    if (v.is_number_unsigned()) return v.get<unsigned>();
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() == 7 && s[0] == '#') {
            try {
                size_t used = 0;
                unsigned c = static_cast<unsigned>(std::stoul(s.substr(1), &used, 16));
                // "#2e7d32" parses all six digits; in "#12xy34" the parse stops after two, so it
                // falls through to the error below.
                if (used == 6) return c;
            } catch (const std::exception&) {
            }
        }
    }
    throw AssetError(where + ": bad colour " + v.dump());
}

// A frame range: a number (one frame) or [first, last].
FrameRange parse_range(const json& v, const std::string& where) {
    if (v.is_number_integer()) return {v.get<int>(), v.get<int>()};
    if (v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer()) {
        FrameRange r{v[0].get<int>(), v[1].get<int>()};
        if (r.first >= 1 && r.last >= r.first) return r;
    }
    throw AssetError(where + ": bad frame range " + v.dump());
}

Symbol parse_symbol(const std::string& name, const json& j, const std::string& origin) {
    const std::string where = origin + ": symbol '" + name + "'";
    if (!j.is_object()) throw AssetError(where + " is not an object");
    Symbol s;
    s.name = name;
    // Read first, because the label checks and the default picture range depend on it.
    s.frames = j.value("frames", 1);
    if (s.frames < 1) throw AssetError(where + ": frames must be at least 1");
    if (j.contains("labels")) {
        for (const auto& [label, f] : j.at("labels").items()) {
            if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > s.frames)
                throw AssetError(where + ": label '" + label + "' is not on a frame of the symbol");
            s.labels[label] = f.get<int>();
        }
    }
    if (j.contains("pictures")) {
        for (const auto& p : j.at("pictures")) {
            Picture pic;
            pic.frames = p.contains("frames") ? parse_range(p.at("frames"), where) : FrameRange{1, s.frames};
            pic.x = p.value("x", 0.0);
            pic.y = p.value("y", 0.0);
            pic.w = p.value("w", 0.0);
            pic.h = p.value("h", 0.0);
            if (p.contains("color")) pic.color = parse_color(p.at("color"), where);
            pic.caption = p.value("caption", std::string());
            s.pictures.push_back(std::move(pic));
        }
    }
    if (j.contains("text")) {
        const auto& t = j.at("text");
        TextSpec spec;
        spec.text = t.value("text", std::string());
        spec.size = t.value("size", 20.0);
        if (t.contains("color")) spec.color = parse_color(t.at("color"), where);
        const std::string align = t.value("align", std::string("left"));
        if (align == "center") {
            // The text is centred in the picture, which is why pictures are parsed before text.
            if (s.pictures.empty()) throw AssetError(where + ": a centred text field needs a picture as its box");
            spec.align = TextAlign::center;
        } else if (align != "left") {
            throw AssetError(where + ": bad text alignment '" + align + "'");
        }
        s.text = spec;
    }
    if (j.contains("children")) {
        for (const auto& c : j.at("children")) {
            Placement p;
            p.name = c.value("name", std::string());
            p.symbol = c.at("symbol").get<std::string>();
            p.x = c.value("x", 0.0);
            p.y = c.value("y", 0.0);
            p.alpha = c.value("alpha", 1.0);
            p.visible = c.value("visible", true);
            if (c.contains("frames")) {
                const auto& fr = c.at("frames");
                // Tells one range from a list of them: [2, 5] is a single range, while [[1, 3],
                // [7, 9]], [4] and [2, 5, 8] are lists whose entries may be single frames. An
                // empty array goes to parse_range, which refuses it.
                if (fr.is_array() && !fr.empty() && (fr[0].is_array() || fr.size() != 2 || !fr[0].is_number()))
                    for (const auto& r : fr) p.ranges.push_back(parse_range(r, where + " child '" + p.name + "'"));
                else
                    p.ranges.push_back(parse_range(fr, where + " child '" + p.name + "'"));
            }
            s.children.push_back(std::move(p));
        }
    }
    return s;
}

}  // namespace

void AssetLibrary::load_json(const json& doc, const std::string& origin) {
    if (!doc.is_object()) throw AssetError(origin + ": the top level is not an object");
    // Wrong types and missing keys raise json exceptions deep in parse_symbol; they are turned
    // into AssetError here, while an AssetError passes through with its own message. Symbols
    // stored before the throw stay.
    try {
        if (doc.contains("stage")) {
            const auto& st = doc.at("stage");
            // The current value is the default, so a stage block changes just the fields it names
            // and a later document overrides an earlier one.
            stage_.width = st.value("width", stage_.width);
            stage_.height = st.value("height", stage_.height);
            stage_.fps = st.value("fps", stage_.fps);
        }
        if (doc.contains("symbols")) {
            for (const auto& [name, body] : doc.at("symbols").items()) {
                if (symbols_.count(name)) throw AssetError(origin + ": symbol '" + name + "' is defined twice");
                symbols_[name] = std::make_unique<Symbol>(parse_symbol(name, body, origin));
            }
        }
    } catch (const json::exception& e) {
        throw AssetError(origin + ": " + e.what());
    }
}

void AssetLibrary::load_file(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw AssetError("cannot read asset file " + file.string());
    json doc;
    try {
        doc = json::parse(in);
    } catch (const json::exception& e) {
        throw AssetError(file.string() + ": " + e.what());
    }
    load_json(doc, file.string());
}

void AssetLibrary::load_directory(const std::filesystem::path& dir) {
    if (!std::filesystem::is_directory(dir)) throw AssetError("asset folder " + dir.string() + " does not exist");
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified; sorting fixes which file's stage settings win and which one
    // is blamed for a duplicate symbol.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) load_file(f);
}

const Symbol* AssetLibrary::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

std::vector<const Symbol*> AssetLibrary::symbols() const {
    std::vector<const Symbol*> out;
    for (const auto& [name, s] : symbols_) out.push_back(s.get());
    return out;
}

const Symbol& AssetLibrary::get(const std::string& name) const {
    if (const Symbol* s = find(name)) return *s;
    throw AssetError("no symbol '" + name + "' in the asset library");
}

void AssetLibrary::validate(const std::function<bool(const std::string&)>& is_class) const {
    for (const auto& [name, s] : symbols_)
        for (const auto& p : s->children)
            if (!find(p.symbol) && !(is_class && is_class(p.symbol)))
                throw AssetError("symbol '" + name + "': child '" + p.name + "' uses the unknown symbol '" + p.symbol + "'");
}

}  // namespace rt
