#pragma once
// Facts about the machine the game runs on, and the window's focus: the data folder, the pictures
// folder, the language, the device id and name, opening web addresses, the screen saver.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/platform/environment.h"
#include "engine/platform/store_address.h"

namespace eng {

struct PlatformConfig {
    std::filesystem::path dataFolder{};  // empty: $XDG_DATA_HOME/vineswing or ~/.local/share/vineswing
    std::string language{};              // "zh" or "en"; empty: from the locale variables
    std::string storeWebAddress{kDefaultStoreWebAddress};
    std::string serverUrl{};  // the game server to use (--server); empty: the service layer's own
    bool openUrls = true;  // headless runs only record the addresses they would open
    bool picturesInDataFolder = false;  // headless runs keep the pictures they would give the player
    Environment environment = SystemEnvironment();
};

class Platform {
public:
    // Creates the data folder if missing and reads (or creates) the device id there.
    explicit Platform(const PlatformConfig& config);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    // Where pictures for the player go: the desktop's pictures folder (XDG), or "Pictures" in the
    // data folder. It may not exist yet.
    const std::filesystem::path& picturesFolder() const { return picturesFolder_; }
    // "zh" or "en".
    const std::string& language() const { return language_; }
    bool isChinese() const;
    const std::string& deviceId() const { return deviceId_; }
    // The host name, or "unknown".
    const std::string& deviceName() const { return deviceName_; }
    // The game server asked for on the command line, or empty.
    const std::string& serverUrl() const { return serverUrl_; }

    // Opens the address in the browser; market:// store links open the store's web page.
    // False (and a log line) if it could not be opened.
    bool OpenURL(std::string_view url);
    // The last address OpenURL was asked for, after mapping.
    const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

    // Keeps the display awake while the game runs in a window.
    void DisableScreenSaver() const;

    bool hasFocus() const { return hasFocus_; }
    // Called by the runtime when the window gains or loses focus (or is minimised); raises
    // focusChanged only on a change.
    void SetFocus(bool focused);
    // The game pauses a run when the window loses focus.
    Event<bool> focusChanged;
    // Esc: the back / pause key.
    Event<> backPressed;

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path picturesFolder_;
    std::string language_;
    std::string deviceId_;
    std::string deviceName_;
    std::string storeWebAddress_;
    std::string serverUrl_;
    std::string lastOpenedUrl_;
    bool openUrls_;
    bool hasFocus_ = true;
};

}  // namespace eng
