/*
 * Parses the arguments, then prints the usage error, prints the help, or hands the options to
 * RunApp, whose result becomes the exit status.
 */
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run_app.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const vs::ParsedCommandLine parsed = vs::ParseCommandLine(args);
    if (const auto* error = std::get_if<vs::CommandLineError>(&parsed)) {
        std::fprintf(stderr, "%s\n", vs::UsageErrorLine(error->message).c_str());
        return vs::kUsageExitCode;
    }
    if (std::holds_alternative<vs::HelpRequested>(parsed)) {
        // A string_view promises no terminating zero, so its length is passed along.
        std::printf("%.*s\n", static_cast<int>(vs::Usage().size()), vs::Usage().data());
        return 0;
    }
    return vs::RunApp(std::get<vs::CommandLine>(parsed));
}
