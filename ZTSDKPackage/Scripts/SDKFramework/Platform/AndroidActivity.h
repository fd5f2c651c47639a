#pragma once
// Our stand-in for the Android activity and intent services the store-rating and banner code
// use: intents open through the engine platform's open-URL, and a desktop has no store apps.
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Platform;
class Scene;
}  // namespace eng

namespace zt {

struct ViewIntent {
    std::string uri;
    // The app that must handle it; empty lets the system choose.
    std::string package;
};

class AndroidActivity {
public:
    // The game's current activity: null platform when the scene runs without one.
    static AndroidActivity Current(const eng::Scene& scene);

    bool exists() const { return platform_ != nullptr; }
    // False (with the platform's log line) when the address could not be opened.
    bool StartActivity(const ViewIntent& intent) const;
    // Package names of the installed apps.
    std::vector<std::string> GetInstalledPackages(int flags) const;

private:
    explicit AndroidActivity(eng::Platform* platform) : platform_(platform) {}
    eng::Platform* platform_;
};

}  // namespace zt
