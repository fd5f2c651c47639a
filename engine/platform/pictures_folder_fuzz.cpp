// Any bytes as a user-dirs file: a pictures folder it names is always an absolute path.
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/pictures_folder.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const eng::Environment environment = [](std::string_view name) -> std::optional<std::string> {
        if (name == "HOME") return "/home/player";
        return std::nullopt;
    };
    const auto folder = eng::PicturesFolderIn(eng::fuzz::Text(data, size), environment);
    if (folder && !folder->is_absolute()) std::abort();
    return 0;
}
