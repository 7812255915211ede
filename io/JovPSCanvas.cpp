// The PostScript canvas and EPS export format.
#include "JovPSCanvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>

#include "Clipbrd.h"
#include "JovConst.h"

namespace {
// Nested initialisations still open: the export format is registered when this leaves 0 and
// removed when it returns to 0.
int InitCount = 0;

// One array entry is one output line. The order matters, as "bd" must exist before "ld" and both
// before the short names built on them. "ellipse" and "pie" take x y xrad yrad startangle
// endangle, popping the last argument first. They build a unit circle under a scaled matrix and
// restore the matrix before the caller paints, so the scaling shapes the path but does not distort
// the pen width. "pie" also starts at the centre and closes the path. Both only leave a path,
// which "fi" or "st" must follow.
const char* const Prolog[] = {
    "/bd{bind def} bind def /ld{load def}bd /ed{exch def}bd /xd{cvx def}bd",
    "/np/newpath ld /cp/closepath ld /m/moveto ld /l/lineto ld /rm/rmoveto ld/rl/rlineto ld",
    "/c/curveto ld",
    "/rot/rotate ld /sc/scale ld /tr/translate ld",
    "/cpt/currentpoint ld",
    "/sw/setlinewidth ld /sd/setdash ld /rgb/setrgbcolor ld",
    "/gs/gsave ld /gr/grestore ld",
    "/st/stroke ld /fi/fill ld /s/show ld",
    "/ltext{cpt st m s}def ",
    "/rtext{cpt st m dup stringwidth pop neg 0 rm s} def",
    "/ctext{cpt st m dup stringwidth pop -2 div 0 rm s} def",
    // newname oldname: the face with the Latin-1 encoding.
    "/reencode{findfont dup length dict begin{1 index/FID ne{def}{pop pop}ifelse}forall"
    "/Encoding ISOLatin1Encoding def currentdict end definefont pop}bd",
    "/ellipsedict 8 dict def",
    "ellipsedict /mtrx matrix put",
    "/ellipse",
    "{ ellipsedict begin",
    "  np",
    "   /endangle exch def",
    "   /startangle exch def",
    "   /yrad exch def",
    "   /xrad exch def",
    "   /y exch def",
    "   /x exch def",
    "  /savematrix mtrx currentmatrix def",
    "  x y tr xrad yrad sc",
    "  0 0 1 startangle endangle arc",
    "  savematrix setmatrix",
    "  end",
    "} def",
    "/piedict 8 dict def",
    "piedict /mtrx matrix put",
    "/pie",
    "{ piedict begin",
    "  np",
    "   /endangle exch def",
    "   /startangle exch def",
    "   /yrad exch def",
    "   /xrad exch def",
    "   /y exch def",
    "   /x exch def",
    "  /savematrix mtrx currentmatrix def",
    "  x y tr xrad yrad sc",
    "  newpath",
    "  0 0 m",
    "  0 0 1 startangle endangle arc",
    "  closepath",
    "  savematrix setmatrix",
    "  end",
    "} def",
};

QByteArray Fixed(double V, int Decimals) {
  QByteArray s;
  AppendFixed(s, V, Decimals);
  return s;
}

// Shortest form, 15 significant digits, always with a point.
QByteArray Angle(double V) {
  QByteArray s = QByteArray::number(V, 'g', 15);
  return s;
}

QByteArray Escaped(const QByteArray& Text) {
  QByteArray r;
  AppendEscapedString(r, Text);
  return r;
}
}  // namespace

// Panel coordinates run down from the top and PostScript's run up from the bottom, so Y is taken
// from the page height: on a page 300 high, (10, 20) becomes "10 280". Lengths and radii must not
// go through here, as they would be flipped too.
QByteArray TEPSCanvas::Pt(double X, double Y) const {
  return Fixed(X, 2).replace(".00", "") + ' ' + Fixed(FPageHeight - Y, 2).replace(".00", "");
}

// Sets colour, dash and width, so callers write it after a "gs" whose "gr" takes the settings
// back. A clear pen would come out as a solid one here, so callers test for psClear first.
QByteArray TEPSCanvas::PenOperators() const {
  const char* dash = "[] 0 sd";
  switch (FPen->Style()) {
    case psDash:
      dash = "[3] 0 sd";
      break;
    case psDot:
      dash = "[2] 1 sd";
      break;
    case psDashDot:
      dash = "[3 2 1 2] 0 sd";
      break;
    case psDashDotDot:
      dash = "[3 2 1 2 1 2] 0 sd";
      break;
    default:
      break;
  }
  // A width of 0 is raised to 1, because PostScript draws a zero-width line as thin as the device
  // can.
  return ColorComponents(FPen->Color()) + " rgb " + dash + ' ' + QByteArray::number(std::max(FPen->Width(), 1)) +
         " sw";
}

void TEPSCanvas::DrawLineTo(int X, int Y) {
  if (FPen->Style() != psClear) Add("gs " + PenOperators() + ' ' + Pt(FPenX, FPenY) + " m " + Pt(X, Y) + " l st gr ");
  // The pen position moves even when a clear pen draws nothing, so that the next line starts from
  // the right place.
  FPenX = X;
  FPenY = Y;
}

void TEPSCanvas::WriteRect(const TRect& R, bool Outline) {
  const bool clearBrush = FBrush->Style() == bsClear, clearPen = FPen->Style() == psClear;
  if (clearBrush && (!Outline || clearPen)) return;
  // The rectangle operators start at the lower left corner and grow upwards, hence Bottom and not
  // Top. On a page 300 high, the rectangle 10, 20, 110, 70 gives "10 230 100 50".
  const QByteArray nums = Pt(R.Left, R.Bottom) + ' ' + QByteArray::number(R.Right - R.Left) + ' ' +
                          QByteArray::number(R.Bottom - R.Top);
  if (!clearBrush) Add("gs " + ColorComponents(FBrush->Color()) + " rgb " + nums + " rectfill gr");
  // The outline comes after the fill, which would otherwise cover its inner half.
  if (Outline && !clearPen) Add("gs " + PenOperators() + ' ' + nums + " rectstroke gr");
}

void TEPSCanvas::WritePath(const TPoint* Points, int Count, bool Closed) {
  const bool fill = Closed && FBrush->Style() != bsClear, stroke = FPen->Style() != psClear;
  // The count is checked before path() reads the first point.
  if (Count <= 0 || (!fill && !stroke)) return;
  // Written once for the fill and again for the stroke, because painting uses up the current path.
  auto path = [&] {
    Add("np " + Pt(Points[0].X, Points[0].Y) + " m");
    for (int i = 1; i < Count; ++i) Add(Pt(Points[i].X, Points[i].Y) + " l");
    if (Closed) Add("cp");
  };
  if (fill) {
    Add("gs " + ColorComponents(FBrush->Color()) + " rgb");
    path();
    Add("fi gr");
  }
  if (stroke) {
    Add("gs " + PenOperators());
    path();
    Add("st gr");
  }
}

// Line must be PostScript that builds a path and paints nothing. It is repeated for fill and
// stroke, each in its own graphics state, with the stroke on top.
void TEPSCanvas::Shape(const QByteArray& Line, bool Fill, bool Stroke) {
  if (Fill && FBrush->Style() != bsClear) {
    Add("gs " + ColorComponents(FBrush->Color()) + " rgb");
    Add(Line);
    Add("fi gr");
  }
  if (Stroke && FPen->Style() != psClear) {
    Add("gs " + PenOperators());
    Add(Line);
    Add("st gr");
  }
}

void TEPSCanvas::DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) {
  // Both corners are projected to the depth Z first, and centre and radii come from the projected
  // box: corners (10, 20) and (50, 40) give centre (30, 30) and radii 20 and 10.
  const TPoint a = ProjectPoint(X0, Y0, Z), b = ProjectPoint(X1, Y1, Z);
  Shape(Pt((a.X + b.X) / 2.0, (a.Y + b.Y) / 2.0) + ' ' + Fixed((b.X - a.X) * 0.5, 2) + ' ' +
            Fixed((b.Y - a.Y) * 0.5, 2) + " 0 360 ellipse",
        true, true);
}

// Takes its colour from the argument and ignores brush and pen. The fractional edges are kept to
// two decimals.
void TEPSCanvas::FillBand(double L, double T, double R, double B, TColor C) {
  Add("gs " + ColorComponents(C) + " rgb " + Pt(L, B) + ' ' + Fixed(R - L, 2) + ' ' + Fixed(B - T, 2) +
      " rectfill gr");
}

void TEPSCanvas::FillOval(double L, double T, double R, double B, TColor C) {
  Add("gs " + ColorComponents(C) + " rgb");
  Add(Pt((L + R) / 2, (T + B) / 2) + ' ' + Fixed((R - L) / 2, 2) + ' ' + Fixed((B - T) / 2, 2) + " 0 360 ellipse");
  Add("fi gr");
}

void TEPSCanvas::DrawArc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  ArcOrPie(X1, Y1, X2, Y2, X3, Y3, X4, Y4, false);
}

void TEPSCanvas::DrawPie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  ArcOrPie(X1, Y1, X2, Y2, X3, Y3, X4, Y4, true);
}

// The points (X3, Y3) and (X4, Y4) only give directions from the centre; the box alone sets the
// radii. PostScript's arc runs counterclockwise from start to end.
void TEPSCanvas::ArcOrPie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4, bool Pie) {
  const int cx = (X1 + X2) / 2, cy = (Y1 + Y2) / 2;
  // Y is subtracted from cy so that angles grow counterclockwise. In the box 0, 0, 100, 100 the
  // point (50, 0) gives 90 degrees, and (50, 100) gives -90, which is turned into 270.
  double start = std::atan2(double(cy - Y3), double(X3 - cx));
  if (start < 0) start += 2 * M_PI;
  double end = std::atan2(double(cy - Y4), double(X4 - cx));
  if (end < 0) end += 2 * M_PI;
  start *= 57.29577951;
  end *= 57.29577951;
  if (end == 0) end = 361;
  const QByteArray line = Pt(cx, cy) + ' ' + Fixed((X2 - X1) * 0.5, 2) + ' ' + Fixed((Y2 - Y1) * 0.5, 2) + ' ' +
                          Angle(start) + ' ' + Angle(end);
  // An arc only strokes, along the open curve.
  Shape(line + (Pie ? " pie" : " ellipse"), Pie, true);
}

void TEPSCanvas::ClipToRect(const TRect& R) {
  // A new clip replaces the last one: each "gs" has its "gr".
  if (FClipped) Add("gr");
  FClipped = true;
  // This "gs" stays open over the drawing that follows, until RemoveClipping or the next clip
  // closes it.
  Add("gs " + Pt(R.Left, R.Bottom) + ' ' + QByteArray::number(R.Right - R.Left) + ' ' +
      QByteArray::number(R.Bottom - R.Top) + " rectclip");
}

void TEPSCanvas::RemoveClipping() {
  // Without an open clip a "gr" here would close the page's own "gs" from SetupWindow.
  if (!FClipped) return;
  FClipped = false;
  Add("gr");
}

QString TEPSCanvas::FontName() const {
  QString n;
  // The result is written after a slash as a PostScript name, which a blank or delimiter would cut
  // short.
  for (QChar c : FFont->Name())
    if (c.unicode() > ' ' && c.unicode() < 127 && !QStringLiteral("()<>[]{}/%").contains(c)) n += c;
  // A name written wholly in non-ASCII characters has nothing left by now.
  if (n.isEmpty()) n = QStringLiteral("Helvetica");
  const bool bold = FFont->Style() & fsBold, italic = FFont->Style() & fsItalic;
  if (bold || italic)
    n += bold && italic ? QStringLiteral("-BoldItalic") : bold ? QStringLiteral("-Bold") : QStringLiteral("-Italic");
  return n;
}

void TEPSCanvas::TextOutlines(double X, double Y, const QString& Text, int Angle, const TTextPlace& T) {
  // Characters beyond Latin-1 as the glyph outlines of the face.
  QFont f = FFont->ToQFont();
  // Qt accepts only whole pixel sizes above 0.
  f.setPixelSize(std::max(1, int(std::lround(T.Size))));
  QPainterPath path;
  path.addText(0, 0, f, Text);
  const double a = Angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
  // Moves a glyph point by the placement offsets, then turns it counterclockwise about the anchor
  // (X, Y), still in panel coordinates. At 90 degrees a point 10 pixels along the text lands 10
  // pixels above the anchor. Pt does the flip last.
  auto map = [&](double lx, double ly) {
    lx -= T.Width;
    ly += T.Ascent;
    return Pt(X + lx * c + ly * s, Y - lx * s + ly * c);
  };
  Add("gs " + ColorComponents(FFont->Color()) + " rgb np");
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      Add(map(e.x, e.y) + " m");
    } else if (e.isLineTo()) {
      // Open subpaths need no closing line, since a PostScript fill closes them by itself.
      Add(map(e.x, e.y) + " l");
    } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
      // Qt stores a cubic curve as three elements: this one and the next two are the control
      // points and the end point. The loop then skips the two it has used.
      const QPainterPath::Element e2 = path.elementAt(i + 1), e3 = path.elementAt(i + 2);
      Add(map(e.x, e.y) + ' ' + map(e2.x, e2.y) + ' ' + map(e3.x, e3.y) + " c");
      i += 2;
    }
  }
  Add("fi gr");
}

void TEPSCanvas::OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int Angle) {
  if (!FFont || Text.isEmpty()) return;
  QFont em = FFont->ToQFont();
  em.setPixelSize(1000);
  const TTextPlace t = PlaceText(Text, em);
  // One character beyond Latin-1 sends the whole text to TextOutlines, as the re-encoded faces
  // hold just the 256 Latin-1 codes.
  bool latin1 = true;
  for (QChar q : Text) latin1 = latin1 && q.unicode() < 256;
  const QString face = FontName();
  const int align = GetTextAlignment();
  // TA_CENTER contains the bit of TA_RIGHT (6 and 2 on Windows), so centring is tested first and
  // on all its bits.
  const char* show = (align & TA_CENTER) == TA_CENTER ? " ctext" : (align & TA_RIGHT) ? " rtext" : " ltext";
  TextPasses(ProjectPoint(X, Y, Z), [&](double PX, double PY) {
    if (!latin1) {
      TextOutlines(PX, PY, Text, Angle, t);
      return;
    }
    // Each face is re-encoded once per document, at its first use. "gr" restores graphics state
    // but not definitions, so the font stays defined even when this falls inside a clip.
    if (!FFonts.contains(face)) {
      FFonts.append(face);
      Add("/" + face.toLatin1() + "-L1 /" + face.toLatin1() + " reencode");
    }
    // The origin moves to the anchor before turning, so the text rotates about that point and the
    // lines below can work from 0 0.
    Add("gs " + Pt(PX, PY) + " tr " + QByteArray::number(Angle) + " rot");
    Add(ColorComponents(FFont->Color()) + " rgb /" + face.toLatin1() + "-L1 findfont " + Fixed(t.Size, 2) +
        " scalefont setfont");
    // The text procedures begin with "cpt", which fails without a current point. The baseline lies
    // Ascent below the anchor.
    Add("0 " + Fixed(-t.Ascent, 2) + " m");
    Add("(" + Escaped(Text.toLatin1()) + ")" + show);
    Add("gr");
  });
}

TRect TEPSCanvas::SetupWindow(TCanvas* Canvas, TView3DOptions* Options, TColor BackColor, bool Is3D,
                              const TRect& Bounds) {
  // The page size below must be set before anything is drawn, since Pt measures from the page
  // height.
  const TRect r = TJovCanvas3D::SetupWindow(Canvas, Options, BackColor, Is3D, Bounds);
  FPageWidth = Bounds.Right - Bounds.Left;
  FPageHeight = Bounds.Bottom - Bounds.Top;
  FClipped = false;
  // A new document defines no fonts yet, so faces remembered from an earlier one would be used
  // without their "reencode" line.
  FFonts.clear();
  Add("%!PS-Adobe-3.0 EPSF-3.0");
  Add("%%BoundingBox: 0 0 " + QByteArray::number(FPageWidth) + ' ' + QByteArray::number(FPageHeight));
  Add("%%Creator: Plotvane Qen v6.0");
  // rectfill, rectstroke, rectclip and ISOLatin1Encoding are level 2.
  Add("%%LanguageLevel: 2");
  Add("%%EndComments");
  for (const char* l : Prolog) Add(l);
  Add("%%EndProlog");
  // Closed by the "gr" in ShowBuffer.
  Add("gs");
  Add("np");
  return r;
}

void TEPSCanvas::ShowBuffer(TCanvas*, TCanvas* Next, const TRect&) {
  // A clip still open is closed first, so that the next "gr" matches the page's "gs".
  RemoveClipping();
  Add("gr");
  Add("showpage");
  Add("%%EOF");
  AttachCanvas(Next);
}

// ---- The export format ----

QStringList TEPSExportFormat::RenderEPS() {
  CheckSize();
  QStringList lines;
  std::unique_ptr<TEPSCanvas> canvas(new TEPSCanvas(&lines));
  DrawPanelOnCanvas(FPanel, canvas.get(), FWidth, FHeight);
  return lines;
}

QByteArray TEPSExportFormat::JoinLines(const QStringList& Lines) {
  QByteArray r;
  for (const QString& l : Lines) {
    // Add made these strings from Latin-1 bytes, so the way back loses nothing.
    r += l.toLatin1();
    r += "\r\n";
  }
  return r;
}

QString TEPSExportFormat::Description() { return MsgExportAsPostScript; }

QString TEPSExportFormat::FileFilter() { return MsgPostScriptFilter; }

void TEPSExportFormat::DoCopyToClipboard() { Clipboard()->SetAsText(QString::fromLatin1(JoinLines(RenderEPS()))); }

void TEPSExportFormat::SaveToStream(TStream* Stream) {
  // The document is complete in memory before the first byte is written, so a failure while
  // rendering leaves the stream untouched.
  const QByteArray doc = JoinLines(RenderEPS());
  Stream->WriteBuffer(doc.constData(), doc.size());
}

void InitializeJovPSCanvas() {
  if (InitCount++ == 0) AddExportFormat(&TEPSExportFormat::staticMetaObject);
}

void FinalizeJovPSCanvas() {
  // A call without a matching initialisation does nothing, and the count cannot go below 0.
  if (InitCount == 0 || --InitCount > 0) return;
  RemoveExportFormat(&TEPSExportFormat::staticMetaObject);
}
