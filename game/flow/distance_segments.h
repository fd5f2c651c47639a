#pragma once
// The run's distance table: segments that the distance bar shows one at a time and that speed the
// pursuer up as the run goes further.
namespace vs {

// How far x is into segment (1-based) of the distance table: 0 at its start, 1 at its end; never
// below 0, beyond 1 past the end.
float SegmentRate(float x, int segment);
// The highest segment the table has.
int LastSegment();
// The segment a run at that distance is in, moving on from the one it was in (never back).
int SegmentReached(int segment, float distance);
// The pursuer's speed multiplier in a segment: the first runs at the second's speed.
float PursuerSpeedIn(int segment);

}  // namespace vs
