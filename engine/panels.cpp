// Item selection and examine panels.
#include "engine/level.h"
#include "runtime/runtime.h"

namespace engine {

namespace {
constexpr double selected_alpha = 0.4;
}

rt::Clip& Level::panel(int n) const { return child("panel" + std::to_string(n) + names().panel_suffix); }

const PanelRules* Level::panel_rules(int panel_number) const {
    for (const auto& p : panels)
        if (p.panel == panel_number) return &p;
    return nullptr;
}

int Level::selected_id() const {
    if (!dummy) return 0;
    int n = number_after(dummy->name(), static_cast<std::size_t>(settings_.item_name_cut));
    if (n < 0 || n >= static_cast<int>(items.size())) return 0;
    return items[static_cast<std::size_t>(n)].id;
}

void Level::deselect() {
    if (dummy) dummy->alpha = 1;
    dummy = nullptr;
}

void Level::selectfun(rt::Event& e) {
    rt::Clip& pressed = *e.current_target;
    deselect();
    pressed.alpha = selected_alpha;
    int n = number_after(pressed.name(), static_cast<std::size_t>(settings_.item_name_cut));
    num = n;
    dummy = &pressed;
    items.at(static_cast<std::size_t>(n)).id = n;
    auto it = settings_.panels.find(n);
    if (it != settings_.panels.end() && !panelvar1) open_panel_for(n, it->second);
}

void Level::open_panel_for(int item_number, int panel_number) {
    const PanelRules* rules = panel_rules(panel_number);
    rt::Clip& p = panel(panel_number);
    const bool cover_first = settings_.cover_before_opening_extras;
    if (cover_first) shell().ophide().visible = true;
    if (rules && rules->opening_extras) rules->opening_extras();
    if (!cover_first) shell().ophide().visible = true;
    show_blocker(true);
    item(item_number).visible = false;
    p.visible = true;
    move_panel(p, settings_.panel.in_x, settings_.panel.in_y);
    // A kept selection leaves the hidden item at alpha 0.4 until the close.
    if (!settings_.selection_kept_with_panel) dummy = nullptr;
    panelvar1 = true;
    open_panel = panel_number;
    rt::Clip& close = p.child("close" + std::to_string(panel_number) + names().close_suffix);
    close.button_mode = true;
    const std::string handler = "close" + std::to_string(panel_number) + names().close_handler;
    close.add_listener(rt::events::click, this, handler, [this, panel_number](rt::Event&) { close_panel(panel_number); });
}

void Level::close_panel(int panel_number) {
    // Only the open panel closes. A panel still moving out keeps its close
    // button on screen for a moment; a click there must not close the panel
    // opened since (which would leave two panels open at once).
    if (panel_number != open_panel) return;
    close_steps(panel_number);
}

namespace {
int item_of_panel(const Settings& s, int panel_number) {
    for (auto [item, panel] : s.panels)
        if (panel == panel_number) return item;
    return 0;
}
}  // namespace

void Level::close_steps(int panel_number) {
    const PanelRules* rules = panel_rules(panel_number);
    shell().ophide().visible = false;
    panelvar1 = false;
    open_panel = 0;
    if (!settings_.selection_kept_with_panel) deselect();
    show_blocker(false);
    // An item used up while its panel was open (a puzzle's success removing
    // it) has left the bar: showing it would draw it over the item that took
    // its slot.
    const int n = item_of_panel(settings_, panel_number);
    auto item_back = [this, n] {
        if (!n || !holds(n)) return;
        item(n).visible = true;
        item(n).alpha = 1;
    };
    const bool has_rule = rules && rules->close_rule;
    if (settings_.item_back_before_close_rule) {
        item_back();
        if (has_rule) rules->close_rule();
    } else if (!has_rule || rules->close_rule()) {
        item_back();
    }
    move_panel(panel(panel_number), settings_.panel.out_x, settings_.panel.out_y);
}

void Level::move_panel(rt::Clip& p, double x, double y) {
    const double seconds = settings_.panel.seconds;
    if (seconds > 0) {
        rt::current().tweens().to(p.self(), seconds, {x, y, std::nullopt});
    } else {
        rt::current().tweens().kill(&p);
        p.x = x;
        p.y = y;
    }
}

}  // namespace engine
