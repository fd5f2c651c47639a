// The UI art goes through the game's own SVG rasteriser (NanoSVG inside SDL_image), which drops
// what it cannot read without a word; these checks catch art that comes out empty, cut off, the
// wrong size, or smeared when sliced.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/render/image_file.h"
#include "engine/render/raster_cache.h"
#include "engine/render/registration.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

const std::filesystem::path kResources = VINESWING_RESOURCES;
const std::filesystem::path kUiFolder = kResources / "Sprites/UI";

struct Piece {
    Vec2 userSize;  // viewBox size: reference pixels at 1080p
    bool sliced;
    bool fillsToEdge = false;
};

// Every file in the folder must be listed, so a new piece gets a deliberate size and slicing.
const std::map<std::string, Piece>& Pieces() {
    static const std::map<std::string, Piece> pieces = [] {
        std::map<std::string, Piece> table{
            {"panel", {{160, 160}, true}},
            {"ribbon", {{320, 132}, true}},
            {"dimmer", {{32, 32}, false, true}},
            {"progress_frame", {{480, 64}, true}},
            {"progress_fill_green", {{480, 64}, true}},
            {"progress_fill_orange", {{480, 64}, true}},
            {"progress_fill_cyan", {{480, 64}, true}},
            {"ring_track", {{200, 200}, false}},
            {"ring_fill", {{200, 200}, false}},
            {"distance_segment", {{128, 44}, true}},
            {"distance_player", {{96, 116}, false}},
            {"distance_dino", {{96, 116}, false}},
            {"panel_inset", {{160, 160}, true}},
            {"slider_handle", {{96, 96}, false}},
            {"record_rays", {{420, 420}, false}},
            {"record_confetti", {{900, 200}, false}},
            // Tiles the bullet warning scrolls: they run to their edges so the repeats join.
            {"warning_stripes", {{48, 16}, false, true}},
            {"warning_band", {{64, 96}, false, true}},
        };
        // The revive offer's picture of each role knocked out.
        for (const char* role : {"ranger", "ninja", "pirate", "robot", "panda", "princess"}) {
            table[std::string("death_") + role] = {{256, 256}, false};
        }
        for (const char* colour : {"green", "orange", "red", "grey"}) {
            table[std::string("button_") + colour] = {{160, 144}, true};
        }
        for (const char* round : {"round", "pause", "restart", "settings"}) {
            table[std::string("button_") + round] = {{144, 148}, false};
        }
        for (const char* icon :
             {"coin", "diamond", "pepper", "snail", "pause", "restart", "sprint", "slow", "settings", "shop",
              "trophy", "missions", "ranking", "lock", "close", "play", "video", "share", "chest_closed",
              "chest_open", "star", "sound_on", "sound_off", "music_on", "music_off", "back", "hand", "warning",
              "flag", "arrow_left", "arrow_right", "dice"}) {
            table[std::string("icon_") + icon] = {{128, 128}, false};
        }
        // Digits share one width so changing numbers keep their place.
        for (char digit = '0'; digit <= '9'; ++digit) table[std::string("font_") + digit] = {{84, 116}, false};
        table["font_x"] = {{84, 116}, false};
        table["font_plus"] = {{84, 116}, false};
        table["font_m"] = {{112, 116}, false};
        table["font_dot"] = {{40, 116}, false};
        table["font_colon"] = {{40, 116}, false};
        // Map cards of the main menu: one picture per theme.
        for (const char* map : {"forest", "desert", "cavern"}) table[std::string("map_") + map] = {{372, 210}, false};
        table["map_veil"] = {{372, 210}, false};
        // Achievement window: one icon per kind, shown grey and filled from the bottom as progress grows.
        for (const char* kind :
             {"combo", "pepper", "snail", "revive", "first", "forest_distance", "desert_distance", "cavern_distance",
              "forest_plays", "desert_plays", "cavern_plays", "login", "max_distance", "sprint"}) {
            table[std::string("ach_") + kind] = {{200, 200}, false};
        }
        table["ach_glow"] = {{240, 240}, false};
        table["card_achievement"] = {{160, 160}, true};
        table["card_glow"] = {{160, 160}, true};
        // Daily missions: the row strip, one icon per kind of mission, the chest bar's studs and halo.
        table["mission_row"] = {{160, 112}, true};
        for (const char* kind : {"login", "distance", "distance_total", "play_number", "play_time"}) {
            table[std::string("mission_") + kind] = {{128, 128}, false};
        }
        table["chest_marker_off"] = {{64, 64}, false};
        table["chest_marker_on"] = {{64, 64}, false};
        table["chest_glow"] = {{200, 200}, false};
        table["badge_red"] = {{64, 64}, false};
        table["check_off"] = {{96, 96}, false};
        table["check_on"] = {{96, 96}, false};
        // Shop: the try-out button, the owned and try-out badges, the selection frame round a card.
        table["button_purple"] = {{160, 144}, true};
        table["badge_owned"] = {{96, 96}, false};
        table["badge_tryout"] = {{96, 96}, false};
        table["frame_select"] = {{160, 160}, true};
        return table;
    }();
    return pieces;
}

std::set<std::string> SvgNamesInFolder() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kUiFolder)) {
        if (entry.path().extension() == ".svg") names.insert(entry.path().stem().string());
    }
    return names;
}

struct Rgba {
    int r, g, b, a;
};

// The pixels as the texture loader rasterises them, readable in memory.
class Pixels {
public:
    explicit Pixels(const std::filesystem::path& file)
        : surface_(LoadImageFile(file, TextureDensity(file))) {
        if (surface_) surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Origin at the top left.
    Rgba At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SurfacePtr surface_;
};

bool Close(const Rgba& a, const Rgba& b) {
    constexpr int kTolerance = 3;
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance && std::abs(a.a - b.a) <= kTolerance;
}

class UiArtTest : public render_test::HeadlessRenderTest {
protected:
    void SetUp() override {
        HeadlessRenderTest::SetUp();
        RegisterRenderLoaders(resources, renderer);
    }
    std::shared_ptr<Sprite> Load(const std::string& name) { return resources.Load<Sprite>("Sprites/UI/" + name); }
    static std::filesystem::path File(const std::string& name) { return kUiFolder / (name + ".svg"); }

    Resources resources{{kResources}};
};

TEST_F(UiArtTest, FolderAndPieceListAgree) {
    std::set<std::string> listed;
    for (const auto& [name, piece] : Pieces()) listed.insert(name);
    const std::set<std::string> found = SvgNamesInFolder();
    for (const auto& name : found) EXPECT_TRUE(listed.contains(name)) << name << ".svg is not in the piece list";
    for (const auto& name : listed) EXPECT_TRUE(found.contains(name)) << name << ".svg is missing";
}

TEST_F(UiArtTest, EveryPieceLoadsAtTwicePerReferencePixelWithItsSlicing) {
    for (const auto& [name, piece] : Pieces()) {
        SCOPED_TRACE(name);
        const auto sprite = Load(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture()->size(), piece.userSize * 2.0f);
        // One user unit is one canvas unit at the 100-per-unit reference, whatever the density.
        const Vec2 canvasSize = sprite->worldSize() * 100.0f;
        EXPECT_NEAR(canvasSize.x, piece.userSize.x, 0.01f);
        EXPECT_NEAR(canvasSize.y, piece.userSize.y, 0.01f);
        EXPECT_EQ(sprite->hasBorder(), piece.sliced) << "slicing comes from " << name << ".sprite.json";
        if (!sprite->hasBorder()) continue;
        const Vec4& b = sprite->border();
        EXPECT_LT(b.x + b.z, sprite->rect().width) << "left and right borders leave no middle to stretch";
        EXPECT_LT(b.y + b.w, sprite->rect().height) << "bottom and top borders leave no middle to stretch";
    }
}

TEST_F(UiArtTest, ArtIsDrawnAndStaysInsideItsImage) {
    for (const auto& [name, piece] : Pieces()) {
        SCOPED_TRACE(name);
        const Pixels pixels(File(name));
        ASSERT_TRUE(pixels.ok());
        int covered = 0, solid = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                covered += pixels.At(x, y).a > 0;
                solid += pixels.At(x, y).a == 255;
            }
        }
        if (piece.fillsToEdge) {
            EXPECT_EQ(covered, pixels.width() * pixels.height()) << "gaps in a piece that covers its whole rectangle";
            continue;
        }
        // Shadows are translucent: a piece of which only the shadow survived is broken.
        EXPECT_GT(solid, pixels.width() * pixels.height() / 10) << "most of the art did not rasterise";
        // Outline or shadow on the outermost pixels means it was cut at the viewBox.
        int cut = 0;
        for (int x = 0; x < pixels.width(); ++x) {
            cut += pixels.At(x, 0).a > 0;
            cut += pixels.At(x, pixels.height() - 1).a > 0;
        }
        for (int y = 0; y < pixels.height(); ++y) {
            cut += pixels.At(0, y).a > 0;
            cut += pixels.At(pixels.width() - 1, y).a > 0;
        }
        EXPECT_EQ(cut, 0) << "pixels on the edge of the image";
    }
}

// Slicing stretches the middle column sideways and the middle row up and down: anything there
// that is not the same all along smears.
TEST_F(UiArtTest, SlicedPiecesStretchWithoutSmearing) {
    for (const auto& [name, piece] : Pieces()) {
        if (!piece.sliced) continue;
        SCOPED_TRACE(name);
        const auto sprite = Load(name);
        const Pixels pixels(File(name));
        ASSERT_TRUE(sprite && pixels.ok());
        const Vec4& b = sprite->border();  // left, bottom, right, top in pixels
        const int left = static_cast<int>(b.x), right = pixels.width() - static_cast<int>(b.z);
        const int top = static_cast<int>(b.w), bottom = pixels.height() - static_cast<int>(b.y);
        int smeared = 0;
        if (b.x + b.z > 0) {
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = left; x < right; ++x) smeared += !Close(pixels.At(x, y), pixels.At(left, y));
            }
        }
        if (b.y + b.w > 0) {
            for (int x = 0; x < pixels.width(); ++x) {
                for (int y = top; y < bottom; ++y) smeared += !Close(pixels.At(x, y), pixels.At(x, top));
            }
        }
        EXPECT_EQ(smeared, 0) << "pixels in the stretched middle differ along the stretch";
    }
}

}  // namespace
}  // namespace eng
