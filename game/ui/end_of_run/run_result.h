#pragma once
// What the result window pays and shows for a finished run.
#include <string>

namespace vs {

// Coins a run earns: its distance at the conversion rate, rounded up to a whole coin. A bad
// distance or rate earns nothing.
int RewardCoin(float distance, float coinConversionRate);

// A distance as the result window shows it: two decimals ("123.40").
std::string DistanceFigure(float distance);

// A run sets a record only by going past the best so far; equalling it is no record.
bool BeatsRecord(float distance, float best);

}  // namespace vs
