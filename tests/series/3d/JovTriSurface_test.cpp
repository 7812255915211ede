// The triangle surface: the triangulation of convex quadrilaterals, points inside the
// hull, points in another order and many random points (checked against angles and
// areas computed here), the cache, drawing back to front, the faults of the data
// reported once while the rest of the chart draws, the gallery and chart files.
#include "JovTriSurface.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "Forms.h"
#include "JovPoin3.h"
#include "JovConst.h"
#include "JovQenCo.h"
#include "StreamRoundTrip.h"
#include "../engine/SeriesChart.h"

namespace {

struct TXZ {
  double X, Z;
};

struct TTriTest : TSeriesChartTest {
  TTriSurfaceSeries* Tri(const std::vector<TXZ>& P) {
    auto* s = Add<TTriSurfaceSeries>();
    for (const TXZ& p : P) s->AddXYZ(p.X, 0, p.Z);
    return s;
  }
  // The triangles as sets of corner coordinates, whatever the point numbers.
  static std::set<std::set<std::pair<double, double>>> Shapes(TTriSurfaceSeries* S) {
    std::set<std::set<std::pair<double, double>>> out;
    for (int t = 0; t < S->NumTriangles(); ++t) {
      std::set<std::pair<double, double>> tri;
      for (int i : S->Triangle(t)) tri.insert({S->XValues()->Value[size_t(i)], S->ZValues()->Value[size_t(i)]});
      out.insert(tri);
    }
    return out;
  }
  static double Cross(TXZ A, TXZ B, TXZ C) { return (B.X - A.X) * (C.Z - A.Z) - (B.Z - A.Z) * (C.X - A.X); }
  static TXZ At(TTriSurfaceSeries* S, int I) {
    return {S->XValues()->Value[size_t(I)], S->ZValues()->Value[size_t(I)]};
  }
  // The angle at A of the triangle A, B, C.
  static double Angle(TXZ A, TXZ B, TXZ C) {
    const double ux = B.X - A.X, uz = B.Z - A.Z, vx = C.X - A.X, vz = C.Z - A.Z;
    return std::acos((ux * vx + uz * vz) / (std::hypot(ux, uz) * std::hypot(vx, vz)));
  }
  // The smaller of the four angles at the ends of diagonal A-B of the quadrilateral with
  // the other corners C and D (the angles that the swap test weighs).
  static double MinBaseAngle(TXZ A, TXZ B, TXZ C, TXZ D) {
    return std::min({Angle(A, B, C), Angle(B, A, C), Angle(A, B, D), Angle(B, A, D)});
  }
  std::vector<std::string> Reports;
  void CatchReports() {
    Application()->OnException = [this](TObject*, const std::exception& E) {
      Reports.push_back(ExceptionMessage(E).toStdString());
    };
  }
  void TearDown() override {
    Application()->OnException = nullptr;
    TSeriesChartTest::TearDown();
  }
  void DrawAndDeliver() {
    Draw();
    QCoreApplication::processEvents();
  }
};

TEST_F(TTriTest, AConvexQuadrilateralTakesTheDiagonalWithTheLargerSmallestAngle) {
  const std::vector<std::vector<TXZ>> quads = {
      {{5, 2}, {5, -2}, {0, 0}, {11, 0}},       // a kite: the short diagonal
      {{0, 0}, {1, 0}, {3, 2.5}, {-1.5, 2}},    // the closest pair is a side
      {{0, 0}, {1, 0.2}, {2.2, 3}, {-0.4, 2.6}},
      {{0, 0}, {4, 1}, {0.5, 0.4}, {6, -3}},    // listed out of order
  };
  for (const auto& q : quads) {
    Chart->FreeAllSeries(nullptr);
    TTriSurfaceSeries* s = Tri(q);
    s->Triangulate();
    ASSERT_EQ(s->NumTriangles(), 2);
    ASSERT_EQ(s->NumHullEdges(), 4);
    // The diagonal: the two corners that both triangles share.
    std::vector<int> shared;
    for (int i : s->Triangle(0))
      for (int j : s->Triangle(1))
        if (i == j) shared.push_back(i);
    ASSERT_EQ(shared.size(), 2u);
    std::vector<int> others;
    for (int i = 0; i < 4; ++i)
      if (i != shared[0] && i != shared[1]) others.push_back(i);
    const double taken = MinBaseAngle(q[size_t(shared[0])], q[size_t(shared[1])], q[size_t(others[0])], q[size_t(others[1])]);
    const double other = MinBaseAngle(q[size_t(others[0])], q[size_t(others[1])], q[size_t(shared[0])], q[size_t(shared[1])]);
    EXPECT_GT(taken, other) << q[0].X << "," << q[0].Z;
    for (int t = 0; t < 2; ++t) {
      const auto& tri = s->Triangle(t);
      EXPECT_GT(Cross(q[size_t(tri[0])], q[size_t(tri[1])], q[size_t(tri[2])]), 0);  // counter-clockwise in X-Z
    }
  }
}

TEST_F(TTriTest, TheClosestPairIsTheFirstOfAScanOverAllPairs) {
  // Points on a small lattice, so that many pairs tie, against the scan of every pair.
  std::mt19937 rnd(11);
  for (int round = 0; round < 300; ++round) {
    const int n = 2 + int(rnd() % 40), side = 3 + int(rnd() % 12);
    std::set<std::pair<int, int>> used;
    std::vector<double> xs, zs;
    while (int(xs.size()) < std::min(n, side * side)) {
      const int x = int(rnd() % unsigned(side)), z = int(rnd() % unsigned(side));
      if (!used.insert({x, z}).second) continue;
      xs.push_back(x * 0.5);
      zs.push_back(z * 0.25 - 1);
    }
    double best = INFINITY;
    int a = -1, b = -1;
    for (size_t i = 0; i < xs.size(); ++i)
      for (size_t j = i + 1; j < xs.size(); ++j) {
        const double dx = xs[i] - xs[j], dz = zs[i] - zs[j], d = dx * dx + dz * dz;
        if (d < best) {
          best = d;
          a = int(i);
          b = int(j);
        }
      }
    int A = -2, B = -2;
    EXPECT_EQ(TriSurfaceClosestPair(xs, zs, A, B), best);
    EXPECT_EQ(A, a) << round;
    EXPECT_EQ(B, b) << round;
  }
  std::vector<double> xs{0, 3, 1, 3}, zs{0, 1, 5, 1};
  int A, B;
  EXPECT_EQ(TriSurfaceClosestPair(xs, zs, A, B), 0);  // coincident points
}

TEST_F(TTriTest, APointInsideTheHullGivesFourTrianglesCoveringIt) {
  TTriSurfaceSeries* s = Tri({{0, 0}, {10, 0.5}, {10.5, 10}, {-0.5, 9.5}, {4.6, 5.3}});
  s->Triangulate();
  ASSERT_EQ(s->NumTriangles(), 4);
  double area = 0;
  for (int t = 0; t < 4; ++t) {
    const auto& tri = s->Triangle(t);
    EXPECT_NE(std::find(tri.begin(), tri.end(), 4), tri.end()) << "every triangle has the inner point";
    area += Cross(At(s, tri[0]), At(s, tri[1]), At(s, tri[2])) / 2;
  }
  // The hull's area by the shoelace formula over its corners.
  const TXZ hull[4] = {{0, 0}, {10, 0.5}, {10.5, 10}, {-0.5, 9.5}};
  double hullArea = 0;
  for (int i = 0; i < 4; ++i) hullArea += (hull[i].X * hull[(i + 1) % 4].Z - hull[(i + 1) % 4].X * hull[i].Z) / 2;
  EXPECT_NEAR(area, hullArea, 1e-9);
  ASSERT_EQ(s->NumHullEdges(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(s->HullEdge(i).From, 4);
    EXPECT_EQ(s->HullEdge(i).To, s->HullEdge((i + 1) % 4).From);  // a closed ring
  }
}

TEST_F(TTriTest, PointsInAnotherOrderGiveTheSameTriangles) {
  std::mt19937 rnd(5);
  std::uniform_real_distribution<double> u(0, 100);
  std::vector<TXZ> p(60);
  for (TXZ& q : p) q = {u(rnd), u(rnd)};
  TTriSurfaceSeries* a = Tri(p);
  std::shuffle(p.begin(), p.end(), rnd);
  TTriSurfaceSeries* b = Tri(p);
  std::reverse(p.begin(), p.end());
  TTriSurfaceSeries* c = Tri(p);
  a->Triangulate();
  b->Triangulate();
  c->Triangulate();
  EXPECT_GT(a->NumTriangles(), 60);
  EXPECT_EQ(Shapes(a), Shapes(b));
  EXPECT_EQ(Shapes(a), Shapes(c));
}

TEST_F(TTriTest, ManyPointsFormAValidTriangulationThatNoSwapImproves) {
  std::vector<std::vector<TXZ>> sets;
  for (int n : {4, 50, 3000}) {
    std::mt19937 rnd(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<TXZ> p(static_cast<size_t>(n));
    for (TXZ& q : p) q = {u(rnd), u(rnd)};
    sets.push_back(p);
  }
  // A regular grid: ties everywhere, rows of collinear points along the hull.
  std::vector<TXZ> grid;
  for (int x = 0; x < 20; ++x)
    for (int z = 0; z < 15; ++z) grid.push_back({double(x), double(z)});
  sets.push_back(grid);
  // Points on a circle around one more in the middle.
  std::vector<TXZ> ring{{0.1, 0.05}};
  for (int i = 0; i < 200; ++i) ring.push_back({std::cos(i * 0.0314159), std::sin(i * 0.0314159)});
  sets.push_back(ring);
  for (const std::vector<TXZ>& p : sets) {
    Chart->FreeAllSeries(nullptr);
    const int n = int(p.size());
    TTriSurfaceSeries* s = Tri(p);
    s->Triangulate();
    const int h = s->NumHullEdges();
    // Every point used: a triangulation of n points with h on the hull has 2n - 2 - h.
    EXPECT_EQ(s->NumTriangles(), 2 * n - 2 - h) << n;
    double area = 0;
    std::map<std::pair<int, int>, int> edges;  // directed edge -> triangle
    for (int t = 0; t < s->NumTriangles(); ++t) {
      const auto& tri = s->Triangle(t);
      const double c = Cross(p[size_t(tri[0])], p[size_t(tri[1])], p[size_t(tri[2])]);
      ASSERT_GT(c, 0) << "triangle " << t;
      area += c / 2;
      for (int k = 0; k < 3; ++k) EXPECT_TRUE(edges.insert({{tri[size_t(k)], tri[size_t((k + 1) % 3)]}, t}).second);
    }
    double hullArea = 0;
    for (int i = 0; i < h; ++i) {
      const TXZ a = p[size_t(s->HullEdge(i).From)], b = p[size_t(s->HullEdge(i).To)];
      hullArea += (a.X * b.Z - b.X * a.Z) / 2;
      EXPECT_EQ(edges.count({s->HullEdge(i).From, s->HullEdge(i).To}), 1u);
      EXPECT_EQ(edges.count({s->HullEdge(i).To, s->HullEdge(i).From}), 0u);
    }
    EXPECT_NEAR(area, hullArea, 1e-9);
    // Locally optimal: no interior edge of a convex quadrilateral prefers the other diagonal.
    int checked = 0;
    for (const auto& [e, t] : edges) {
      auto it = edges.find({e.second, e.first});
      if (it == edges.end() || e.first > e.second) continue;
      auto third = [&](int T) {
        for (int i : s->Triangle(T))
          if (i != e.first && i != e.second) return i;
        return -1;
      };
      const TXZ A = p[size_t(e.first)], B = p[size_t(e.second)], C = p[size_t(third(t))], D = p[size_t(third(it->second))];
      const double s1 = Cross(C, D, A), s2 = Cross(C, D, B);
      if (!((s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0))) continue;
      EXPECT_GE(MinBaseAngle(A, B, C, D), MinBaseAngle(C, D, A, B) - 1e-9);
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }
}

TEST_F(TTriTest, TheTriangulationIsKeptWithCacheTrianglesUntilClear) {
  Chart->SetView3D(true);
  TTriSurfaceSeries* s = Tri({{5, 2}, {5, -2}, {0, 0}, {11, 0}});
  s->SetCacheTriangles(true);
  Draw();
  ASSERT_TRUE(s->TrianglesValid());
  const auto before = std::vector<std::array<int, 3>>{s->Triangle(0), s->Triangle(1)};
  // Moved so that the other diagonal would win.
  s->XValues()->Value[2] = 4.9;
  s->XValues()->Value[3] = 5.1;
  s->XValues()->Value[0] = -20;
  s->XValues()->Modified = true;
  Draw();
  EXPECT_EQ(s->Triangle(0), before[0]);
  EXPECT_EQ(s->Triangle(1), before[1]);
  s->SetCacheTriangles(false);
  Draw();
  EXPECT_NE((std::vector<std::array<int, 3>>{s->Triangle(0), s->Triangle(1)}), before);
  s->SetCacheTriangles(true);
  s->Clear();
  EXPECT_FALSE(s->TrianglesValid());
}

// A triangle surface in the depth slot of another series still fills its triangles.
TEST_F(TTriTest, ATriangleSurfaceSharingADepthSlotStillDraws) {
  Chart->SetView3D(true);
  auto* s = Add<TTriSurfaceSeries>();
  s->AddXYZ(0, 0, 0);
  s->AddXYZ(10, 1, 0);
  s->AddXYZ(10, 2, 10);
  s->AddXYZ(0, 3, 10);
  auto* other = Add<TTriSurfaceSeries>();
  other->AddXYZ(0, 5, 0);
  other->AddXYZ(10, 6, 0);
  other->AddXYZ(10, 7, 10);
  other->AddXYZ(0, 8, 10);
  s->SetZOrder(0);
  other->SetZOrder(0);
  Record();
  Draw();
  EXPECT_EQ(Calls("DrawPolygon").size() + Calls("DrawTriangle3D").size(), 4u);
}

TEST_F(TTriTest, HiddenTrianglesAreFilledBackToFrontInTheirFirstCornersColour) {
  // Y = Z so that in 2D the drawn triangles are the X-Z triangulation itself.
  auto* s = Add<TTriSurfaceSeries>();
  s->SetUseColorRange(false);
  s->AddXYZColor(0, 0, 0, QString(), clRed);
  s->AddXYZColor(10, 0.5, 0.5, QString(), clLime);
  s->AddXYZColor(10.5, 10, 10, QString(), clBlue);
  s->AddXYZColor(-0.5, 9.5, 9.5, QString(), clYellow);
  s->AddXYZColor(4.6, 5.3, 5.3, QString(), clFuchsia);
  Limits(-1, 11, -1, 11);
  s->Pen()->SetVisible(false);
  Record();
  Draw();
  const QList<TCanvasCall> polys = Calls("DrawPolygon");
  ASSERT_EQ(polys.size(), 4);
  EXPECT_TRUE(Calls("DrawTriangle3D").isEmpty());
  // Largest Z first: each polygon's key is not above the one before.
  std::vector<double> keys;
  for (int t = 0; t < 4; ++t) {
    double k = -1e9;
    for (int i : s->Triangle(t)) k = std::max(k, s->ZValues()->Value[size_t(i)]);
    keys.push_back(k);
  }
  std::vector<TColor> expected;
  std::vector<int> order = {0, 1, 2, 3};
  std::stable_sort(order.begin(), order.end(), [&](int A, int B) { return keys[size_t(A)] > keys[size_t(B)]; });
  for (int t : order) expected.push_back(s->GetValueColor(s->Triangle(t)[0]));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(polys[i].BrushColor, expected[size_t(i)]) << i;
  // An inverted depth axis: smallest first, equal keys still in creation order.
  Chart->DepthAxis()->SetInverted(true);
  Draw();
  std::stable_sort(order.begin(), order.end(), [&](int A, int B) { return keys[size_t(A)] < keys[size_t(B)]; });
  const QList<TCanvasCall> inverted = Calls("DrawPolygon");
  ASSERT_EQ(inverted.size(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(inverted[i].BrushColor, s->GetValueColor(s->Triangle(order[size_t(i)])[0])) << i;
  Chart->DepthAxis()->SetInverted(false);
  // A pixel at each triangle's centroid has its first corner's colour.
  for (int t = 0; t < 4; ++t) {
    const auto& tri = s->Triangle(t);
    double cx = 0, cy = 0;
    for (int i : tri) {
      cx += X(s->XValues()->Value[size_t(i)]) / 3.0;
      cy += Y(s->YValues()->Value[size_t(i)]) / 3.0;
    }
    EXPECT_EQ(Px(int(cx), int(cy)), s->GetValueColor(tri[0])) << t;
  }
  // A clear brush: every triangle through the 3D triangle, in creation order.
  s->Brush()->SetStyle(bsClear);
  s->Pen()->SetVisible(true);
  Draw();
  const QList<TCanvasCall> tris = Calls("DrawTriangle3D");
  ASSERT_EQ(tris.size(), 4);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(tris[t][0], s->XScreenPos(s->Triangle(t)[0]));
  EXPECT_TRUE(Calls("DrawPolygon").isEmpty());
  // The border: one 3D line per hull edge, in the border pen.
  s->Border()->SetVisible(true);
  s->Border()->SetColor(clGreen);
  Draw();
  EXPECT_EQ(CallsWithPen("DrawLineTo3D", clGreen).size(), 4);
}

TEST_F(TTriTest, FaultsOfTheDataAreReportedOncePerChangeAndTheRestDraws) {
  CatchReports();
  auto* other = Add<TPoint3DSeries>(clBlue);  // stands for the rest of the chart
  other->AddXYZ(0, 0, 0);
  other->AddXYZ(1, 1, 0);
  other->LinePen()->SetColor(clBlue);
  auto* s = Add<TTriSurfaceSeries>();
  Record();
  // Empty: nothing drawn, nothing said.
  EXPECT_NO_THROW(DrawAndDeliver());
  EXPECT_TRUE(Reports.empty());
  s->AddXYZ(0, 0, 0);
  s->AddXYZ(1, 0, 0);
  s->AddXYZ(0, 0, 1);
  EXPECT_NO_THROW(DrawAndDeliver());
  EXPECT_NO_THROW(DrawAndDeliver());  // a repaint says nothing more
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0], "Number of points must be >= 4");
  EXPECT_EQ(s->NumTriangles(), 0);
  EXPECT_FALSE(CallsWithPen("DrawLineTo3D", clBlue).isEmpty()) << "the other series still draws";
  s->AddXYZ(0, 0, 1);  // a copy of the third point
  DrawAndDeliver();
  DrawAndDeliver();
  ASSERT_EQ(Reports.size(), 2u);
  EXPECT_EQ(Reports[1], "Similar points - cannot execute");
  EXPECT_EQ(s->Count(), 4) << "the values are left as they were";
  s->Clear();
  for (int i = 0; i < 5; ++i) s->AddXYZ(i, 0, 2.0 * i);
  DrawAndDeliver();
  DrawAndDeliver();
  ASSERT_EQ(Reports.size(), 3u);
  EXPECT_EQ(Reports[2], "All colinear data points");
  EXPECT_TRUE(Calls("DrawPolygon").isEmpty());
  // Mended and broken again: said again.
  s->AddXYZ(0, 0, 5);
  DrawAndDeliver();
  EXPECT_EQ(s->NumTriangles(), 4);
  s->Delete(5);
  DrawAndDeliver();
  EXPECT_EQ(Reports.size(), 4u);
  // Cleared and given the same faulty points: said again.
  s->Clear();
  for (int i = 0; i < 5; ++i) s->AddXYZ(i, 0, 2.0 * i);
  DrawAndDeliver();
  EXPECT_EQ(Reports.size(), 5u);
  // Called directly, the fault is raised as it stands.
  EXPECT_THROW(s->Triangulate(), ETriSurfaceException);
}

TEST_F(TTriTest, PointsWhoseSquaredDistancesOverflowAreStillTriangulated) {
  TTriSurfaceSeries* s = Tri({{-1e200, 0}, {1e200, 0}, {0, 1.2e200}, {0, -1e200}, {2e199, 3e199}});
  s->Triangulate();
  ASSERT_EQ(s->NumTriangles(), 4);
  for (int t = 0; t < 4; ++t) {
    const auto& tri = s->Triangle(t);
    EXPECT_NE(std::find(tri.begin(), tri.end(), 4), tri.end());
  }
}

TEST_F(TTriTest, PointsWithoutANumberTakeNoPart) {
  TTriSurfaceSeries* s = Tri({{0, 0}, {1, 0}, {0, 1}, {1, 1.2}, {std::nan(""), 3}, {2, INFINITY}});
  s->Triangulate();
  EXPECT_EQ(s->NumTriangles(), 2);
  for (int t = 0; t < 2; ++t)
    for (int i : s->Triangle(t)) EXPECT_LT(i, 4);
}

TEST_F(TTriTest, GalleryStylesSamplesCopyAndChartFile) {
  ExpectRegistered(&TTriSurfaceSeries::staticMetaObject, "Triangle Surf.", "3D");
  QStringList styles;
  ListSubGalleryStylesOf(&TTriSurfaceSeries::staticMetaObject, [&](const QString& N) { styles << N; });
  EXPECT_EQ(styles, (QStringList{"Normal", "Color Range", "Wireframe", "No Line", "Border"}));
  auto* s = Add<TTriSurfaceSeries>();
  s->ApplySubGalleryStyle(s, 2);
  EXPECT_EQ(s->Brush()->Style(), bsClear);
  s->ApplySubGalleryStyle(s, 3);
  EXPECT_FALSE(s->Pen()->Visible());
  s->ApplySubGalleryStyle(s, 4);
  EXPECT_TRUE(s->Border()->Visible());
  RandSeed = 1;
  s->FillSampleValues();
  EXPECT_EQ(s->Count(), 19);
  for (int i = 0; i < s->Count(); ++i) {
    const double x = s->XValues()->Value[size_t(i)], z = s->ZValues()->Value[size_t(i)];
    EXPECT_NEAR(s->YValues()->Value[size_t(i)], std::exp(z) * std::exp(z) * std::cos(x * z), 1e-12);
  }
  EXPECT_EQ(s->Border()->Color(), clWhite);
  s->Border()->SetColor(clRed);
  s->SetHideTriangles(false);
  TTriSurfaceSeries copy(nullptr);
  copy.Assign(s);
  EXPECT_TRUE(copy.Border()->Visible());
  EXPECT_EQ(copy.Border()->Color(), clRed);
  EXPECT_FALSE(copy.HideTriangles());
  EXPECT_EQ(copy.Count(), 19);

  TTriSurfaceSeries c(nullptr);
  c.SetName("Tri1");
  c.SetManualData(true);
  for (const TXZ& p : std::vector<TXZ>{{0, 0}, {1, 0}, {0, 1}, {1, 1.5}}) c.AddXYZ(p.X, p.X + p.Z, p.Z);
  c.Border()->SetVisible(true);
  c.SetStartColor(clMaroon);
  const auto read = StreamRoundTrip(c);
  TTriSurfaceSeries& r = *read;
  EXPECT_TRUE(r.Border()->Visible());
  EXPECT_EQ(r.Border()->Color(), clWhite);
  EXPECT_EQ(r.StartColor(), clMaroon);
  ASSERT_EQ(r.Count(), 4);
  EXPECT_EQ(r.ZValues()->Value[3], 1.5);
  EXPECT_EQ(r.YValues()->Value[3], 2.5);
  r.Triangulate();
  EXPECT_EQ(r.NumTriangles(), 2);
}

}  // namespace
