#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rt {

// Raised for assets that are missing or malformed; the message names the
// symbol and, where it applies, the child.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FrameRange {
    int first = 1;
    int last = 1;
    bool contains(int frame) const { return frame >= first && frame <= last; }
};

// Placeholder art: a filled rectangle with a caption, in the clip's own
// coordinates, shown on a range of the clip's frames.
struct Picture {
    FrameRange frames;
    double x = 0, y = 0, w = 0, h = 0;
    unsigned color = 0x808080;  // 0xRRGGBB
    std::string caption;
};

// A named child placed on a range (or several ranges) of its parent's frames.
struct Placement {
    std::string name;
    std::string symbol;
    double x = 0, y = 0;
    double alpha = 1;
    bool visible = true;
    std::vector<FrameRange> ranges;  // empty: every frame of the parent

    // Index of the range holding `frame`, or -1 when the child is absent there.
    int range_index(int frame, int total_frames) const;
};

// Where a text field's text stands: from the field's origin, or centred in
// the field's own picture (its box), made smaller where it would not fit.
enum class TextAlign { left, center };

struct TextSpec {
    std::string text;
    double size = 20;
    unsigned color = 0xffffff;
    TextAlign align = TextAlign::left;
};

struct Symbol {
    std::string name;
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Picture> pictures;
    std::vector<Placement> children;
    std::optional<TextSpec> text;  // present when the symbol is a text field

    std::optional<int> frame_of(const std::string& label) const;
    // The label in force on `frame`: the last label at or before it.
    std::string label_at(int frame) const;
    const Picture* picture_at(int frame) const;
};

struct StageSpec {
    double width = 1280;
    double height = 720;
    double fps = 30;
};

// The editor's data: every symbol of every JSON file in a folder.
class AssetLibrary {
public:
    // Reads every *.json file in `dir`. Throws AssetError on a malformed file
    // or a symbol defined twice.
    void load_directory(const std::filesystem::path& dir);
    void load_json(const nlohmann::json& doc, const std::string& origin);
    void load_file(const std::filesystem::path& file);

    const Symbol* find(const std::string& name) const;
    // Every symbol, in name order.
    std::vector<const Symbol*> symbols() const;
    const Symbol& get(const std::string& name) const;  // throws AssetError
    bool has(const std::string& name) const { return find(name) != nullptr; }

    const StageSpec& stage() const { return stage_; }

    // Checks that every placement names a known symbol or a class for which
    // `is_class` answers true. Throws AssetError naming the symbol and child.
    void validate(const std::function<bool(const std::string&)>& is_class = {}) const;

private:
    std::map<std::string, std::unique_ptr<Symbol>> symbols_;
    StageSpec stage_;
};

}  // namespace rt
