// Least-squares polynomial fitting: the normal equations of a polynomial through a
// set of points, solved by Gaussian elimination with partial pivoting, and the
// evaluation of the polynomial. The tables' fit is held in long double (80-bit
// extended on x86-64) throughout; the fit of double points works in a scaled variable
// with double power sums and an extended solution.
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
// PolyFit of the points (X[i] - X0, Y[i] - Y0), without tables of them, made as
// PolyFitScaled and converted back (Shifted): the coefficients may differ from
// PolyFit's of the same points in the last digits.
void PolyFitShifted(int NumPoints, int Degree, const double* X, TPolyFloat X0, const double* Y, TPolyFloat Y0,
                    TPolyVector& C);

// A polynomial of Count coefficients in t = (x - Mid) * Scale, which lies in [-1, 1]
// over the points it was fitted to.
struct TScaledPoly {
  int Count = 0;
  double Mid = 0;
  double Scale = 1;
  TPolyVector C{};
  // The same polynomial's coefficients in x - X0, converted in extended precision.
  void Shifted(TPolyFloat X0, TPolyVector& Result) const;
  // Values[i] = the polynomial at X[i] + Y0, in double, for Count points; Mid stands for
  // the one of the fit (the polynomial moved along x).
  void ValuesAt(const double* X, int Count, double Mid, double Y0, double* Values) const;
};

// The smallest and largest of the N > 0 values X.
void RangeOf(int N, const double* X, double& Min, double& Max);
// Fits Degree coefficients to the points (X[i], Y[i] - Y0), with X within XMin .. XMax,
// in the variable t that maps that range onto [-1, 1]: there the normal equations are
// well conditioned enough for power sums in double, gathered in independent lanes; the
// system is solved in extended precision. Refuses as PolyFit does.
void PolyFitScaled(int NumPoints, int Degree, const double* X, double XMin, double XMax, const double* Y,
                   double Y0, TScaledPoly& P);
