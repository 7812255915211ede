// The VML canvas and export format.
#include "JovVMLCanvas.h"

#include "Clipbrd.h"
#include "JovConst.h"

namespace {
// Turns chart drawing into VML markup and wraps it in an HTML page. TVMLCanvas appends text lines
// to a list it is given: its constructor writes two head lines, SetupWindow opens a group, each
// drawing call adds elements from the current pen, brush and font, and ShowBuffer closes the
// group. RenderVML runs that sequence through DrawPanelOnCanvas and then inserts the page's own
// lines at fixed positions, so it depends on the number of head lines. The clipboard and stream
// exports both join its result with CR LF.
int InitCount = 0;

QString Pt(int X, int Y) { return QString::number(X) + QLatin1Char(',') + QString::number(Y); }

// Adds the quotes only; a value that may itself hold quotes or markup, such as a font name, must
// go through Escaped first.
QString Quoted(const QString& S) { return QLatin1Char('"') + S + QLatin1Char('"'); }

// Texts and attribute values as markup, whatever characters they hold.
QString Escaped(const QString& S) { return S.toHtmlEscaped(); }
}  // namespace

// The result includes its quotes, ready to follow an attribute's equals sign.
QString TVMLCanvas::ColorValue(TColor Color) {
  const TColor c = ColorToRGB(Color);
  if (c == 0) return Quoted(QStringLiteral("#0"));
  // A TColor keeps red in the low byte while markup wants red first, so the outer bytes change
  // places: 0x102030 becomes 302010.
  const int rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  // The padding keeps leading zeros: pure blue gives the number FF and is written as #0000FF.
  return Quoted(QLatin1Char('#') + QString::number(rgb, 16).toUpper().rightJustified(6, QLatin1Char('0')));
}

// Lines is not owned and must outlive the canvas. RenderVML counts on exactly two lines being
// added here.
TVMLCanvas::TVMLCanvas(QStringList* Lines) : FLines(Lines) {
  FLines->append(QStringLiteral("<xml:namespace prefix=\"v\"/>"));
  FLines->append(QStringLiteral("<style>v\\:* {behavior=url(#default#VML)}</style>"));
}

QString TVMLCanvas::PageSize() const {
  return QStringLiteral("width:%1;height:%2").arg(FPageWidth).arg(FPageHeight);
}

void TVMLCanvas::DrawLineTo(int X, int Y) {
  if (FPen->Style() != psClear) {
    QString e = QStringLiteral("<v:line from=") + Quoted(Pt(int(FPenX), int(FPenY))) + QStringLiteral(" to=") +
                Quoted(Pt(X, Y)) + QStringLiteral(" strokeweight=") + Quoted(QString::number(FPen->Width())) +
                QStringLiteral(" strokecolor=") + ColorValue(FPen->Color());
    auto* cp = dynamic_cast<TChartPen*>(FPen);
    // Small dots exist only on a TChartPen and win over the style, so even a solid pen with them
    // is written as "dot". Other pens go by Style alone.
    const bool small = cp && cp->SmallDots();
    // A dash pattern needs a child element, so the line element stays open for it; a plain solid
    // line closes itself.
    if (FPen->Style() != psSolid || small) {
      QString style;
      if (small)
        style = QStringLiteral("dot");
      else
        switch (FPen->Style()) {
          case psDash:
            style = QStringLiteral("dash");
            break;
          case psDot:
            style = QStringLiteral("dot");
            break;
          case psDashDot:
            style = QStringLiteral("dashdot");
            break;
          case psDashDotDot:
            style = QStringLiteral("longdashdotdot");
            break;
          default:
            style = QStringLiteral("solid");
            break;
        }
      FLines->append(e + QLatin1Char('>'));
      FLines->append(QStringLiteral("<v:stroke dashstyle=") + Quoted(style) + QStringLiteral("/>"));
      FLines->append(QStringLiteral("</v:line>"));
    } else {
      FLines->append(e + QStringLiteral("/>"));
    }
  }
  // The position moves even when a clear pen drew nothing, so the next line starts at the right
  // point.
  FPenX = X;
  FPenY = Y;
}

void TVMLCanvas::WriteRect(const TRect& R, bool Outline, bool Round) {
  const bool clearBrush = FBrush->Style() == bsClear, clearPen = FPen->Style() == psClear;
  // With no fill and no visible outline the element would show nothing, so none is written.
  // Without Outline the pen does not count.
  if (clearBrush && (!Outline || clearPen)) return;
  // VML wants a size and not a second corner: the rectangle 10,20 to 110,70 gives left 10, top 20,
  // width 100, height 50.
  QString e = QStringLiteral("<v:") + (Round ? QStringLiteral("roundrect") : QStringLiteral("rect")) +
              QStringLiteral(" style=") +
              Quoted(QStringLiteral("position:absolute;left:%1;top:%2;width:%3;height:%4")
                         .arg(R.Left)
                         .arg(R.Top)
                         .arg(R.Right - R.Left)
                         .arg(R.Bottom - R.Top));
  FLines->append(e + FillAndStroke(true, Outline) + QStringLiteral("/>"));
}

void TVMLCanvas::DrawEllipseAtZ(int X0, int Y0, int X1, int Y1, int Z) {
  // Both corners are projected at the same depth, and the oval fills the upright box between the
  // results; it is not itself tilted.
  const TPoint a = ProjectPoint(X0, Y0, Z), b = ProjectPoint(X1, Y1, Z);
  const bool clearBrush = FBrush->Style() == bsClear, clearPen = FPen->Style() == psClear;
  if (clearBrush && clearPen) return;
  QString e = QStringLiteral("<v:oval style=") +
              Quoted(QStringLiteral("position:absolute;left:%1;top:%2;height:%3;width:%4")
                         .arg(a.X)
                         .arg(a.Y)
                         .arg(b.Y - a.Y)
                         .arg(b.X - a.X));
  // A clear brush leaves the oval unfilled.
  FLines->append(e + FillAndStroke(true, true) + QStringLiteral("/>"));
}

// Absence has to be written out, since a VML shape is filled and stroked by default; leaving the
// attribute away would bring back a fill or an outline.
QString TVMLCanvas::FillAndStroke(bool Filled, bool Stroked) const {
  QString e = !Filled || FBrush->Style() == bsClear ? QStringLiteral(" filled=") + Quoted(QStringLiteral("f"))
                                                    : QStringLiteral(" fillcolor=") + ColorValue(FBrush->Color());
  // A pen width of 0 is written as 1, so that the outline stays visible.
  if (Stroked && FPen->Style() != psClear)
    e += QStringLiteral(" strokecolor=") + ColorValue(FPen->Color()) + QStringLiteral(" strokeweight=") +
         Quoted(QString::number(std::max(FPen->Width(), 1)));
  else
    e += QStringLiteral(" stroked=") + Quoted(QStringLiteral("f"));
  return e;
}

// Leaves the shape element open: the caller adds the path and the closing tag.
QString TVMLCanvas::ShapeHead(bool Filled) const {
  return QStringLiteral("<v:shape style=") + Quoted(QStringLiteral("position:absolute;") + PageSize()) +
         FillAndStroke(Filled, true) + QLatin1Char('>');
}

void TVMLCanvas::WritePath(const TPoint* Points, int Count, bool Closed) {
  // An open path is never filled, whatever the brush, so with a clear pen it writes nothing.
  const bool fill = Closed && FBrush->Style() != bsClear, stroke = FPen->Style() != psClear;
  // The count is tested before Points[0] is read below.
  if (Count <= 0 || (!fill && !stroke)) return;
  FLines->append(ShapeHead(Closed));
  // Move to the first point, then lines through the rest: a closed 0,0 10,0 10,5 gives "m 0,0 l
  // 10,0 10,5  x e", where x closes the outline and e ends the path. An open path leaves out the
  // x.
  QString v = QStringLiteral("m ") + Pt(Points[0].X, Points[0].Y) + QStringLiteral(" l ");
  for (int i = 1; i < Count; ++i) v += Pt(Points[i].X, Points[i].Y) + QLatin1Char(' ');
  v += Closed ? QStringLiteral(" x e") : QStringLiteral(" e");
  FLines->append(QStringLiteral(" <v:path v=") + Quoted(v) + QStringLiteral("/>"));
  FLines->append(QStringLiteral("</v:shape>"));
}

void TVMLCanvas::DrawArc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  // An arc is never filled, so the pen alone decides whether there is anything to draw.
  if (FPen->Style() == psClear) return;
  FLines->append(ShapeHead(false));
  // "ar" takes two corners of the ellipse's box, then the points that set the start and end
  // angles. It starts a new subpath, so no move is needed before it.
  FLines->append(QStringLiteral(" <v:path v=") +
                 Quoted(QStringLiteral("ar ") + Pt(X1, Y1) + QLatin1Char(' ') + Pt(X2, Y2) + QLatin1Char(' ') +
                        Pt(X3, Y3) + QLatin1Char(' ') + Pt(X4, Y4) + QStringLiteral(" e")) +
                 QStringLiteral("/>"));
  FLines->append(QStringLiteral("</v:shape>"));
}

void TVMLCanvas::DrawPie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
  if (FBrush->Style() == bsClear && FPen->Style() == psClear) return;
  FLines->append(ShapeHead(true));
  // Begins at the centre of the box, 50,30 for 0,0 to 100,60. Unlike "ar" in DrawArc, "at" draws a
  // line from the current point to the start of the arc, which makes the first edge; x draws the
  // second one back to the centre.
  FLines->append(QStringLiteral(" <v:path v=") +
                 Quoted(QStringLiteral("m ") + Pt((X1 + X2) / 2, (Y1 + Y2) / 2) + QStringLiteral(" at ") + Pt(X1, Y1) +
                        QLatin1Char(' ') + Pt(X2, Y2) + QLatin1Char(' ') + Pt(X3, Y3) + QLatin1Char(' ') +
                        Pt(X4, Y4) + QStringLiteral(" x e")) +
                 QStringLiteral("/>"));
  FLines->append(QStringLiteral("</v:shape>"));
}

void TVMLCanvas::FillGradient(const TRect& R, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                              int) {
  // Stays 0 for the directions the switch does not list.
  int angle = 0;
  switch (Direction) {
    case gdTopBottom:
      angle = 180;
      break;
    case gdLeftRight:
      angle = 270;
      break;
    case gdRightLeft:
      angle = 90;
      break;
    case gdFromTopLeft:
      angle = 315;
      break;
    case gdFromBottomLeft:
    // Radial has no form of its own here: it comes out as a linear gradient at the same angle as
    // gdFromBottomLeft.
    case gdRadial:
      angle = 225;
      break;
    default:
      break;
  }
  // Unstroked whatever the pen, so that the gradient area gets no frame.
  FLines->append(QStringLiteral("<v:shape style=") + Quoted(QStringLiteral("position:absolute;") + PageSize() + ';') +
                 QStringLiteral(" stroked=") + Quoted(QStringLiteral("f")) + QLatin1Char('>'));
  FLines->append(QStringLiteral(" <v:path v=") +
                 Quoted(QStringLiteral("M ") + Pt(R.Left, R.Top) + QStringLiteral(" L ") + Pt(R.Right, R.Top) +
                        QLatin1Char(' ') + Pt(R.Right, R.Bottom) + QLatin1Char(' ') + Pt(R.Left, R.Bottom) +
                        QStringLiteral(" X E")) +
                 QStringLiteral("/>"));
  // This tag is left open and ends in the next list entry; nothing may be appended between the
  // two.
  FLines->append(QStringLiteral(" <v:fill type=") + Quoted(QStringLiteral("gradient")) + QStringLiteral(" color=") +
                 ColorValue(StartColor) + QStringLiteral(" color2=") + ColorValue(EndColor));
  FLines->append(QStringLiteral(" method=") + Quoted(QStringLiteral("sigma")) + QStringLiteral(" angle=") +
                 Quoted(QString::number(angle)) + QStringLiteral(" focus=") + Quoted(QStringLiteral("100%")) +
                 QStringLiteral("/>"));
  FLines->append(QStringLiteral("</v:shape>"));
}

void TVMLCanvas::OutputRotatedText3D(int X, int Y, int Z, const QString& Text, int) {
  if (!FFont || Text.isEmpty()) return;
  // Measured once, before the passes, as each of them shifts by the same width.
  const int w = MeasureTextWidth(Text);
  const int align = GetTextAlignment();
  // Converts points to the small HTML font scale by integer division: 8 gives 1, 10 gives 2, 12
  // gives 3 and 14 gives 4.
  const int size = (FFont->Size() - 8) / 2 + 1;
  // Each call of the lambda writes one complete text box at the position it is given.
  TextPasses(ProjectPoint(X, Y, Z), [&](double PX, double PY) {
    // Alignment is done by moving the left edge, so the style can stay at left: at 100 with a
    // width of 40, centred text starts at 80 and right-aligned text at 60, before the 1 added
    // below. TA_CENTER contains the bit of TA_RIGHT, so it must be compared whole and tested
    // first.
    int px = int(PX);
    if ((align & TA_CENTER) == TA_CENTER)
      px -= w / 2;
    else if (align & TA_RIGHT)
      px -= w;
    // ColorValue brings its own quotes, which would end the style attribute early; mid cuts off
    // the first and last character.
    FLines->append(QStringLiteral("<v:textbox style=") +
                   Quoted(QStringLiteral("position:absolute; left:%1; top:%2; color:%3; text-align:left")
                              .arg(px + 1)
                              .arg(int(PY) + 1)
                              .arg(ColorValue(FFont->Color()).mid(1, ColorValue(FFont->Color()).size() - 2))) +
                   QLatin1Char('>'));
    FLines->append(QStringLiteral("<font color=") + ColorValue(FFont->Color()) + QStringLiteral(" face=") +
                   Quoted(Escaped(FFont->Name())) + QStringLiteral(" size=") + Quoted(QString::number(size)) +
                   QLatin1Char('>'));
    // Escaped, so that a title such as "A < B" appears as text and does not open a tag.
    FLines->append(Escaped(Text));
    FLines->append(QStringLiteral("</font>"));
    FLines->append(QStringLiteral("</v:textbox>"));
  });
}

TRect TVMLCanvas::SetupWindow(TCanvas* Canvas, TView3DOptions* Options, TColor BackColor, bool Is3D,
                              const TRect& Bounds) {
  const TRect r = TJovCanvas3D::SetupWindow(Canvas, Options, BackColor, Is3D, Bounds);
  // Set before PageSize is used below; the shapes drawn later repeat the same size.
  FPageWidth = Bounds.Right - Bounds.Left;
  FPageHeight = Bounds.Bottom - Bounds.Top;
  // The group's units match the page size, and its origin is the corner of Bounds, so drawing
  // calls can use chart coordinates unchanged: bounds 10,10 to 410,310 give a size of 400,300 with
  // the origin at 10,10.
  FLines->append(QStringLiteral("<v:group style=") + Quoted(PageSize()) + QStringLiteral(" coordsize=") +
                 Quoted(QStringLiteral("%1,%2").arg(FPageWidth).arg(FPageHeight)) + QStringLiteral(" coordorigin=") +
                 Quoted(Pt(Bounds.Left, Bounds.Top)) + QLatin1Char('>'));
  return r;
}

void TVMLCanvas::ShowBuffer(TCanvas*, TCanvas* Next, const TRect&) {
  // Ends the group opened by SetupWindow, so the two calls must come in pairs. There is no bitmap
  // to copy, as the output is already in the list.
  FLines->append(QStringLiteral("</v:group>"));
  AttachCanvas(Next);
}

// ---- The export format ----

QStringList TVMLExportFormat::RenderVML() {
  CheckSize();
  QStringList lines;
  // Writes into lines from its constructor on, and is declared after the list so that it is
  // destroyed before it.
  std::unique_ptr<TVMLCanvas> canvas(new TVMLCanvas(&lines));
  DrawPanelOnCanvas(FPanel, canvas.get(), FWidth, FHeight);
  // The head lines go in the page's head, the group in its body.
  lines.insert(0, QStringLiteral("<html xmlns:v=\"urn:schemas-microsoft-com:vml\">"));
  lines.insert(1, QStringLiteral("<head>"));
  lines.insert(2, QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"/>"));
  // The three lines inserted above push the canvas's two head lines to 3 and 4, so the head closes
  // at 5 and the body opens at 6, just before the group. Another head line in the constructor
  // would shift both numbers.
  lines.insert(5, QStringLiteral("</head>"));
  lines.insert(6, QStringLiteral("<body>"));
  lines.append(QStringLiteral("</body>"));
  lines.append(QStringLiteral("</html>"));
  return lines;
}

QString TVMLExportFormat::Description() { return MsgExportAsVml; }

QString TVMLExportFormat::FileFilter() { return MsgVmlFilter; }

void TVMLExportFormat::DoCopyToClipboard() {
  Clipboard()->SetAsText(RenderVML().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TVMLExportFormat::SaveToStream(TStream* Stream) {
  // Encoded as UTF-8 to agree with the charset in the page's head. The size passed on is that of
  // the encoded bytes, which can exceed the number of characters.
  const QByteArray doc = (RenderVML().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  Stream->WriteBuffer(doc.constData(), doc.size());
}

void InitializeJovVMLCanvas() {
  // Calls are counted, so the format is registered by the first one only.
  if (InitCount++ == 0) AddExportFormat(&TVMLExportFormat::staticMetaObject);
}

void FinalizeJovVMLCanvas() {
  // Only the call that brings the count back to 0 removes the format: after two initializations
  // the first finalization leaves it in place. A surplus call does nothing and does not take the
  // count below 0.
  if (InitCount == 0 || --InitCount > 0) return;
  RemoveExportFormat(&TVMLExportFormat::staticMetaObject);
}
