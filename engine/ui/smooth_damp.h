#pragma once
// Critically damped approach of a value to a target, as used for the elastic return of scroll
// views: about smoothTime seconds to arrive, without overshooting.
namespace eng {

// velocity is kept between calls by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace eng
