/*
 * Holds a unit's switches and tells its listeners about real changes. The setters all go through
 * Change, while construction and assignment write the fields directly and raise nothing.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKUnitState.h"

#include <utility>

namespace zt {

SDKUnitState::SDKUnitState(SDKPackageTheme theme, std::string type, std::string name)
    : sdkTheme(theme), sdkType(std::move(type)), sdkName(std::move(name)) {}

// Lists the fields by hand to leave the listeners out. A new field must be added here and in the
// assignment below, or copies silently lose it.
SDKUnitState::SDKUnitState(const SDKUnitState& other)
    : sdkInfo(other.sdkInfo),
      sdkTheme(other.sdkTheme),
      sdkType(other.sdkType),
      sdkName(other.sdkName),
      _selected(other._selected),
      _bannerSelected(other._bannerSelected),
      _interSelected(other._interSelected),
      _videoSelected(other._videoSelected) {}

// The target keeps its own listeners, and they are not told of the new values.
SDKUnitState& SDKUnitState::operator=(const SDKUnitState& other) {
    if (this == &other) return *this;
    sdkInfo = other.sdkInfo;
    sdkTheme = other.sdkTheme;
    sdkType = other.sdkType;
    sdkName = other.sdkName;
    _selected = other._selected;
    _bannerSelected = other._bannerSelected;
    _interSelected = other._interSelected;
    _videoSelected = other._videoSelected;
    return *this;
}

// The field is written before the event is raised, so listeners read the new state.
// setBannerSelected(false) on a selected unit reports true, the unit's selection and not the
// banner's value.
void SDKUnitState::Change(bool& field, bool value) {
    if (field == value) return;
    field = value;
    onSelectedChange_.Raise(sdkType, _selected);
}

void SDKUnitState::setSelected(bool value) {
    Change(_selected, value);
}
void SDKUnitState::setBannerSelected(bool value) {
    Change(_bannerSelected, value);
}
void SDKUnitState::setInterSelected(bool value) {
    Change(_interSelected, value);
}
void SDKUnitState::setVideoSelected(bool value) {
    Change(_videoSelected, value);
}

}  // namespace zt
