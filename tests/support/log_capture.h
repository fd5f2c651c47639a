#pragma once
// Records every log line while it lives (tests check what was reported).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng::test {

class LogCapture {
public:
    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink(std::move(previous_)); }

    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    // All lines joined, for failure messages.
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines_) text += line + "\n";
        return text;
    }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace eng::test
