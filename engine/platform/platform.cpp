/*
 * Settles the folders, language, device name and device id once at construction, then serves
 * requests to open addresses and passes on focus changes. Addresses go through MapStoreAddress
 * first, and openUrls_ decides whether they reach SDL or only the log.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <unistd.h>

#include <array>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_id.h"
#include "engine/platform/language.h"
#include "engine/platform/pictures_folder.h"

namespace eng {

namespace {

std::string HostName() {
    std::array<char, 256> name{};
    // The last byte is kept out of the call and stays zero, so a name cut at 255 characters is
    // still terminated.
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "unknown";
    return name.data();
}

}  // namespace

// picturesFolder_ may be built from dataFolder_, so dataFolder_ must stay declared before it in
// the class: members are initialised in declaration order.
Platform::Platform(const PlatformConfig& config)
    : dataFolder_(ResolveDataFolder(config.dataFolder, config.environment)),
      picturesFolder_(config.picturesInDataFolder ? dataFolder_ / "Pictures"
                                                  : ResolvePicturesFolder(config.environment)),
      language_(ResolveLanguage(config.language, config.environment)),
      deviceName_(HostName()),
      storeWebAddress_(config.storeWebAddress),
      serverUrl_(config.serverUrl),
      openUrls_(config.openUrls) {
    // Comes before the device id, which is stored in this folder. A failure is logged but does not
    // stop construction.
    EnsureFolder(dataFolder_);
    deviceId_ = LoadOrCreateDeviceId(dataFolder_);
}

bool Platform::isChinese() const {
    return language_ == kChinese;
}

bool Platform::OpenURL(std::string_view url) {
    // Recorded before the attempt, so it holds the mapped address even when opening is off or
    // fails.
    lastOpenedUrl_ = MapStoreAddress(url, storeWebAddress_);
    if (!openUrls_) {
        Log::Info("would open " + lastOpenedUrl_);
        return true;
    }
    if (SDL_OpenURL(lastOpenedUrl_.c_str()) != 0) {
        Log::Warning("cannot open " + lastOpenedUrl_ + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Platform::DisableScreenSaver() const {
    SDL_DisableScreenSaver();
}

void Platform::SetFocus(bool focused) {
    if (focused == hasFocus_) return;
    // Updated before the event, so a handler that calls SetFocus with the same value returns at
    // once instead of raising it again.
    hasFocus_ = focused;
    focusChanged.Raise(focused);
}

}  // namespace eng
