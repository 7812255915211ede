// The map series: shapes and points kept aligned, fills by value, own colour and own
// brush, gradient fills clipped to the shape, hits in concave shapes, the shapes'
// vertices through both forms of the chart file, copies and the gallery.
#include "JovMapSeries.h"

#include "JovConst.h"
#include "JovQenCo.h"
#include "ChartRoundTrip.h"
#include "../engine/SeriesChart.h"

namespace {

// Drives a map series on a chart whose axes are fixed at 0 to 10, so a data coordinate leads to a
// known pixel. Tests build polygons with Shape or Square, which add them to the shape list of S,
// and the series keeps a point for each of them. After Draw the result is read either as pixels
// through At or, once Record has been called, as the canvas calls made. Other tests skip drawing
// and compare the shape list with the point lists, or pass the series through a stream, Assign or
// the gallery setup.
struct TMapTest : TSeriesChartTest {
  TMapSeries* S = nullptr;
  void SetUp() override {
    TSeriesChartTest::SetUp();
    S = Add<TMapSeries>(clRed);
    Limits(0, 10, 0, 10);
    // Grid lines could cross a probed pixel; without them a spot that no shape covers can be
    // compared with clWhite.
    Chart->LeftAxis()->Grid()->SetVisible(false);
    Chart->BottomAxis()->Grid()->SetVisible(false);
  }
  // The polygon joins the list before it has vertices, value or label, so the setters that follow
  // act on a shape already in the map. The returned pointer belongs to a shape in that list; tests
  // change it but do not delete it.
  TJovPolygon* Shape(std::initializer_list<std::pair<double, double>> Vertices, double Z = 0,
                     const QString& Text = QString()) {
    TJovPolygon* p = S->Shapes()->Add();
    for (auto [x, y] : Vertices) p->AddPoint(x, y);
    p->SetZ(Z);
    p->SetText(Text);
    return p;
  }
  TJovPolygon* Square(double X0, double Y0, double X1, double Y1, double Z = 0, const QString& Text = QString()) {
    // Corners run from (X0, Y0) along the X side first, so vertex 2 is (X1, Y1).
    // ACopyHasShapesOfItsOwn relies on this order.
    return Shape({{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}}, Z, Text);
  }
  // The parameters hide the fixture's X() and Y() conversions, hence the this->.
  TColor At(double X, double Y) const { return Px(this->X(X), this->Y(Y)); }
  QStringList Texts() const {
    QStringList out;
    for (int i = 0; i < S->Shapes()->Count(); ++i) out << S->Shapes()->Polygon(i)->Text();
    return out;
  }
};

TEST_F(TMapTest, ANewMapHasNoShapesAndNoExtent) {
  EXPECT_EQ(S->Shapes()->Count(), 0);
  EXPECT_EQ(S->Count(), 0);
  EXPECT_EQ(S->XMaximum(), 0);
  EXPECT_EQ(S->XMinimum(), 0);
  EXPECT_EQ(S->YMaximum(), 0);
  EXPECT_EQ(S->YMinimum(), 0);
  EXPECT_EQ(S->MandatoryValueList(), S->ZValues());
  EXPECT_FALSE(S->Vertical());
  Square(1, 2, 4, 3);
  Square(6, 1, 9, 8);
  // The extent comes from the vertices. The points themselves stand at (0, 0), so a minimum taken
  // from the point lists would be 0 instead of 1.
  EXPECT_EQ(S->XMinimum(), 1);
  EXPECT_EQ(S->XMaximum(), 9);
  EXPECT_EQ(S->YMinimum(), 1);
  EXPECT_EQ(S->YMaximum(), 8);
}

TEST_F(TMapTest, ShapesAndPointsStayAligned) {
  Square(0, 0, 1, 1, 10, "A");
  Shape({{0, 0}, {2, 0}, {2, 2}}, 20, "B");
  // The three shapes have 4, 3 and 5 vertices, so the vertex count alone tells after an exchange
  // which shape stands where.
  Shape({{0, 0}, {3, 0}, {3, 3}, {0, 3}, {1, 1}}, 30, "C");
  ASSERT_EQ(S->Count(), 3);
  // Each shape is the point (0, 0) with its value and label.
  EXPECT_EQ(S->XValues()->Value[1], 0);
  EXPECT_EQ(S->YValues()->Value[1], 0);
  EXPECT_EQ(S->ZValues()->Value[1], 20);
  EXPECT_EQ(S->GetLabel(2), "C");
  // A value changed on the shape has to reach the point's Z as well; this 15 then identifies A
  // through the exchange and the deletions below.
  S->Shapes()->Polygon(0)->SetZ(15);
  EXPECT_EQ(S->ZValues()->Value[0], 15);

  // The sorts of the series exchange points: the shapes go with them.
  S->ExchangePoints(0, 2);
  EXPECT_EQ(Texts(), (QStringList{"C", "B", "A"}));
  EXPECT_EQ(S->Shapes()->Polygon(0)->Points()->Count(), 5);
  EXPECT_EQ(S->Shapes()->Polygon(2)->Z(), 15);

  S->Delete(1);
  EXPECT_EQ(S->Count(), 2);
  EXPECT_EQ(Texts(), (QStringList{"C", "A"}));
  // A shape freed on its own takes its point along.
  S->Shapes()->Delete(0);
  EXPECT_EQ(S->Count(), 1);
  EXPECT_EQ(S->GetLabel(0), "A");
  EXPECT_EQ(S->Shapes()->Polygon(0)->Z(), 15);

  Square(0, 0, 1, 1, 1, "D");
  Square(0, 0, 1, 1, 2, "E");
  // The second argument is a count: from A, D, E it removes A and D. Taken as a last index it
  // would remove E too.
  S->DeleteRange(0, 2);
  EXPECT_EQ(Texts(), (QStringList{"E"}));
  EXPECT_EQ(S->Count(), 1);
  S->Clear();
  EXPECT_EQ(S->Shapes()->Count(), 0);
  EXPECT_EQ(S->Count(), 0);
}

TEST_F(TMapTest, ShapesAreFilledByTheirValueUnlessTheyHaveAColourOfTheirOwn) {
  S->SetStartColor(clBlue);
  S->SetEndColor(clRed);
  Square(1, 1, 4, 4, 0);
  Square(6, 1, 9, 4, 10);
  TJovPolygon* own = Square(1, 6, 4, 9, 5);
  Square(6, 6, 9, 9, 5);
  own->SetColor(clGreen);
  EXPECT_EQ(S->StoredColor(2), clGreen);
  Draw();
  EXPECT_EQ(At(2.5, 2.5), clRed);   // the smallest value: EndColor
  EXPECT_EQ(At(7.5, 2.5), clBlue);  // the largest: StartColor
  EXPECT_EQ(At(2.5, 7.5), clGreen);
  // Half way: round(0.5 x 255) = 128 (halves to even) of blue, 127 of red.
  EXPECT_EQ(At(7.5, 7.5), TColor(0x80007F));
  EXPECT_EQ(own->Color(), clGreen);
  // Color() gives the colour the shape is drawn with, here the one derived from its value, while
  // StoredColor holds only a colour set on the shape itself.
  EXPECT_EQ(S->Shapes()->Polygon(0)->Color(), clRed);
  EXPECT_EQ(At(5, 5), clWhite);
}

TEST_F(TMapTest, AShapeWithItsOwnBrushIsFilledInTheMapsColour) {
  // With both ends of the range blue, a filled shape is blue whatever its value, so only the brush
  // decides between blue and white.
  S->SetStartColor(clBlue);
  S->SetEndColor(clBlue);
  S->Brush()->SetStyle(bsClear);
  Square(1, 1, 4, 4, 0);
  TJovPolygon* own = Square(6, 1, 9, 4, 0);
  own->SetParentBrush(false);
  // Set while the shape still takes the map's pen, so the lime pen has no effect until
  // SetParentPen(false) below.
  own->Pen()->SetColor(clLime);
  own->Pen()->SetWidth(3);
  S->Pen()->SetColor(clFuchsia);
  Record();
  Draw();
  EXPECT_EQ(At(2.5, 2.5), clWhite);  // the map's clear brush
  EXPECT_EQ(At(7.5, 2.5), clBlue);
  // Both outlines with the map's pen while the shapes take it.
  EXPECT_EQ(CallsWithPen("DrawPolygonAtZ", clFuchsia).size(), 2);
  own->SetParentPen(false);
  Draw();
  const QList<TCanvasCall> lime = CallsWithPen("DrawPolygonAtZ", clLime);
  ASSERT_EQ(lime.size(), 1);
  EXPECT_EQ(lime[0].PenWidth, 3);
  EXPECT_EQ(lime[0].BrushStyle, bsSolid);
}

TEST_F(TMapTest, AGradientFillsOnlyTheInsideOfItsShape) {
  // The slanted side is the line X + Y = 10: (2, 2) with sum 4 lies inside, (7, 7) with sum 14
  // outside, though both are within the 1 to 9 bounding square.
  TJovPolygon* t = Shape({{1, 1}, {9, 1}, {1, 9}});
  TJovGradient* g = t->Gradient();
  // Equal end colours make the expected pixel independent of where in the gradient it lies.
  g->SetStartColor(clYellow);
  g->SetEndColor(clYellow);
  g->SetVisible(true);
  Record();
  Draw();
  EXPECT_EQ(At(2, 2), clYellow);
  EXPECT_EQ(At(7, 7), clWhite);  // in the bounding rectangle, outside the triangle
  // The polygon over it draws its outline only.
  const QList<TCanvasCall> polygons = Calls("DrawPolygonAtZ");
  ASSERT_EQ(polygons.size(), 1);
  // A solid brush here would paint over the gradient.
  EXPECT_EQ(polygons[0].BrushStyle, bsClear);
  EXPECT_EQ(Calls("FillGradient").size(), 1);
}

TEST_F(TMapTest, AClickAnswersTheShapeThatCoversTheSpot) {
  // A U whose notch lies between X 4 and 6, from Y 4 up.
  Shape({{1, 1}, {9, 1}, {9, 9}, {6, 9}, {6, 4}, {4, 4}, {4, 9}, {1, 9}}, 0, "U");
  Draw();
  EXPECT_EQ(S->Clicked(X(2), Y(7)), 0);
  EXPECT_EQ(S->Clicked(X(5), Y(2)), 0);
  // Inside the bounding rectangle but in the notch: a test of the bounds alone would answer 0.
  EXPECT_EQ(S->Clicked(X(5), Y(7)), -1);
  EXPECT_EQ(S->Clicked(X(9.5), Y(5)), -1);
  Square(4.5, 5, 5.5, 8.5, 0, "In the notch");
  Draw();
  EXPECT_EQ(S->Clicked(X(5), Y(7)), 1);
  EXPECT_EQ(S->Clicked(X(2), Y(7)), 0);
}

TEST_F(TMapTest, MarksStandInTheMiddleOfTheirShape) {
  Square(2, 2, 8, 6, 7, "Middle");
  S->Marks()->SetVisible(true);
  // The mark must print the label, not the value 7, for the search by text below to find it.
  S->Marks()->SetStyle(smsLabel);
  Record();
  Draw();
  QList<TCanvasCall> texts;
  for (const TCanvasCall& c : Rec->Calls)
    if (c.Text == "Middle") texts << c;
  ASSERT_FALSE(texts.isEmpty());  // the axis' label first, the mark last
  const int cx = (X(2) + X(8)) / 2, cy = (Y(2) + Y(6)) / 2;
  EXPECT_NEAR(texts.last()[0], cx, 3);
  EXPECT_NEAR(texts.last()[1], cy, 12);
}

TEST_F(TMapTest, ShapesSurviveTheChartFileInBothForms) {
  S->SetName("Map1");
  S->SetStartColor(clMaroon);
  // 1.5 and 2.25 are exact in binary, so the values read back can be compared for equality.
  TJovPolygon* a = Shape({{1, 1}, {4, 1.5}, {2.25, 4}}, 3, "A");
  a->SetColor(clLime);
  TJovPolygon* b = Square(5, 5, 9, 8, 7, "B");
  b->Gradient()->SetVisible(true);
  b->Gradient()->SetStartColor(clAqua);
  b->SetParentPen(false);
  b->Pen()->SetWidth(3);
  ExpectChartFileRoundTrip<TMapSeries>(Chart.get(), [&](TMapSeries* m, const QString& Text) {
    if (!Text.isEmpty()) {
      EXPECT_TRUE(Text.contains("Vertices = {")) << Text;
    }
    ASSERT_EQ(m->Shapes()->Count(), 2);
    EXPECT_EQ(m->Count(), 2);  // one point per shape, not two
    EXPECT_EQ(m->StartColor(), clMaroon);
    TJovPolygon* ra = m->Shapes()->Polygon(0);
    TJovPolygon* rb = m->Shapes()->Polygon(1);
    ASSERT_EQ(ra->Points()->Count(), 3);
    EXPECT_EQ(ra->Points()->XValues()->Value[1], 4);
    EXPECT_EQ(ra->Points()->YValues()->Value[1], 1.5);
    EXPECT_EQ(ra->Points()->XValues()->Value[2], 2.25);
    EXPECT_EQ(rb->Points()->Count(), 4);
    EXPECT_EQ(ra->Z(), 3);
    EXPECT_EQ(rb->Z(), 7);
    EXPECT_EQ(ra->Text(), "A");
    EXPECT_EQ(rb->Text(), "B");
    EXPECT_EQ(m->StoredColor(0), clLime);
    EXPECT_EQ(m->StoredColor(1), clDefault);  // still coloured by its value
    EXPECT_TRUE(rb->Gradient()->Visible());
    EXPECT_EQ(rb->Gradient()->StartColor(), clAqua);
    EXPECT_FALSE(rb->ParentPen());
    EXPECT_EQ(rb->Pen()->Width(), 3);
    EXPECT_TRUE(ra->ParentPen());
  });
  // A chart saved without its points keeps none of the shapes either.
  S->DontStoreData = true;
  TMemoryStream binary, text;
  {
    // The inner block ends the writer's life before the stream is rewound and read.
    TWriter writer(&binary);
    writer.WriteRootComponent(S);
  }
  S->DontStoreData = false;
  // Writing leaves the position at the end; the conversion reads from the current position.
  binary.SetPosition(0);
  ObjectBinaryToText(&binary, &text);
  const QString form = QString::fromUtf8(static_cast<const char*>(text.Memory()), int(text.Size()));
  EXPECT_FALSE(form.contains("Shapes")) << form;
  // Shows that the form was really written, so the absence of "Shapes" above is not that of an
  // empty text.
  EXPECT_TRUE(form.contains("StartColor = clMaroon")) << form;
}

TEST_F(TMapTest, DamagedVerticesAreRefused) {
  // Turns the form text into its binary form and loads a map from it. Returns the vertex count of
  // the first shape, or -1 when no shape was loaded; an exception from the reader passes through
  // to the caller.
  auto read = [](const char* Text) {
    TStringStream text(QString::fromLatin1(Text));
    TMemoryStream binary;
    ObjectTextToBinary(&text, &binary);
    binary.SetPosition(0);
    TMapSeries m(nullptr);
    TReader reader(&binary);
    reader.ReadRootComponent(&m);
    return m.Shapes()->Count() > 0 ? m.Shapes()->Polygon(0)->Points()->Count() : -1;
  };
  // Two vertices, as written.
  EXPECT_EQ(read("object M: TMapSeries\n  Shapes = <\n    item\n      Vertices = {\n"
                 "        02000000000000000000F03F000000000000F03F000000000000104000000000\n"
                 "        0000F83F}\n    end>\nend\n"),
            2);
  // A count beyond the bytes there, and a negative one.
  for (const char* count : {"FFFFFF7F", "FFFFFFFF"}) {
    // Only eight bytes follow the count, less than one X, Y pair. The named array keeps the text
    // alive while read uses its constData().
    const QByteArray text = QByteArray("object M: TMapSeries\n  Shapes = <\n    item\n      Vertices = {") + count +
                            "000000000000F03F}\n    end>\nend\n";
    EXPECT_THROW(read(text.constData()), EReadError) << count;
  }
}

TEST_F(TMapTest, ACopyHasShapesOfItsOwn) {
  TJovPolygon* a = Square(1, 1, 3, 3, 4, "A");
  a->SetColor(clYellow);
  a->SetParentBrush(false);
  Square(5, 5, 6, 7, 9, "B");
  S->SetEndColor(clGreen);
  TMapSeries copy(nullptr);
  copy.Assign(S);
  ASSERT_EQ(copy.Shapes()->Count(), 2);
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.EndColor(), clGreen);
  EXPECT_EQ(copy.StoredColor(0), clYellow);
  // B had no colour of its own, and the copy must not freeze the one derived from its value.
  EXPECT_EQ(copy.StoredColor(1), clDefault);
  EXPECT_FALSE(copy.Shapes()->Polygon(0)->ParentBrush());
  EXPECT_EQ(copy.Shapes()->Polygon(1)->Text(), "B");
  EXPECT_EQ(copy.Shapes()->Polygon(1)->Z(), 9);
  EXPECT_EQ(copy.Shapes()->Polygon(1)->Points()->YValues()->Value[2], 7);
  // Changed in the source after the copy: a shared vertex list would show 100 in the copy too.
  a->Points()->XValues()->Value[0] = 100;
  EXPECT_EQ(copy.Shapes()->Polygon(0)->Points()->XValues()->Value[0], 1);
}

TEST_F(TMapTest, TheGalleryShowsTwelveShapes) {
  ExpectRegistered(&TMapSeries::staticMetaObject, "Map", "Extended");
  QStringList styles;
  ListSubGalleryStylesOf(&TMapSeries::staticMetaObject, [&](const QString& N) { styles << N; });
  EXPECT_EQ(styles, (QStringList{"Normal", "Color Range", "Colors"}));
  // Index 2, counted from zero, is "Colors" in the list above.
  S->ApplySubGalleryStyle(S, 2);
  EXPECT_TRUE(S->ColorEachPoint());
  S->FillSampleValues(3);  // the count asked does not matter
  ASSERT_EQ(S->Shapes()->Count(), 12);
  EXPECT_EQ(S->Count(), 12);
  EXPECT_EQ(Texts().join(""), "ABCDEFGHIJKL");
  EXPECT_EQ(S->Shapes()->Polygon(1)->Points()->Count(), 9);  // B
  EXPECT_EQ(S->StoredColor(11), clYellow);
  // Sample values lie in the half-open range from 0 up to but not including 1, so the range is
  // checked and not exact numbers.
  for (int i = 0; i < 12; ++i) {
    EXPECT_GE(S->ZValues()->Value[size_t(i)], 0);
    EXPECT_LT(S->ZValues()->Value[size_t(i)], 1);
  }
  EXPECT_EQ(S->XMinimum(), 1);
  EXPECT_EQ(S->XMaximum(), 21);
  EXPECT_EQ(S->YMaximum(), 18);
  if (qEnvironmentVariableIsSet("PLOTVANE_SHOTS")) {
    // The samples reach X 21 and Y 18, beyond the fixture's fixed 0 to 10, so the picture needs
    // automatic axes.
    Chart->BottomAxis()->SetAutomatic(true);
    Chart->LeftAxis()->SetAutomatic(true);
    S->Marks()->SetVisible(true);
    Draw();
    Image.save(qEnvironmentVariable("PLOTVANE_SHOTS") + "/map.png");
  }
  S->SetupForGallery(false);
  // Silver replaces even a stored colour such as the yellow of shape 11.
  for (int i = 0; i < S->Count(); ++i) EXPECT_EQ(S->ValueColor(i), clSilver);
  S->SetGallery3D(false);
  EXPECT_FALSE(Chart->View3D());
}

}  // namespace
