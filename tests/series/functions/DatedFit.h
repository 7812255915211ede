// Points on days 40000 .. 41000 (dates of 2009 .. 2012), far from the origin of X,
// with the coefficients of their least-squares fit of five coefficients.
#pragma once

#include <utility>
#include <vector>

// A parabola and a saw-tooth over the days, every value exact in double.
inline void DatedPoints(std::vector<double>& X, std::vector<double>& Y) {
  for (int i = 0; i <= 1000; ++i) {
    X.push_back(40000 + i);
    Y.push_back(2000 + (i - 500) * (i - 500) / 256.0 + ((i * 7919) % 101) / 8.0);
  }
}

// The fit's coefficients in x itself, from x^0 up, and the fitted curve at the first,
// middle and last day: the exact rational solution of the normal equations, computed
// offline with Python's fractions module and rounded to 17 digits. numpy.polyfit of
// the same points in x agrees to only 2e-4; raw powers of x (up to 41000^8) leave no
// digit right even in extended precision.
inline const double DatedCoefficients[] = {-1743130.9795489174, 486.59002728550843, -0.025753242067758579,
                                           4.8687816166037222e-07, -2.9970712882574347e-12};
inline const std::pair<double, double> DatedCurve[] = {
    {40000, 2982.6517824833409}, {40500, 2006.2400713766169}, {41000, 2982.84247165441}};
