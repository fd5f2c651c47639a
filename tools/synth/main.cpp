// vineswing_synth OUTPUT_DIR: renders every sound of the catalogue into OUTPUT_DIR/<name>.wav.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <vector>

#include "tools/synth/catalogue.h"
#include "tools/synth/output/wav.h"
#include "tools/synth/render.h"

// Starts a render task for each catalogue entry, then collects the results in catalogue order and
// writes them one after another. An exception thrown inside a task comes back through get() and
// ends the run with 1, as a failed write does; a wrong argument count ends it with 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vineswing_synth OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // A failure here is not reported at once; it shows up as a failed write below.
    std::filesystem::create_directories(folder, error);
    try {
        // Each sound renders on its own thread; the bytes do not depend on the order.
        std::vector<std::future<std::vector<std::uint8_t>>> renders;
        // The tasks keep a reference to sound, so the catalogue's entries must outlive this loop.
        for (const synth::SoundRecipe& sound : synth::Catalogue()) {
            renders.push_back(std::async(std::launch::async, [&sound] { return synth::RenderWav(sound); }));
        }
        std::size_t i = 0;
        for (const synth::SoundRecipe& sound : synth::Catalogue()) {
            const std::filesystem::path file = folder / (std::string(sound.name) + ".wav");
            if (!synth::WriteBytes(file, renders[i++].get())) {
                std::fprintf(stderr, "vineswing_synth: cannot write %s\n", file.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vineswing_synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
