// Any XML as an older save merged into the current template: the template's structure always
// survives, so the merged document is a save.
#include <cstdlib>

#include "engine/platform/atomic_file.h"
#include "game/progress/save_merge.h"
#include "game/progress/stat_report.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string templateText =
        eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or("");
    pugi::xml_document old;
    if (!old.load_buffer(data, size)) return 0;
    pugi::xml_document fresh;
    fresh.load_string(templateText.c_str());
    vs::AddMissingStatistics(fresh.child("root"));
    vs::CoverXML(old, fresh);
    const pugi::xml_node root = fresh.child("root");
    if (!root.child("role") || !root.child("rope")) std::abort();
    return 0;
}
