// The units the status pages show the simulator's values in. Any thread.
#pragma once

// Degrees Fahrenheit from degrees Rankine.
inline float FahrenheitFromRankine(float rankine) {
    return rankine - 459.67f;
}

// Degrees Celsius from degrees Rankine, by (F - 32) x 0.5556 with the multiplier as the
// displays have it (not 5 / 9).
inline float CelsiusFromRankine(float rankine) {
    return (FahrenheitFromRankine(rankine) - 32) * 0.5556f;
}

// Pounds per square inch from pounds per square foot.
inline float PsiFromPsf(float psf) {
    return psf * 0.006944f;
}
