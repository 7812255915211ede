// A 3D canvas for tests that records every drawing call it receives: the operation's
// name, its integer and real arguments, its text, and the pen, font and alignment in
// effect. With DrawThrough it also draws through the GDI canvas, so that pixels can be
// checked too. Calls the base makes to itself while drawing are not recorded twice.
#pragma once

#include <QList>
#include <QString>
#include <vector>

#include "JoCanvas.h"

// Each override first creates a local Scope, whose constructor raises FDepth and stores a
// TCanvasCall when no other recorded call is running, and only then forwards to the base if
// DrawThrough is on. The Scope lives until the override returns, so virtual calls the base makes
// meanwhile reach these overrides at a higher depth and are forwarded but not stored. Entries pile
// up in call order over several drawings until Clear, so a test clears the list before the drawing
// it wants to count. The stored integers are positional, and a test must know the order in which
// an override lists them.
struct TCanvasCall {
  QString Name;
  // Rectangles are stored as Left, Top, Right, Bottom, points as X, Y, flags as 0 or 1 and colours
  // as plain integers.
  std::vector<int> Ints;
  std::vector<double> Reals;
  QString Text;
  // State when the call was made.
  int TextAlign = 0;
  // The pen, brush and font defaults here stay in place when the canvas has no such object at the
  // time of the call.
  TColor PenColor = clBlack;
  int PenWidth = 1;
  TPenStyle PenStyle = psSolid;
  TBrushStyle BrushStyle = bsSolid;
  TColor BrushColor = clWhite;
  int FontSize = 0;
  QString FontName;

  // An index past the end gives 0 instead of undefined behaviour, so a missing argument looks the
  // same as a stored 0. Check the size of Ints where that difference matters.
  int operator[](size_t Index) const { return Index < Ints.size() ? Ints[Index] : 0; }
};

class TRecordingCanvas : public TJovCanvas3D {
 public:
  // When this is off the base drawing code does not run, so there are no pixels and no nested
  // calls either.
  bool DrawThrough = false;
  QList<TCanvasCall> Calls;

  // Empties the list only; DrawThrough and the nesting depth keep their values.
  void Clear() { Calls.clear(); }
  // The calls of one operation, in order.
  QList<TCanvasCall> CallsOf(const QString& Name) const {
    // The match is exact and case-sensitive, so asking for DrawLine does not return DrawLineTo.
    // The result holds copies and stays valid after a later Clear.
    QList<TCanvasCall> result;
    for (const TCanvasCall& c : Calls)
      if (c.Name == Name) result.append(c);
    return result;
  }
  // The texts written, by any text operation, in order.
  QStringList Texts() const {
    // Text operations are found by the word Text in their recorded name, which covers OutputText,
    // OutputRotatedText and their 3D forms. A new text operation needs that word in its name to be
    // found here.
    QStringList result;
    for (const TCanvasCall& c : Calls)
      if (c.Name.contains(QStringLiteral("Text"))) result.append(c.Text);
    return result;
  }

  // ---- 2D ----
  void DrawArc(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override {
    // The Scope must be a named variable. An unnamed temporary would end with this statement, and
    // the depth would be back at 0 before the base call, so nested calls would be recorded as
    // well.
    Scope s(this, "DrawArc", {X0, Y0, X1, Y1, X2, Y2, X3, Y3});
    if (DrawThrough) TJovCanvas3D::DrawArc(X0, Y0, X1, Y1, X2, Y2, X3, Y3);
  }
  void DrawEllipse(int X0, int Y0, int X1, int Y1) override {
    Scope s(this, "DrawEllipse", {X0, Y0, X1, Y1});
    if (DrawThrough) TJovCanvas3D::DrawEllipse(X0, Y0, X1, Y1);
  }
  void FillRectangle(const TRect& R) override {
    Scope s(this, "FillRectangle", {R.Left, R.Top, R.Right, R.Bottom});
    if (DrawThrough) TJovCanvas3D::FillRectangle(R);
  }
  void DrawLineTo(int X, int Y) override {
    Scope s(this, "DrawLineTo", {X, Y});
    if (DrawThrough) TJovCanvas3D::DrawLineTo(X, Y);
  }
  void MovePenTo(int X, int Y) override {
    Scope s(this, "MovePenTo", {X, Y});
    if (DrawThrough) TJovCanvas3D::MovePenTo(X, Y);
  }
  void DrawPie(int X0, int Y0, int X1, int Y1, int X2, int Y2, int X3, int Y3) override {
    Scope s(this, "DrawPie", {X0, Y0, X1, Y1, X2, Y2, X3, Y3});
    if (DrawThrough) TJovCanvas3D::DrawPie(X0, Y0, X1, Y1, X2, Y2, X3, Y3);
  }
  void DrawRectangle(int X0, int Y0, int X1, int Y1) override {
    Scope s(this, "DrawRectangle", {X0, Y0, X1, Y1});
    if (DrawThrough) TJovCanvas3D::DrawRectangle(X0, Y0, X1, Y1);
  }
  void DrawRoundRect(int X0, int Y0, int X1, int Y1, int CornerWidth, int CornerHeight) override {
    Scope s(this, "DrawRoundRect", {X0, Y0, X1, Y1, CornerWidth, CornerHeight});
    if (DrawThrough) TJovCanvas3D::DrawRoundRect(X0, Y0, X1, Y1, CornerWidth, CornerHeight);
  }
  void OutputText(int X, int Y, const QString& Text) override {
    // The string goes to the Text field, so Ints holds only the position.
    Scope s(this, "OutputText", {X, Y}, Text);
    if (DrawThrough) TJovCanvas3D::OutputText(X, Y, Text);
  }
  void ClipToRect(const TRect& R) override {
    Scope s(this, "ClipToRect", {R.Left, R.Top, R.Right, R.Bottom});
    if (DrawThrough) TJovCanvas3D::ClipToRect(R);
  }
  void DrawHorizLine(int X0, int X1, int Y) override {
    Scope s(this, "DrawHorizLine", {X0, X1, Y});
    if (DrawThrough) TJovCanvas3D::DrawHorizLine(X0, X1, Y);
  }
  void DrawVertLine(int X, int Y0, int Y1) override {
    Scope s(this, "DrawVertLine", {X, Y0, Y1});
    if (DrawThrough) TJovCanvas3D::DrawVertLine(X, Y0, Y1);
  }
  void FillGradient(const TRect& R, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                    int Balance = 50) override {
    // The start colour is at index 4, the end colour at 5 and the direction at 6. Balance is
    // passed on but not recorded.
    Scope s(this, "FillGradient",
            {R.Left, R.Top, R.Right, R.Bottom, int(StartColor), int(EndColor), int(Direction)});
    if (DrawThrough) TJovCanvas3D::FillGradient(R, StartColor, EndColor, Direction, Balance);
  }
  void DrawLine(int X0, int Y0, int X1, int Y1) override {
    Scope s(this, "DrawLine", {X0, Y0, X1, Y1});
    if (DrawThrough) TJovCanvas3D::DrawLine(X0, Y0, X1, Y1);
  }
  void DrawPolyline(const TPoint* Points, int HighIndex) override {
    // HighIndex is the last valid index, not the number of points: a HighIndex of 2 records three
    // points as six integers.
    Scope s(this, "DrawPolyline", PointInts(Points, HighIndex));
    if (DrawThrough) TJovCanvas3D::DrawPolyline(Points, HighIndex);
  }
  void DrawPolygon(const TPoint* Points, int HighIndex) override {
    Scope s(this, "DrawPolygon", PointInts(Points, HighIndex));
    if (DrawThrough) TJovCanvas3D::DrawPolygon(Points, HighIndex);
  }
  void OutputRotatedText(int X, int Y, const QString& Text, int Angle) override {
    // The angle is the last parameter but is stored at index 2, right after the position.
    Scope s(this, "OutputRotatedText", {X, Y, Angle}, Text);
    if (DrawThrough) TJovCanvas3D::OutputRotatedText(X, Y, Text, Angle);
  }
  void RemoveClipping() override {
    Scope s(this, "RemoveClipping", {});
    if (DrawThrough) TJovCanvas3D::RemoveClipping();
  }

  // ---- 3D ----
  void ClipToCube(const TRect& R, int Z0, int Z1) override {
    Scope s(this, "ClipToCube", {R.Left, R.Top, R.Right, R.Bottom, Z0, Z1});
    if (DrawThrough) TJovCanvas3D::ClipToCube(R, Z0, Z1);
  }
  void DrawCube(int Left, int Right, int Top, int Bottom, int Z0, int Z1, bool DarkSides = true) override {
    // The order follows the parameters, so index 1 is Right and index 2 is Top, unlike the
    // operations that take a rectangle.
    Scope s(this, "DrawCube", {Left, Right, Top, Bottom, Z0, Z1, int(DarkSides)});
    if (DrawThrough) TJovCanvas3D::DrawCube(Left, Right, Top, Bottom, Z0, Z1, DarkSides);
  }
  void DrawCone(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1, bool DarkSides,
                int ConePercent) override {
    // Vertical comes first and shifts the rest by one: Left is 1, Top 2, Right 3, Bottom 4, the
    // depths 5 and 6, and the cone percentage 8.
    Scope s(this, "DrawCone", {int(Vertical), Left, Top, Right, Bottom, Z0, Z1, int(DarkSides), ConePercent});
    if (DrawThrough)
      TJovCanvas3D::DrawCone(Vertical, Left, Top, Right, Bottom, Z0, Z1, DarkSides, ConePercent);
  }
  void DrawCylinder(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                    bool DarkSides) override {
    Scope s(this, "DrawCylinder", {int(Vertical), Left, Top, Right, Bottom, Z0, Z1, int(DarkSides)});
    if (DrawThrough) TJovCanvas3D::DrawCylinder(Vertical, Left, Top, Right, Bottom, Z0, Z1, DarkSides);
  }
  void DrawPyramid(bool Vertical, int Left, int Top, int Right, int Bottom, int Z0, int Z1,
                   bool DarkSides) override {
    // Top and Bottom are stored as given, at 2 and 4, without sorting. A test can therefore tell
    // from their order which way the shape points.
    Scope s(this, "DrawPyramid", {int(Vertical), Left, Top, Right, Bottom, Z0, Z1, int(DarkSides)});
    if (DrawThrough) TJovCanvas3D::DrawPyramid(Vertical, Left, Top, Right, Bottom, Z0, Z1, DarkSides);
  }
  void DrawTruncatedPyramid(const TRect& R, int Z0, int Z1, int TopHalfWidth, int TopHalfDepth) override {
    Scope s(this, "DrawTruncatedPyramid", {R.Left, R.Top, R.Right, R.Bottom, Z0, Z1, TopHalfWidth, TopHalfDepth});
    if (DrawThrough) TJovCanvas3D::DrawTruncatedPyramid(R, Z0, Z1, TopHalfWidth, TopHalfDepth);
  }
  void DrawBevelFrame(const TRect& R, TColor TopLeftColor, TColor BottomRightColor, int Width) override {
    // The two colours are at 4 and 5 and the frame width is at 6.
    Scope s(this, "DrawBevelFrame",
            {R.Left, R.Top, R.Right, R.Bottom, int(TopLeftColor), int(BottomRightColor), Width});
    if (DrawThrough) TJovCanvas3D::DrawBevelFrame(R, TopLeftColor, BottomRightColor, Width);
  }
  void HorizLine3D(int X0, int X1, int Y, int Z) override {
    Scope s(this, "HorizLine3D", {X0, X1, Y, Z});
    if (DrawThrough) TJovCanvas3D::HorizLine3D(X0, X1, Y, Z);
  }
  void VertLine3D(int X, int Y0, int Y1, int Z) override {
    Scope s(this, "VertLine3D", {X, Y0, Y1, Z});
    if (DrawThrough) TJovCanvas3D::VertLine3D(X, Y0, Y1, Z);
  }
  void DepthLine3D(int X, int Y, int Z0, int Z1) override {
    Scope s(this, "DepthLine3D", {X, Y, Z0, Z1});
    if (DrawThrough) TJovCanvas3D::DepthLine3D(X, Y, Z0, Z1);
  }
  void DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) override {
    Scope s(this, "DrawEllipseAtZ", {X0, Y0, X1, Y1, Z});
    if (DrawThrough) TJovCanvas3D::DrawEllipseAtZ(X0, Y0, X1, Y1, Z);
  }
  void DrawLineAtZ(int X0, int Y0, int X1, int Y1, int Z) override {
    Scope s(this, "DrawLineAtZ", {X0, Y0, X1, Y1, Z});
    if (DrawThrough) TJovCanvas3D::DrawLineAtZ(X0, Y0, X1, Y1, Z);
  }
  void MovePenTo3D(int X, int Y, int Z) override {
    Scope s(this, "MovePenTo3D", {X, Y, Z});
    if (DrawThrough) TJovCanvas3D::MovePenTo3D(X, Y, Z);
  }
  void DrawLineTo3D(int X, int Y, int Z) override {
    Scope s(this, "DrawLineTo3D", {X, Y, Z});
    if (DrawThrough) TJovCanvas3D::DrawLineTo3D(X, Y, Z);
  }
  void DrawPlane3D(const TPoint& P1, const TPoint& P2, int Z0, int Z1) override {
    Scope s(this, "DrawPlane3D", {P1.X, P1.Y, P2.X, P2.Y, Z0, Z1});
    if (DrawThrough) TJovCanvas3D::DrawPlane3D(P1, P2, Z0, Z1);
  }
  void DrawQuadAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, const TPoint& P4, int Z) override {
    // Four points take indexes 0 to 7, which puts the depth at 8.
    Scope s(this, "DrawQuadAtZ", {P1.X, P1.Y, P2.X, P2.Y, P3.X, P3.Y, P4.X, P4.Y, Z});
    if (DrawThrough) TJovCanvas3D::DrawQuadAtZ(P1, P2, P3, P4, Z);
  }
  void DrawQuadTwoDepths(const TPoint (&P)[4], int Z0, int Z1) override {
    // The parameter is a reference to an array of exactly four points, so reading P[3] is within
    // bounds by its type.
    Scope s(this, "DrawQuadTwoDepths", {P[0].X, P[0].Y, P[1].X, P[1].Y, P[2].X, P[2].Y, P[3].X, P[3].Y, Z0, Z1});
    if (DrawThrough) TJovCanvas3D::DrawQuadTwoDepths(P, Z0, Z1);
  }
  void SetPixelColor3D(int X, int Y, int Z, TColor Color) override {
    Scope s(this, "SetPixelColor3D", {X, Y, Z, int(Color)});
    if (DrawThrough) TJovCanvas3D::SetPixelColor3D(X, Y, Z, Color);
  }
  void StretchGraphic(const TRect& R, TGraphic* Graphic) override {
    // Only the target rectangle is recorded; the record does not tell which graphic was drawn.
    Scope s(this, "StretchGraphic", {R.Left, R.Top, R.Right, R.Bottom});
    if (DrawThrough) TJovCanvas3D::StretchGraphic(R, Graphic);
  }
  void DrawPolygonAtZ(const TPoint* Points, int HighIndex, int Z) override {
    // The list is built before the Scope because the depth has to follow a variable number of
    // points. It ends up at index 2 * (HighIndex + 1), which is 6 for a triangle.
    std::vector<int> ints = PointInts(Points, HighIndex);
    ints.push_back(Z);
    Scope s(this, "DrawPolygonAtZ", ints);
    if (DrawThrough) TJovCanvas3D::DrawPolygonAtZ(Points, HighIndex, Z);
  }
  void DrawPolylineAtZ(const TPoint* Points, int HighIndex, int Z) override {
    std::vector<int> ints = PointInts(Points, HighIndex);
    ints.push_back(Z);
    Scope s(this, "DrawPolylineAtZ", ints);
    if (DrawThrough) TJovCanvas3D::DrawPolylineAtZ(Points, HighIndex, Z);
  }
  void DrawRectangleAtZ(const TRect& R, int Z) override {
    Scope s(this, "DrawRectangleAtZ", {R.Left, R.Top, R.Right, R.Bottom, Z});
    if (DrawThrough) TJovCanvas3D::DrawRectangleAtZ(R, Z);
  }
  void DrawPlaneAtY(int Left, int Y, int Right, int Z0, int Z1) override {
    Scope s(this, "DrawPlaneAtY", {Left, Y, Right, Z0, Z1});
    if (DrawThrough) TJovCanvas3D::DrawPlaneAtY(Left, Y, Right, Z0, Z1);
  }
  void DrawPlaneAtX(int X, int Top, int Bottom, int Z0, int Z1) override {
    Scope s(this, "DrawPlaneAtX", {X, Top, Bottom, Z0, Z1});
    if (DrawThrough) TJovCanvas3D::DrawPlaneAtX(X, Top, Bottom, Z0, Z1);
  }
  void OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) override {
    Scope s(this, "OutputRotatedText3D", {X, Y, Z, Angle}, Text);
    if (DrawThrough) TJovCanvas3D::OutputRotatedText3D(X, Y, Z, Text, Angle);
  }
  void OutputText3D(int X, int Y, int Z, const QString& Text) override {
    Scope s(this, "OutputText3D", {X, Y, Z}, Text);
    if (DrawThrough) TJovCanvas3D::OutputText3D(X, Y, Z, Text);
  }
  void DrawTriangleAtZ(const TPoint& P1, const TPoint& P2, const TPoint& P3, int Z) override {
    Scope s(this, "DrawTriangleAtZ", {P1.X, P1.Y, P2.X, P2.Y, P3.X, P3.Y, Z});
    if (DrawThrough) TJovCanvas3D::DrawTriangleAtZ(P1, P2, P3, Z);
  }
  void DrawTriangle3D(const TPoint3D (&P)[3], const TColor (&Colors)[3]) override {
    // Corner i starts at index 3 * i as X, Y, Z. The corner colours are passed to the base but not
    // recorded.
    Scope s(this, "DrawTriangle3D", {P[0].X, P[0].Y, P[0].Z, P[1].X, P[1].Y, P[1].Z, P[2].X, P[2].Y, P[2].Z});
    if (DrawThrough) TJovCanvas3D::DrawTriangle3D(P, Colors);
  }
  void DrawArrowAtZ(bool Filled, const TPoint& FromPoint, const TPoint& ToPoint, int HeadWidth,
                    int HeadHeight, int Z) override {
    // The fill flag is at 0, the start point at 1 and 2, the end point at 3 and 4, and the depth
    // last at 7.
    Scope s(this, "DrawArrowAtZ",
            {Filled ? 1 : 0, FromPoint.X, FromPoint.Y, ToPoint.X, ToPoint.Y, HeadWidth, HeadHeight, Z});
    if (DrawThrough) TJovCanvas3D::DrawArrowAtZ(Filled, FromPoint, ToPoint, HeadWidth, HeadHeight, Z);
  }

 private:
  // Records a call unless it comes from inside another recorded call.
  class Scope {
   public:
    Scope(TRecordingCanvas* C, const char* Name, std::vector<int> Ints, const QString& Text = QString())
        : FCanvas(C) {
      // The post-increment compares the old depth, so only the outermost call sees 0 and is
      // stored. The depth rises for nested calls too, because the destructor lowers it every time.
      if (FCanvas->FDepth++ == 0) FCanvas->Record(QString::fromLatin1(Name), std::move(Ints), Text);
    }
    // Being a destructor, this also runs when the base call leaves by an exception, so later calls
    // are still recorded.
    ~Scope() { --FCanvas->FDepth; }
    // A copy would lower the depth a second time for a single increase.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    // Not owned; the Scope lives inside a member call of this canvas and so cannot outlast it.
    TRecordingCanvas* FCanvas;
  };

  // Flattens the points so that point i has X at 2 * i and Y at 2 * i + 1. A HighIndex of -1 gives
  // an empty list without reading Points.
  static std::vector<int> PointInts(const TPoint* Points, int HighIndex) {
    std::vector<int> ints;
    for (int i = 0; i <= HighIndex; ++i) {
      ints.push_back(Points[i].X);
      ints.push_back(Points[i].Y);
    }
    return ints;
  }

  // Runs from the Scope constructor, before the base draws, so the state stored is what the caller
  // had set and not what the base may change while drawing.
  void Record(const QString& Name, std::vector<int> Ints, const QString& Text) {
    TCanvasCall call;
    call.Name = Name;
    call.Ints = std::move(Ints);
    call.Text = Text;
    call.TextAlign = GetTextAlignment();
    // A null pen is skipped and the record keeps its default colour, width and style.
    if (Pen()) {
      call.PenColor = Pen()->Color();
      call.PenWidth = Pen()->Width();
      call.PenStyle = Pen()->Style();
    }
    if (Brush()) call.BrushStyle = Brush()->Style();
    if (Brush()) call.BrushColor = Brush()->Color();
    // Without a font the size stays 0 and the name empty.
    if (Font()) {
      call.FontSize = Font()->Size();
      call.FontName = Font()->Name();
    }
    Calls.append(call);
  }

  // The number of Scopes now alive; it is 0 whenever no drawing operation is running.
  int FDepth = 0;
};
