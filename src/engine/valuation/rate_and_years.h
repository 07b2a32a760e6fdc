#pragma once

namespace brantor {

// An interest, sinking-fund or tax rate as a fraction: 0.065 for 6.5 %.
// Distinct from Years so that an argument list in the wrong order does not compile.
struct Rate {
  constexpr explicit Rate(double fraction) : Fraction(fraction) {}
  double Fraction;
};

// A length of time in years, with the fraction of a year.
struct Years {
  constexpr explicit Years(double count) : Count(count) {}
  double Count;
};

}  // namespace brantor
