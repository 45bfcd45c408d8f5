/*
 * Turns JSON text into a running runtime and gives tests short ways to put a clip on the stage and
 * tap it.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/recording_services.h"
#include "runtime/runtime.h"

// A runtime over a small asset library given as JSON text, with the
// recording services.
struct RuntimeFixture {
    explicit RuntimeFixture(const std::string& assets_json) {
        auto library = std::make_shared<rt::AssetLibrary>();
        library->load_json(nlohmann::json::parse(assets_json), "test assets");
        runtime = std::make_unique<rt::Runtime>(library, services.services());
    }
    rt::ClipPtr add_to_stage(const std::string& symbol, const std::string& name = "") {
        auto c = runtime->create(symbol, name);
        runtime->stage().add_child(c);
        return c;
    }
    void tap_centre(rt::Clip& c) {
        // The bounds serve directly as tap coordinates; the room's door, for example, is tapped at
        // (35, 50).
        auto b = c.visible_bounds();
        runtime->tap(b.x + b.w / 2, b.y + b.h / 2);
    }

    // Declared before runtime so that it is destroyed after it.
    rt::RecordingServices services;
    std::unique_ptr<rt::Runtime> runtime;
};
