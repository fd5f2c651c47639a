#pragma once
// Layout checks on screen rectangles, and the screen shapes every window is tried on: 4:3, 16:9,
// 19.5:9 and 2436 x 1125, each in both languages.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud/screen_boxes.h"
#include "tests/support/game_harness.h"

namespace vs::testing {

struct NamedBox {
    std::string name;
    eng::Rect rect;  // screen pixels
};

inline std::string DisplayName(const HarnessDisplay& d) {
    return d.language + "_" + std::to_string(d.width) + "x" + std::to_string(d.height);
}

inline std::vector<HarnessDisplay> EveryShape(bool mainMenu = false) {
    std::vector<HarnessDisplay> displays;
    for (const char* language : {"en", "zh"}) {
        for (const auto& [w, h] : {std::pair{1024, 768}, {1920, 1080}, {2340, 1080}, {2436, 1125}}) {
            displays.push_back({w, h, language, mainMenu});
        }
    }
    return displays;
}

inline std::string Describe(const eng::Rect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// Every box has an area, lies on the screen and shares none of it with another.
inline void ExpectOnScreenAndApart(std::span<const NamedBox> boxes, eng::Vec2 screen, const std::string& where) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const eng::Rect& r = boxes[i].rect;
        EXPECT_GT(r.width, 0) << where << ": " << boxes[i].name;
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.x + 0.5f && r.yMax() <= screen.y + 0.5f)
            << where << ": " << boxes[i].name << " leaves the screen at " << Describe(r);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Covers(r, boxes[j].rect)) << where << ": " << boxes[i].name << " " << Describe(r) << " covers "
                                                   << boxes[j].name << " " << Describe(boxes[j].rect);
        }
    }
}

// None of the boxes covers the one that must stay in sight.
inline void ExpectClearOf(const NamedBox& seen, std::span<const NamedBox> boxes, const std::string& where) {
    for (const NamedBox& box : boxes) {
        EXPECT_FALSE(Covers(seen.rect, box.rect))
            << where << ": " << box.name << " " << Describe(box.rect) << " covers " << seen.name << " " << Describe(seen.rect);
    }
}

// Every text shown under the root fits its box: a line its width, a wrapped text its height.
inline void ExpectTextsFit(const eng::GameObject& root, const std::string& where) {
    std::vector<eng::Text*> texts;
    root.GetComponentsInChildren(texts);
    for (const eng::Text* text : texts) {
        const auto* rect = text->gameObject().GetComponent<eng::RectTransform>();
        if (!rect || text->text().empty()) continue;
        const eng::Vec2 needed = text->PreferredSize();
        const eng::Rect box = rect->rect();
        const std::string what = where + ": " + text->gameObject().name() + " \"" + text->text() + "\"";
        if (text->wrap) {
            EXPECT_LE(needed.y, box.height + 1) << what << " needs " << needed.y << " of " << box.height;
        } else {
            EXPECT_LE(needed.x, box.width + 1) << what << " needs " << needed.x << " of " << box.width;
        }
    }
}

inline void PrintTo(const HarnessDisplay& d, std::ostream* out) { *out << DisplayName(d); }

}  // namespace vs::testing
