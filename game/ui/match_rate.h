#pragma once
// How a window's canvas balances the reference width against the reference height on a screen of
// a given shape.
namespace vs {

class UIMatchElement;

// The default fit for a screen of aspect width / height: screens narrower than 16:9 fit the
// reference width, wider ones its height, and 4:3 a slight blend. Known shapes are compared
// exactly, as the aspect is measured from whole pixel sizes.
float MatchRateFor(float aspect);

// The window's own table decides when it knows the aspect, else the default.
float WindowMatch(const UIMatchElement* table, float aspect, float matchRate);

}  // namespace vs
