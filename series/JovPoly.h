// Least-squares polynomial fitting: the normal equations of a polynomial through a
// set of points, solved by Gaussian elimination with partial pivoting, and the
// evaluation of the polynomial. Everything is held in long double (80-bit extended
// on x86-64), which keeps the normal equations usable up to the highest degree.
#pragma once

#include <array>

using TPolyFloat = long double;

// The most coefficients a fit holds.
constexpr int MaxPolyCoefficients = 20;

using TPolyVector = std::array<TPolyFloat, MaxPolyCoefficients>;
using TPolyMatrix = std::array<TPolyVector, MaxPolyCoefficients>;

// P[0] = 1 and P[k] = X * P[k-1] for k = 1 .. Count-1.
void Powers(int Count, TPolyFloat X, TPolyVector& P);
// C[0] + C[1] X + ... + C[Count-1] X^(Count-1); 0 when Count is 0.
TPolyFloat PolyValue(int Count, const TPolyVector& C, TPolyFloat X);
// Solves A X = B for the first N rows and columns (A and B are changed). Answers the
// determinant of A, 0 when a pivot falls below Eps in magnitude (X is then not
// filled); the sign follows the number of row exchanges.
TPolyFloat SolveLinear(int N, TPolyMatrix& A, TPolyVector& B, TPolyFloat Eps, TPolyVector& X);
// Fits Degree coefficients (1 .. MaxPolyCoefficients; Degree 2 is a straight line)
// to the NumPoints points (X[i], Y[i]) into C. Raises Exception with
// MsgPolynomialDegreeRange for a Degree out of range and MsgCannotProcessFitting when
// the system is singular: fewer distinct X values than coefficients, or a vanishing
// pivot.
void PolyFit(int NumPoints, int Degree, const TPolyFloat* X, TPolyVector& C, const TPolyFloat* Y);
// PolyFit of the points (X[i] - X0, Y[i] - Y0), without tables of them.
void PolyFitShifted(int NumPoints, int Degree, const double* X, TPolyFloat X0, const double* Y, TPolyFloat Y0,
                    TPolyVector& C);
