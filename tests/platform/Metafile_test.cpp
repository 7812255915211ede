// Metafiles: what a metafile canvas draws is read back by real EMF and WMF readers
// (converted to SVG), sizes and headers, streaming of our own and foreign bytes, drawing a
// recorded metafile onto a bitmap, and the picture-format registration.
#include "Metafile.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>

#include "Classes.h"
#include "SysUtils.h"
#include "TestUtil.h"

namespace {

// One element in the flat list that ReadSvg builds in document order. Nesting is not kept, and
// Text holds only the characters directly inside the element, not those of its children.
struct SvgElement {
  QString Name;
  QXmlStreamAttributes Attributes;
  QString Text;
};

// Every element of an SVG file, with the text it holds and the style attributes of its
// group folded in (readers put colours either on the element or in a "style").
std::vector<SvgElement> ReadSvg(const QString& FileName) {
  std::vector<SvgElement> Result;
  QFile F(FileName);
  if (!F.open(QIODevice::ReadOnly)) return Result;
  QXmlStreamReader X(&F);
  // A stack of the elements not yet closed, kept as indexes because push_back can move the
  // elements of Result and would leave pointers dangling.
  std::vector<size_t> Open;
  while (!X.atEnd()) {
    X.readNext();
    if (X.isStartElement()) {
      Result.push_back({X.name().toString(), X.attributes(), {}});
      Open.push_back(Result.size() - 1);
    } else if (X.isEndElement()) {
      if (!Open.empty()) Open.pop_back();
    } else if (X.isCharacters() && !Open.empty()) {
      // Characters go to the innermost open element: <text>He<tspan>llo</tspan></text> gives "He"
      // and "llo", which AllText joins again to "Hello".
      Result[Open.back()].Text += X.text().toString();
    }
  }
  // Broken XML ends the loop too. It fails the test here, and what was read up to that point is
  // still returned.
  EXPECT_FALSE(X.hasError()) << X.errorString();
  return Result;
}

// The colour a reader gave an element for a property ("fill", "stroke"), lower case.
QString ColorOf(const SvgElement& E, const QString& Property) {
  // The plain attribute is only the starting value; a matching entry in "style" replaces it, and
  // the last such entry wins. With fill="red" and style="fill:#00FF00" the result is "#00ff00".
  QString V = E.Attributes.value(Property).toString();
  const QString Style = E.Attributes.value(QStringLiteral("style")).toString();
  for (const QString& Part : Style.split(';')) {
    const qsizetype Colon = Part.indexOf(':');
    // Pieces without a property name before the colon are passed over, such as the empty one after
    // a closing semicolon.
    if (Colon > 0 && Part.left(Colon).trimmed() == Property) V = Part.mid(Colon + 1).trimmed();
  }
  // Hex or a colour name: compared as hex.
  const QColor C = QColor::fromString(V);
  // QColor::name gives "#rrggbb" in lower case, so "red" and "#FF0000" both compare equal to
  // "#ff0000". Text that is no colour to QColor, such as "none", is returned as it stands in lower
  // case.
  return C.isValid() ? C.name() : V.toLower();
}

QString AllText(const std::vector<SvgElement>& Svg) {
  QString T;
  for (const SvgElement& E : Svg)
    if (E.Name == QLatin1String("text") || E.Name == QLatin1String("tspan")) T += E.Text;
  return T;
}

// Returns the first element in document order that has one of the names and the colour, or null.
// The pointer goes into Svg, so it holds only while that vector lives and does not change. Color
// must be in the form ColorOf returns: lower-case hex for a real colour.
const SvgElement* FindShape(const std::vector<SvgElement>& Svg, const QStringList& Names,
                            const QString& Property, const QString& Color) {
  for (const SvgElement& E : Svg)
    if (Names.contains(E.Name) && ColorOf(E, Property) == Color) return &E;
  return nullptr;
}

// The four shapes of the sample, as any reader may name them.
void ExpectSample(const std::vector<SvgElement>& Svg) {
  // "path" is in all three lists because a reader may turn any outline into a path; the colour
  // then tells the shapes apart.
  const QStringList Boxes = {"rect", "path", "polygon"};
  const QStringList Round = {"ellipse", "circle", "path"};
  const QStringList Lines = {"path", "polyline", "line"};
  EXPECT_TRUE(FindShape(Svg, Boxes, "fill", "#ff0000")) << "red rectangle";
  EXPECT_TRUE(FindShape(Svg, Boxes, "stroke", "#0000ff")) << "blue outline";
  EXPECT_TRUE(FindShape(Svg, Round, "fill", "#00ff00")) << "green ellipse";
  EXPECT_TRUE(FindShape(Svg, Lines, "stroke", "#000000")) << "black polyline";
  EXPECT_TRUE(AllText(Svg).contains(QStringLiteral("Hello")));
}

// A red rectangle with a blue outline, a green ellipse, a black polyline and "Hello".
void DrawSample(TMetafile& M) {
  // The canvas is destroyed when this function returns, so callers look at M only after the
  // recording has ended. The tests that draw for themselves put their canvas in a block of its own
  // for the same effect.
  TMetafileCanvas C(&M);
  C.Pen()->SetColor(clBlue);
  C.Brush()->SetColor(clRed);
  C.Rectangle(10, 10, 110, 60);
  C.Brush()->SetColor(clLime);
  C.Ellipse(120, 10, 200, 80);
  C.Pen()->SetColor(clBlack);
  C.Pen()->SetWidth(2);
  C.Polyline({{10, 100}, {60, 150}, {110, 100}});
  C.Font()->SetName(QStringLiteral("Arial"));
  C.Font()->SetColor(clMaroon);
  C.Font()->SetHeight(-20);
  C.Brush()->SetStyle(bsClear);
  C.TextOut(20, 170, QStringLiteral("Hello"));
}

void SaveFile(TMetafile& M, const QString& FileName) {
  TFileStream S(FileName, fmCreate);
  M.SaveToStream(&S);
}

QByteArray SavedBytes(TMetafile& M) {
  TMemoryStream S;
  M.SaveToStream(&S);
  // The length is passed because the bytes are binary and may hold NULs. The QByteArray makes its
  // own copy, so the result outlives the stream.
  return QByteArray(static_cast<const char*>(S.Memory()), qsizetype(S.Size()));
}

void LoadBytes(TMetafile& M, const QByteArray& Bytes) {
  TMemoryStream S;
  if (!Bytes.isEmpty()) S.WriteBuffer(Bytes.constData(), Bytes.size());
  // Writing leaves the position at the end; without going back to 0 the load would find nothing to
  // read.
  S.SetPosition(0);
  M.LoadFromStream(&S);
}

// The records of an EMF file: every record's type, each size a multiple of 4 and the
// sizes adding up to the file, as a player walks them.
std::vector<uint32_t> EmfRecordTypes(const QByteArray& B) {
  std::vector<uint32_t> Types;
  qsizetype At = 0;
  // A record starts with its type and its size, four bytes each, so at least 8 bytes must remain
  // before the two are read.
  while (At + 8 <= B.size()) {
    const uint32_t Type = qFromLittleEndian<uint32_t>(B.constData() + At);
    const uint32_t Size = qFromLittleEndian<uint32_t>(B.constData() + At + 4);
    // Size counts the 8 leading bytes too. A smaller value is refused, and with it a 0 that would
    // keep the loop in place for ever. Leaving early keeps At short of the end, so the check below
    // fails and a bad record cannot pass unseen.
    if (Size < 8 || Size % 4 != 0 || At + Size > B.size()) break;
    Types.push_back(Type);
    At += Size;
  }
  EXPECT_EQ(At, B.size()) << "records do not fill the file";
  return Types;
}

// Runs a converter; false when it could not run or failed.
bool Convert(const QString& Program, const QStringList& Args, QString* Output = nullptr) {
  QProcess P;
  P.start(Program, Args);
  // waitForFinished is false both when the program never started and when it is still running
  // after 30 seconds; destroying P then kills it.
  if (!P.waitForFinished(30000)) return false;
  // Standard output is handed over before the exit code is judged, so a caller gets it even from a
  // run that failed.
  if (Output) *Output = QString::fromLocal8Bit(P.readAllStandardOutput());
  return P.exitStatus() == QProcess::NormalExit && P.exitCode() == 0;
}

// Each test gets a fixture of its own and so an empty folder, which is removed with its files when
// the test ends. Equal file names in different tests do not meet.
class MetafileTest : public ::testing::Test {
 protected:
  QTemporaryDir Dir;
  QString Path(const QString& Name) const { return Dir.filePath(Name); }
};

}  // namespace

TEST_F(MetafileTest, EmfReadBackByEmf2Svg) {
  const QString Tool = QStandardPaths::findExecutable(QStringLiteral("emf2svg-conv"));
  // GTEST_SKIP returns from the test, so nothing below runs without the converter.
  if (Tool.isEmpty()) GTEST_SKIP() << "emf2svg-conv is not installed";
  TMetafile M;
  M.SetWidth(220);
  M.SetHeight(200);
  DrawSample(M);
  // The form is chosen after drawing: one recording can be saved as either EMF or WMF, and this
  // flag decides at the time of saving.
  M.SetEnhanced(true);
  SaveFile(M, Path("sample.emf"));
  ASSERT_TRUE(Convert(Tool, {"-i", Path("sample.emf"), "-o", Path("sample.svg")}));
  const std::vector<SvgElement> Svg = ReadSvg(Path("sample.svg"));
  ASSERT_FALSE(Svg.empty());
  ExpectSample(Svg);
  // The rectangle keeps the pixels it spans: [10, 110) x [10, 60).
  const SvgElement* R = FindShape(Svg, {"rect"}, "fill", "#ff0000");
  // Must come before the attributes are read: FindShape returns null when the reader wrote the
  // rectangle as something other than a rect.
  ASSERT_TRUE(R);
  EXPECT_DOUBLE_EQ(R->Attributes.value("x").toDouble(), 10);
  EXPECT_DOUBLE_EQ(R->Attributes.value("y").toDouble(), 10);
  EXPECT_DOUBLE_EQ(R->Attributes.value("width").toDouble(), 100);
  EXPECT_DOUBLE_EQ(R->Attributes.value("height").toDouble(), 50);
  const SvgElement* E = FindShape(Svg, {"ellipse"}, "fill", "#00ff00");
  ASSERT_TRUE(E);
  // The ellipse was drawn in the box from x = 120 to 200, so its centre is (120 + 200) / 2 = 160
  // and its radius (200 - 120) / 2 = 40.
  EXPECT_DOUBLE_EQ(E->Attributes.value("cx").toDouble(), 160);
  EXPECT_DOUBLE_EQ(E->Attributes.value("rx").toDouble(), 40);
}

TEST_F(MetafileTest, WmfReadBackByWmf2Svg) {
  const QString Tool = QStandardPaths::findExecutable(QStringLiteral("wmf2svg"));
  if (Tool.isEmpty()) GTEST_SKIP() << "wmf2svg is not installed";
  TMetafile M;
  M.SetWidth(220);
  M.SetHeight(200);
  DrawSample(M);
  M.SetEnhanced(false);
  SaveFile(M, Path("sample.wmf"));
  ASSERT_TRUE(Convert(Tool, {"-o", Path("sample.svg"), Path("sample.wmf")}));
  const std::vector<SvgElement> Svg = ReadSvg(Path("sample.svg"));
  ASSERT_FALSE(Svg.empty());
  // Only shapes, colours and text are compared here. Coordinates are left to the EMF test and to
  // the header test, which checks the WMF extents.
  ExpectSample(Svg);
}

TEST_F(MetafileTest, HeaderAndRecords) {
  TMetafile M;
  M.SetWidth(220);
  M.SetHeight(200);
  DrawSample(M);
  const QByteArray Emf = M.EmfBytes();
  // The fields below are read at fixed offsets, the highest at 52, so the 88 bytes of a full
  // header must be there first.
  ASSERT_GE(Emf.size(), 88);
  const std::vector<uint32_t> Types = EmfRecordTypes(Emf);
  ASSERT_GE(Types.size(), 2u);
  EXPECT_EQ(Types.front(), 1u);                                               // header
  EXPECT_EQ(Types.back(), 14u);                                               // end of file
  EXPECT_EQ(qFromLittleEndian<uint32_t>(Emf.constData() + 40), 0x464D4520u);  // " EMF"
  // Offset 48 holds the length of the whole file and 52 the number of records. Both can be known
  // only once the last record is written, and both count the header and the end record.
  EXPECT_EQ(qFromLittleEndian<uint32_t>(Emf.constData() + 48), uint32_t(Emf.size()));
  EXPECT_EQ(qFromLittleEndian<uint32_t>(Emf.constData() + 52), uint32_t(Types.size()));
  // Frame in 0.01 mm: 220 x 200 pixels at 96 per inch.
  EXPECT_EQ(qFromLittleEndian<int32_t>(Emf.constData() + 32), 5821);
  // 200 pixels x 2540 / 96 = 5291.67, rounded to 5292. The width likewise is 220 x 2540 / 96 =
  // 5820.83, rounded to 5821; cutting off the fraction would give 5820 and fail.
  EXPECT_EQ(qFromLittleEndian<int32_t>(Emf.constData() + 36), 5292);

  const QByteArray Wmf = M.WmfBytes();
  // The smallest WMF that can be here: a placeable header of 22 bytes, the standard header of 18
  // and an end record of 6.
  ASSERT_GE(Wmf.size(), 22 + 18 + 6);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(Wmf.constData()), 0x9AC6CDD7u);
  // The checksum is the XOR of the ten 16-bit words before it, bytes 0 to 19, and is stored as the
  // eleventh word at offset 20. A change to any field in those bytes needs a new checksum.
  uint16_t Sum = 0;
  for (int I = 0; I < 10; ++I) Sum ^= qFromLittleEndian<uint16_t>(Wmf.constData() + I * 2);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(Wmf.constData() + 20), Sum) << "placeable checksum";
  EXPECT_EQ(qFromLittleEndian<int16_t>(Wmf.constData() + 10), 220);
  EXPECT_EQ(qFromLittleEndian<int16_t>(Wmf.constData() + 12), 200);
  // With 96 units per inch one logical unit is one pixel, which is why the extents above are the
  // plain 220 and 200.
  EXPECT_EQ(qFromLittleEndian<uint16_t>(Wmf.constData() + 14), 96);
  // The file size stands at offset 6 of the standard header, which itself begins at 22. It is put
  // together from two 16-bit halves, low half first. It counts words and leaves out the placeable
  // header, hence the comparison with the length less 22.
  const uint32_t Words = qFromLittleEndian<uint16_t>(Wmf.constData() + 22 + 6) |
                         (uint32_t(qFromLittleEndian<uint16_t>(Wmf.constData() + 22 + 8)) << 16);
  EXPECT_EQ(Words * 2, uint32_t(Wmf.size() - 22));
  // The last record is the three-word end record.
  EXPECT_EQ(Wmf.right(6), QByteArray("\x03\x00\x00\x00\x00\x00", 6));
}

TEST_F(MetafileTest, SizeAndForm) {
  TMetafile M;
  EXPECT_TRUE(M.Empty());
  EXPECT_TRUE(M.Enhanced());
  M.SetWidth(400);
  M.SetHeight(250);
  // Sizes are in hundredths of a millimetre, rounded to nearest: 400 x 2540 / 96 = 10583.33 gives
  // 10583, and 250 x 2540 / 96 = 6614.58 gives 6615.
  EXPECT_EQ(M.MMWidth(), 10583);
  EXPECT_EQ(M.MMHeight(), 6615);
  M.SetMMWidth(2540);
  // 2540 hundredths of a millimetre are one inch, which is 96 pixels. Setting the size in either
  // unit changes what the other reports.
  EXPECT_EQ(M.Width(), 96);

  // Without a size the metafile takes that of its drawing; with nothing drawn, 1 x 1.
  TMetafile Auto;
  {
    TMetafileCanvas C(&Auto);
    C.Rectangle(5, 5, 50, 40);
  }
  // The size runs from the origin to the far edge of the drawing, so the rectangle from 5 to 50
  // gives 50 and not its own width of 45.
  EXPECT_EQ(Auto.Width(), 50);
  EXPECT_EQ(Auto.Height(), 40);
  EXPECT_EQ(Auto.MMWidth(), 1323);
  TMetafile Blank;
  { TMetafileCanvas C(&Blank); }
  // A finished recording counts as content even with nothing drawn in it; only a metafile that was
  // never recorded or was cleared is Empty.
  EXPECT_FALSE(Blank.Empty());
  EXPECT_EQ(Blank.Width(), 1);
  EXPECT_EQ(Blank.Height(), 1);

  // Enhanced picks the form that is saved.
  Auto.SetEnhanced(true);
  EXPECT_EQ(SavedBytes(Auto), Auto.EmfBytes());
  Auto.SetEnhanced(false);
  EXPECT_EQ(SavedBytes(Auto), Auto.WmfBytes());
  Auto.Clear();
  EXPECT_TRUE(Auto.Empty());
  // An empty metafile saves as no bytes at all. That does not load again: BadBytesAreRejected
  // expects an empty stream to be refused.
  EXPECT_TRUE(SavedBytes(Auto).isEmpty());
}

TEST_F(MetafileTest, StreamRoundTrip) {
  TMetafile M;
  M.SetWidth(220);
  M.SetHeight(200);
  DrawSample(M);
  for (const bool Enhanced : {true, false}) {
    M.SetEnhanced(Enhanced);
    const QByteArray Saved = SavedBytes(M);
    TMetafile Back;
    // Starting from the opposite form shows that loading sets the flag from the bytes; otherwise a
    // default that happened to fit would pass.
    Back.SetEnhanced(!Enhanced);
    LoadBytes(Back, Saved);
    EXPECT_EQ(Back.Enhanced(), Enhanced);
    EXPECT_EQ(Back.Width(), 220) << Enhanced;
    EXPECT_EQ(Back.Height(), 200) << Enhanced;
    // What was loaded is saved again byte for byte, so foreign records would survive a load and a
    // save.
    EXPECT_EQ(SavedBytes(Back), Saved) << Enhanced;
    // Bytes read are kept but not played: drawing them leaves the canvas as it was.
    EXPECT_EQ(Back.Picture(), nullptr);
    TBitmap B;
    B.SetSize(220, 200);
    B.Canvas()->Brush()->SetColor(clWhite);
    B.Canvas()->FillRect(Rect(0, 0, 220, 200));
    B.Canvas()->Draw(0, 0, &Back);
    // The point (50, 30) lies inside the sample's red rectangle, so it would be red had the loaded
    // bytes been played.
    EXPECT_EQ(B.Canvas()->Pixel(50, 30), clWhite);
  }
}

TEST_F(MetafileTest, BadBytesAreRejected) {
  TMetafile Good;
  Good.SetWidth(30);
  Good.SetHeight(20);
  {
    TMetafileCanvas C(&Good);
    C.Rectangle(0, 0, 10, 10);
  }
  QByteArray HugeEmf = Good.EmfBytes();
  // Each damaged copy differs from a good file in one field. Offset 48 is the EMF's own statement
  // of its length, here far beyond the bytes that follow.
  qToLittleEndian<uint32_t>(0x7FFFFFF0u, HugeEmf.data() + 48);
  QByteArray BadSignature = Good.EmfBytes();
  // Offset 40 is the first byte of the " EMF" signature.
  BadSignature[40] = 'X';
  QByteArray ZeroInch = Good.WmfBytes();
  // Offset 14 is the number of units per inch, by which a reader has to divide to get a size.
  qToLittleEndian<uint16_t>(0, ZeroInch.data() + 14);
  const std::vector<std::pair<const char*, QByteArray>> Cases = {
      {"empty", QByteArray()},
      {"text", QByteArray("not a metafile at all, just some text")},
      {"truncated EMF", Good.EmfBytes().left(60)},
      {"EMF longer than the stream", HugeEmf},
      {"EMF signature", BadSignature},
      {"truncated WMF", Good.WmfBytes().left(Good.WmfBytes().size() - 10)},
      {"WMF without units per inch", ZeroInch},
  };
  for (const auto& [Name, Bytes] : Cases) {
    TMetafile M;
    // A width that none of the files has. It must still be 7 after the failed load, so bytes are
    // checked before anything in the metafile is replaced.
    M.SetWidth(7);
    try {
      LoadBytes(M, Bytes);
      ADD_FAILURE() << Name << " was accepted";
    } catch (const EInvalidGraphic& E) {
      EXPECT_EQ(E.Message(), QStringLiteral("Metafile is not valid")) << Name;
    }
    EXPECT_EQ(M.Width(), 7) << Name << ": the metafile is unchanged";
  }
}

TEST_F(MetafileTest, AHeaderBeyondThePictureLimitIsRefused) {
  TMetafile Good;
  Good.SetWidth(30);
  Good.SetHeight(20);
  {
    TMetafileCanvas C(&Good);
    C.Rectangle(0, 0, 10, 10);
  }
  // A frame 2000 mm wide and 1 mm high on a device of 10 pixels a millimetre:
  // 20000 x 10 pixels.
  QByteArray Wide = Good.EmfBytes();
  // Offsets 24 to 36 are the frame in hundredths of a millimetre, 72 and 76 the device in pixels,
  // 80 and 84 the device in millimetres. The size follows from all three: 1000 / 100 = 10 pixels a
  // millimetre, so 200000 hundredths are 2000 x 10 = 20000 pixels and 100 hundredths are 10.
  const std::pair<int, int32_t> Fields[] = {{24, 0},     {28, 0},     {32, 200000}, {36, 100},
                                            {72, 1000}, {76, 1000}, {80, 100},    {84, 100}};
  for (const auto& [At, Value] : Fields) qToLittleEndian<int32_t>(Value, Wide.data() + At);
  TMetafile M;
  M.SetWidth(7);
  try {
    LoadBytes(M, Wide);
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidGraphic& E) {
    // The message carries the computed size, so this also checks the conversion from frame to
    // pixels, not only the refusal.
    EXPECT_EQ(E.Message(), PictureTooLargeMessage(20000, 10));
  }
  EXPECT_EQ(M.Width(), 7);
}

TEST_F(MetafileTest, DrawsWhatWasRecorded) {
  TMetafile M;
  M.SetWidth(100);
  M.SetHeight(50);
  {
    TMetafileCanvas C(&M);
    C.Pen()->SetStyle(psClear);
    C.Brush()->SetColor(clRed);
    C.Rectangle(0, 0, 51, 51);
    C.Brush()->SetColor(clBlue);
    C.Rectangle(50, 0, 101, 51);
    // Clipped away: only the part inside [0, 100) x [40, 50) stays.
    C.SetClipRegion(TRegion::FromRect(Rect(0, 40, 100, 50)));
    C.Brush()->SetColor(clLime);
    C.Rectangle(0, 0, 101, 51);
  }
  TBitmap B;
  B.SetSize(200, 100);
  B.Canvas()->Brush()->SetColor(clWhite);
  B.Canvas()->FillRect(Rect(0, 0, 200, 100));
  // The target is twice the metafile's size, so each pixel checked below lies at half its
  // coordinates in the recording: (50, 40) is (25, 20) in the red half, (150, 40) is (75, 20) in
  // the blue half, and (50, 90) is (25, 45) in the clipped lime band.
  B.Canvas()->StretchDraw(Rect(0, 0, 200, 100), &M);
  EXPECT_EQ(B.Canvas()->Pixel(50, 40), clRed);
  EXPECT_EQ(B.Canvas()->Pixel(150, 40), clBlue);
  EXPECT_EQ(B.Canvas()->Pixel(50, 90), clLime);
  EXPECT_EQ(B.Canvas()->Pixel(150, 90), clLime);

  // Format_RGB32 has no alpha of its own and reads as opaque, so pixels compare directly with qRgb
  // values.
  const QImage Img = M.ToImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Img.size(), QSize(100, 50));
  EXPECT_EQ(Img.pixel(25, 20), qRgb(255, 0, 0));
  EXPECT_EQ(Img.pixel(75, 20), qRgb(0, 0, 255));
  EXPECT_EQ(Img.pixel(75, 45), qRgb(0, 255, 0));

  // A copy draws the same.
  TMetafile Copy;
  Copy.Assign(&M);
  EXPECT_EQ(Copy.EmfBytes(), M.EmfBytes());
  EXPECT_EQ(Copy.ToImage(), M.ToImage());
}

TEST_F(MetafileTest, ClipRegionReadBackByEmf2Svg) {
  const QString Tool = QStandardPaths::findExecutable(QStringLiteral("emf2svg-conv"));
  if (Tool.isEmpty()) GTEST_SKIP() << "emf2svg-conv is not installed";
  TMetafile M;
  M.SetWidth(100);
  M.SetHeight(50);
  {
    TMetafileCanvas C(&M);
    C.SetClipRegion(TRegion::FromRect(Rect(0, 40, 100, 50)));
    C.Brush()->SetColor(clLime);
    C.Rectangle(0, 0, 101, 51);
  }
  SaveFile(M, Path("clip.emf"));
  // The reader draws no clip into SVG, but its record dump shows the region it read.
  QString Dump;
  ASSERT_TRUE(Convert(Tool, {"-v", "-i", Path("clip.emf"), "-o", Path("clip.svg")}, &Dump));
  // The dump may be coloured for a terminal. The escape sequences are taken out first, as one in
  // the middle of the searched text would hide it.
  Dump.remove(QRegularExpression(QStringLiteral("\x1b\\[[0-9;]*m")));
  const qsizetype At = Dump.indexOf(QStringLiteral("U_EMR_EXTSELECTCLIPRGN"));
  ASSERT_GE(At, 0) << "no clip record";
  // Only the 400 characters from the record's name on are searched, so that an equal rectangle far
  // away in another record does not count.
  EXPECT_TRUE(Dump.mid(At, 400).contains(QStringLiteral("rects: 0:{0,40,100,50}"))) << Dump.mid(At, 400);
  EXPECT_FALSE(Dump.contains(QStringLiteral("corrupted"), Qt::CaseInsensitive));
  EXPECT_TRUE(FindShape(ReadSvg(Path("clip.svg")), {"rect", "path"}, "fill", "#00ff00"));
}

TEST_F(MetafileTest, PictureFormats) {
  // The formats are registered with TPicture itself, not with one picture, so they have to be in
  // place before the filter is asked for or a file is loaded, and stay until FinalizeMetafiles
  // takes them out.
  InitializeMetafiles();
  const QString Filter = TPicture::GraphicFilter();
  EXPECT_TRUE(Filter.contains(QStringLiteral("Enhanced Metafiles (*.emf)|*.emf"))) << Filter;
  EXPECT_TRUE(Filter.contains(QStringLiteral("Metafiles (*.wmf)|*.wmf"))) << Filter;
  TMetafile M;
  M.SetWidth(30);
  M.SetHeight(20);
  {
    TMetafileCanvas C(&M);
    C.Rectangle(0, 0, 10, 10);
  }
  // No call sets the form here: a new metafile is enhanced, as SizeAndForm checks, so this file is
  // an EMF.
  SaveFile(M, Path("p.emf"));
  M.SetEnhanced(false);
  SaveFile(M, Path("p.wmf"));
  for (const char* Name : {"p.emf", "p.wmf"}) {
    TPicture P;
    P.LoadFromFile(Path(Name));
    // The cast gives null when TPicture made another kind of graphic, and the assertion stops the
    // test before G is used.
    auto* G = qobject_cast<TMetafile*>(P.Graphic());
    ASSERT_TRUE(G) << Name;
    EXPECT_EQ(G->Width(), 30) << Name;
    EXPECT_EQ(G->Enhanced(), QString(Name).endsWith("emf"));
  }
  FinalizeMetafiles();
  EXPECT_FALSE(TPicture::GraphicFilter().contains(QStringLiteral("*.emf")));
}
