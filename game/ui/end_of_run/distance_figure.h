#pragma once
// A distance as the result window shows it.
#include <string>

namespace vs {

// Two decimals ("123.40"); a bad distance shows as nothing run.
std::string DistanceFigure(float distance);

}  // namespace vs
