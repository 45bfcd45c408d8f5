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
    const bool keeps_selection = settings_.selection_kept_with_panel;
    if (keeps_selection) {
        shell().ophide().visible = true;
        if (rules && rules->opening_extras) rules->opening_extras();
    } else {
        if (rules && rules->opening_extras) rules->opening_extras();
        shell().ophide().visible = true;
    }
    show_blocker(true);
    item(item_number).visible = false;
    p.visible = true;
    const PanelGeometry& g = settings_.panel;
    if (g.seconds > 0) {
        rt::current().tweens().to(p.self(), g.seconds, {g.in_x, g.in_y, std::nullopt});
    } else {
        rt::current().tweens().kill(&p);
        p.x = g.in_x;
        p.y = g.in_y;
    }
    if (!keeps_selection) dummy = nullptr;  // the hidden item keeps alpha 0.4 until the panel closes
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
    if (settings_.selection_kept_with_panel) close_steps_keeping_selection(panel_number);
    else close_steps(panel_number);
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
    deselect();
    show_blocker(false);
    bool shown_again = rules && rules->close_rule ? rules->close_rule() : true;
    // An item used up while its panel was open (a puzzle's success removing
    // it) has left the bar: showing it would draw it over the item that took
    // its slot.
    if (int n = item_of_panel(settings_, panel_number); n && shown_again && holds(n)) {
        item(n).visible = true;
        item(n).alpha = 1;
    }
    const PanelGeometry& g = settings_.panel;
    rt::current().tweens().to(panel(panel_number).self(), g.seconds, {g.out_x, g.out_y, std::nullopt});
}

void Level::close_steps_keeping_selection(int panel_number) {
    const PanelRules* rules = panel_rules(panel_number);
    shell().ophide().visible = false;
    show_blocker(false);
    panelvar1 = false;
    open_panel = 0;
    rt::Clip& p = panel(panel_number);
    rt::current().tweens().kill(&p);
    p.x = settings_.panel.out_x;
    p.y = settings_.panel.out_y;
    if (int n = item_of_panel(settings_, panel_number); n && holds(n)) {
        item(n).visible = true;
        item(n).alpha = 1;
    }
    if (rules && rules->close_rule) rules->close_rule();
}

}  // namespace engine
