// The XML source: a small element tree read with Qt's stream reader, then the series
// elements mapped onto series.
#include "JovXML.h"

#include <QScopeGuard>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cstring>
#include <vector>

#include "JovConst.h"
#include "JovQenCo.h"
#include "Series.h"

// The elements in document order; the descendants of element i are i+1 .. End-1. Flat,
// so that neither building nor freeing it recurses however deep the nesting.
struct TJovXMLNode {
  // The local name: Qt's reader splits off a namespace prefix, so "a:point" is kept as "point".
  QString Name;
  QXmlStreamAttributes Attributes;
  // One past the last descendant, known once the end tag is read. For an element a that holds the
  // empty elements b and c, the End values are 3, 2 and 3.
  int End = 0;
};

struct TJovXMLDocument {
  // Stays empty for a source with neither lines nor a file name; a search then finds nothing.
  std::vector<TJovXMLNode> Nodes;

  // The descendants of From (the whole document for -1) named Name, in document order.
  std::vector<int> ElementsByName(const QString& Name, int From = -1) const {
    std::vector<int> found;
    const int end = From < 0 ? int(Nodes.size()) : Nodes[size_t(From)].End;
    // From = -1 starts at node 0, any other From just after that element itself. Depth is not
    // looked at, so a match nested in another match is returned as well.
    for (int i = From + 1; i < end; ++i)
      if (Nodes[size_t(i)].Name == Name) found.push_back(i);
    return found;
  }
};

namespace {

// Qt's reader compares each attribute of an element with all before it, so that an
// element of many attributes takes time with their square; the document's shape is
// checked against these limits in one pass before the reader sees it.
template <class TChar>
void CheckShape(const TChar* P, size_t N) {
  // The scan counts levels and attributes without judging whether the markup is well formed; a
  // broken document within the limits is left for the reader to report.
  size_t i = 0;
  int depth = 0, line = 1;
  auto at = [&](const char* Text) {
    // The bound is tested before the character, so a marker cut off by the end of the text simply
    // does not match.
    for (size_t k = 0; Text[k]; ++k)
      if (i + k >= N || P[i + k] != TChar(uchar(Text[k]))) return false;
    return true;
  };
  auto skipPast = [&](const char* End) {
    while (i < N && !at(End)) line += P[i++] == TChar('\n');
    // Without the closing marker i ends at N, which also ends the scan; the minimum keeps i from
    // passing N.
    i = std::min(N, i + std::strlen(End));
  };
  // XMLError throws, so the scan stops at the first excess, and the message gives the line reached
  // by then.
  auto fail = [&](const QString& What) { TJovXMLSource::XMLError(QStringLiteral("%1 (line %2)").arg(What).arg(line)); };
  while (i < N) {
    if (P[i] != TChar('<')) {
      line += P[i++] == TChar('\n');
      continue;
    }
    // The longer markers are tested before "<!", with which two of them begin. What they enclose
    // is skipped whole, so a "<" or "=" inside counts for nothing.
    if (at("<!--")) {
      skipPast("-->");
    } else if (at("<![CDATA[")) {
      skipPast("]]>");
    } else if (at("<?")) {
      skipPast("?>");
    } else if (at("<!")) {
      // A document type: its internal subset may hold ">" inside brackets.
      int brackets = 0;
      // In "<!DOCTYPE a [<!ELEMENT a ANY>]>" the first ">" is met with brackets at 1 and passed
      // over; the last is met at 0 and ends the loop.
      for (++i; i < N; ++i) {
        const TChar c = P[i];
        line += c == TChar('\n');
        if (c == TChar('[')) ++brackets;
        else if (c == TChar(']')) --brackets;
        else if (c == TChar('>') && brackets <= 0) break;
      }
      ++i;
    } else if (at("</")) {
      --depth;
      skipPast(">");
    } else {
      // Attributes are counted by the "=" signs outside quotes: a="1=2" b='x' gives 2, because the
      // sign inside the first value is skipped.
      int attributes = 0;
      TChar quote = 0;
      bool closed = false;
      for (++i; i < N; ++i) {
        const TChar c = P[i];
        line += c == TChar('\n');
        if (quote) {
          // quote holds the character that opened the value, so a quote mark of the other kind
          // inside it does not end it.
          if (c == quote) quote = 0;
        } else if (c == TChar('"') || c == TChar('\'')) {
          quote = c;
        } else if (c == TChar('=')) {
          if (++attributes > MaxXMLAttributes)
            fail(QStringLiteral("An element has more than %1 attributes").arg(MaxXMLAttributes));
        } else if (c == TChar('>')) {
          // A slash right before the ">" marks an empty element, which has no end tag to lower the
          // depth again.
          closed = P[i - 1] == TChar('/');
          break;
        }
      }
      ++i;
      // An empty element counts as a level too: with 256 elements open, even a self-closing child
      // is refused.
      if (depth + 1 > MaxXMLDepth) fail(QStringLiteral("Elements are nested deeper than %1 levels").arg(MaxXMLDepth));
      if (!closed) ++depth;
    }
  }
}

void CheckShape(const QByteArray& Bytes) {
  // Unsigned, so that bytes such as 0xFF compare as written whatever the sign of char.
  const auto* p = reinterpret_cast<const uchar*>(Bytes.constData());
  const qsizetype n = Bytes.size();
  // UTF-16, told by its byte-order mark or by the "<" it starts with, is scanned as text.
  const bool le = n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == '<' && p[1] == 0));
  const bool be = n >= 2 && ((p[0] == 0xFE && p[1] == 0xFF) || (p[0] == 0 && p[1] == '<'));
  if (le || be) {
    // Read byte by byte, the zero bytes between UTF-16 letters would hide markers such as "<!--",
    // so the text is decoded before it is scanned.
    QStringDecoder decode(le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    const QString text = decode(Bytes);
    CheckShape(reinterpret_cast<const char16_t*>(text.constData()), size_t(text.size()));
    return;
  }
  // UTF-8 keeps the markup characters as single bytes that never occur inside a longer sequence,
  // so it can be scanned undecoded.
  CheckShape(p, size_t(n));
}

std::unique_ptr<TJovXMLDocument> ParseDocument(QXmlStreamReader& Reader) {
  auto doc = std::make_unique<TJovXMLDocument>();
  // Indexes of the elements not yet closed, the innermost last. Indexes stay valid when Nodes
  // grows, where pointers would not.
  std::vector<int> open;
  while (!Reader.atEnd()) {
    switch (Reader.readNext()) {
      case QXmlStreamReader::StartElement:
        open.push_back(int(doc->Nodes.size()));
        doc->Nodes.push_back({Reader.name().toString(), Reader.attributes(), 0});
        break;
      case QXmlStreamReader::EndElement:
        if (!open.empty()) {
          // What was appended since the start tag is exactly this element's descendants, so the
          // present size is its End.
          doc->Nodes[size_t(open.back())].End = int(doc->Nodes.size());
          open.pop_back();
        }
        break;
      // Text between tags is dropped: the points and series are described by attributes alone.
      default:
        break;
    }
  }
  // An error also makes atEnd true, so the loop above ends on it. The half-built tree is freed by
  // the throw.
  if (Reader.hasError())
    TJovXMLSource::XMLError(QStringLiteral("%1 (line %2, column %3)")
                                .arg(Reader.errorString())
                                .arg(Reader.lineNumber())
                                .arg(Reader.columnNumber()));
  return doc;
}

// Present tells a missing attribute from an empty one; both give an empty view. The view points
// into the node, so it must not outlive the document.
const QStringView Attr(const TJovXMLNode& Node, const QString& Name, bool& Present) {
  Present = Node.Attributes.hasAttribute(Name);
  return Node.Attributes.value(Name);
}

// A list is looked up under its ValueSource when that is set, otherwise under its own name.
QString AttrName(const TChartValueList* List) {
  return List->ValueSource().isEmpty() ? List->Name() : List->ValueSource();
}

double AttrNumber(QStringView Text) { return StrToFloat(Text.toString()); }

// The points of one series element, read whole before the series changes.
struct TPointsRead {
  struct TPoint {
    QString Label;
    TColor Color = clDefault;
    // Y is the value found under the mandatory list's name, X the one under the other list's name.
    double X = 0, Y = 0;
    // These tell a missing value from a zero and decide which add call Fill makes.
    bool HasX = false, HasY = false;
  };
  std::vector<TPoint> Points;
  std::vector<double> Extra;  // Lists - 2 values per point
  std::vector<char> HasExtra;
  int ExtraCount = 0;

  // Takes only names from the series and changes nothing in it, so a bad number or colour raises
  // before Fill clears the old points.
  void Read(const TJovXMLDocument& Doc, int SeriesElement, TChartSeries* Series) {
    const std::vector<int> points = Doc.ElementsByName(QStringLiteral("points"), SeriesElement);
    if (points.empty()) TJovXMLSource::XMLError(QStringLiteral("No <points> node."));
    // Only the first points element below the series element is used.
    const std::vector<int> items = Doc.ElementsByName(QStringLiteral("point"), points.front());
    const QString mainName = AttrName(Series->MandatoryValueList());
    const QString posName = AttrName(Series->NotMandatoryValueList());
    const TChartValueLists* lists = Series->ValuesList();
    // The lists from index 2 on are the extra ones, such as a size or an end value; a series with
    // just two lists gets 0.
    ExtraCount = std::max(0, lists->Count() - 2);
    QStringList extraNames;
    for (int k = 2; k < lists->Count(); ++k) extraNames << AttrName(lists->ValueList(k));
    Points.reserve(items.size());
    Extra.reserve(items.size() * size_t(ExtraCount));
    HasExtra.reserve(items.size() * size_t(ExtraCount));
    for (int e : items) {
      const TJovXMLNode& n = Doc.Nodes[size_t(e)];
      TPoint p;
      bool present;
      p.Label = Attr(n, QStringLiteral("text"), present).toString();
      const QStringView color = Attr(n, QStringLiteral("color"), present);
      if (present) p.Color = TJovXMLSource::ParseColor(color.toString());
      for (const QString& name : extraNames) {
        const QStringView v = Attr(n, name, present);
        // The 0 for a missing value keeps the places aligned; HasExtra records that it is not real
        // data.
        Extra.push_back(present ? AttrNumber(v) : 0);
        HasExtra.push_back(present);
      }
      const QStringView y = Attr(n, mainName, p.HasY);
      if (p.HasY) p.Y = AttrNumber(y);
      const QStringView x = Attr(n, posName, p.HasX);
      if (p.HasX) p.X = AttrNumber(x);
      Points.push_back(std::move(p));
    }
  }

  void Fill(TChartSeries* Series) const {
    Series->Clear();
    Series->BeginBatch();
    // Ends the batch on an exception as well, so BeginBatch is not left unpaired.
    auto done = qScopeGuard([Series] { Series->EndBatch(); });
    const TChartValueLists* lists = Series->ValuesList();
    for (size_t i = 0; i < Points.size(); ++i) {
      for (int k = 0; k < ExtraCount; ++k) {
        // With 2 extra lists, value 1 of point 3 lies at 3 * 2 + 1 = 7.
        const size_t at = i * size_t(ExtraCount) + size_t(k);
        // Set before the add call of the same point; a missing attribute leaves TempValue as it
        // was.
        if (HasExtra[at]) lists->ValueList(k + 2)->TempValue = Extra[at];
      }
      const TPoint& p = Points[i];
      // Neither value gives a null point with a label only, X alone a null point at that X, Y
      // alone a point without a given position. The two null cases pass no colour on.
      if (!p.HasX && !p.HasY)
        Series->AddNull(p.Label);
      else if (!p.HasY)
        Series->AddNullXYPoint(p.X, 0, p.Label);
      else if (!p.HasX)
        Series->Add(p.Y, p.Label, p.Color);
      else
        Series->AddXYPoint(p.X, p.Y, p.Label, p.Color);
    }
  }
};

// The gallery's series class described so, else the bar series.
const QMetaObject* SeriesClassOfType(const QString& Type, bool Present) {
  if (Present && RegisteredSeriesTypes)
    for (int i = 0; i < RegisteredSeriesTypes->Count(); ++i) {
      const TJovSeriesType* t = RegisteredSeriesTypes->Items(i);
      // Function entries are passed over, and the first description that matches wins. An unknown
      // type is no error: it falls through to the bar series.
      if (t->SeriesKind && !t->FunctionKind && SameText(t->Description(), Type)) return t->SeriesKind;
    }
  return &TBarSeries::staticMetaObject;
}

}  // namespace

TJovXMLSource::TJovXMLSource(TComponent* AOwner) : TJovSeriesSourceFile(AOwner), FXML(new TStringList) {}

TJovXMLSource::~TJovXMLSource() {
  Destroying();
  // Closed while FXML and the other fields are still alive. SetChart then takes back the free
  // notification, so the chart keeps no pointer to this object.
  CloseSource();
  SetChart(nullptr);
  delete FXML;
}

QString TJovXMLSource::SourceDescription() const { return MsgXmlFileSource; }

void TJovXMLSource::XMLError(const QString& Message) {
  throw ChartException(QStringLiteral("Plotvane XML: %1").arg(Message));
}

TColor TJovXMLSource::ParseColor(const QString& Text) {
  const QString t = Text.trimmed();
  if (!t.startsWith(QLatin1Char('#'))) return clDefault;
  // The "$" makes StrToInt read hexadecimal: "#FF8000" gives the pairs FF, 80 and 00, so 255, 128
  // and 0.
  auto part = [&](int At) { return StrToInt(QLatin1Char('$') + t.mid(At, 2)); };
  const int r = part(1), g = part(3), b = part(5);
  return RGB(r, g, b);
}

void TJovXMLSource::SetChart(TCustomChart* Value) {
  // Setting the same chart again must not add a second notification request.
  if (FChart == Value) return;
  if (FChart) FChart->RemoveFreeNotification(this);
  FChart = Value;
  if (FChart) FChart->FreeNotification(this);
}

void TJovXMLSource::SetSeriesNode(const QString& Value) {
  if (FSeriesNode == Value) return;
  // Closed while the old name still stands; an unchanged name returns above and leaves the source
  // open.
  CloseSource();
  FSeriesNode = Value;
}

void TJovXMLSource::SetValueSource(const QString& Value) {
  if (FValueSource == Value) return;
  CloseSource();
  FValueSource = Value;
}

void TJovXMLSource::Notification(TComponent* AComponent, TOperation Operation) {
  TJovSeriesSourceFile::Notification(AComponent, Operation);
  // The chart may be freed before the source; without this FChart would dangle.
  if (Operation == opRemove && AComponent == FChart) FChart = nullptr;
}

void TJovXMLSource::SetActive(bool Value) {
  // A chart without a series is filled too; the base fills only a series.
  if (Value && !Active() && !Series() && FChart && !(ComponentState() & csLoading)) FillSeriesFromSource();
  // Reached only if the fill above did not raise, so a failed fill does not go on to the base.
  TJovSeriesSourceFile::SetActive(Value);
}

void TJovXMLSource::CloseSource() {
  ReleaseDocument();
  TJovSeriesSourceFile::CloseSource();
}

void TJovXMLSource::ReleaseDocument() {
  FDocument.reset();
  FBytes.clear();
}

void TJovXMLSource::LoadFromStream(TStream* Stream) {
  const Int64 left = Stream->Size() - Stream->Position();
  FBytes.resize(qsizetype(std::max<Int64>(left, 0)));
  // The buffer is sized for the rest of the stream, then cut to what was read: 100 bytes at
  // position 20 ask for 80, and a read of 70 leaves 70.
  FBytes.resize(qsizetype(Stream->Read(FBytes.data(), FBytes.size())));
}

void TJovXMLSource::LoadDocument() {
  // The old document goes first, so a load that raises leaves none behind. Lines in FXML take
  // precedence over the file name.
  ReleaseDocument();
  if (FXML->Count() > 0) {
    const QString text = FXML->Text();
    CheckShape(reinterpret_cast<const char16_t*>(text.constData()), size_t(text.size()));
    QXmlStreamReader reader(text);
    FDocument = ParseDocument(reader);
    return;
  }
  if (FileName().isEmpty()) {
    // An empty document rather than a null pointer, as ListSeriesTitles dereferences FDocument
    // unchecked.
    FDocument = std::make_unique<TJovXMLDocument>();
    return;
  }
  // FBytes was emptied above, so what gets parsed is what LoadFromStream stores during this call.
  LoadFileName();
  // The nodes keep their own strings, so the raw bytes are dropped after parsing, and after an
  // error too.
  auto drop = qScopeGuard([this] { FBytes.clear(); });
  CheckShape(FBytes);
  QXmlStreamReader reader(FBytes);
  FDocument = ParseDocument(reader);
}

void TJovXMLSource::ListSeriesTitles(TStrings* Strings) {
  // Loaded before Strings is touched: a document that cannot be read leaves the caller's list as
  // it was.
  LoadDocument();
  auto release = qScopeGuard([this] { ReleaseDocument(); });
  Strings->BeginUpdate();
  auto end = qScopeGuard([Strings] { Strings->EndUpdate(); });
  Strings->Clear();
  for (int e : FDocument->ElementsByName(QStringLiteral("series"))) {
    const TJovXMLNode& n = FDocument->Nodes[size_t(e)];
    if (n.Attributes.hasAttribute(QStringLiteral("title")))
      Strings->Add(n.Attributes.value(QStringLiteral("title")).toString());
  }
}

void TJovXMLSource::FillSeriesFromSource() {
  TChartSeries* target = Series();
  if (!target && !FChart) return;
  if (FileName().isEmpty() && FXML->Count() == 0) return;
  // The document stays held after the fill, until CloseSource or another load releases it.
  LoadDocument();
  const TJovXMLDocument& doc = *FDocument;
  const std::vector<int> all = doc.ElementsByName(QStringLiteral("series"));
  std::vector<int> chosen;
  if (!FSeriesNode.isEmpty()) {
    for (int e : all) {
      const TJovXMLNode& n = doc.Nodes[size_t(e)];
      bool present;
      const QStringView title = Attr(n, QStringLiteral("title"), present);
      if (present && title.compare(FSeriesNode, Qt::CaseInsensitive) == 0) {
        chosen.push_back(e);
        // Of several series with the same title the first is taken, so a chart filled with
        // SeriesNode set gets just one series.
        break;
      }
    }
    if (chosen.empty()) XMLError(QStringLiteral("Series ") + FSeriesNode + QStringLiteral(" not found"));
  } else {
    if (all.empty()) XMLError(QStringLiteral("Empty <series> node."));
    // Without a SeriesNode a given series takes the first element, while a chart takes the whole
    // list.
    chosen = target ? std::vector<int>{all.front()} : all;
  }

  if (target) {
    TPointsRead read;
    read.Read(doc, chosen.front(), target);
    read.Fill(target);
    return;
  }

  // Every new series is built and its points read before the chart's series go.
  TComponent* owner = Owner() ? Owner() : FChart;
  // Holds the new series until they go to the chart, so an exception part way frees those already
  // built.
  std::vector<std::unique_ptr<TChartSeries>> made;
  std::vector<TPointsRead> reads(chosen.size());
  for (size_t i = 0; i < chosen.size(); ++i) {
    const TJovXMLNode& n = doc.Nodes[size_t(chosen[i])];
    bool present;
    const QString type = Attr(n, QStringLiteral("type"), present).toString();
    // Gives null when the class has no invokable constructor taking a TComponent pointer; the cast
    // below then fails as it does for an object that is not a series.
    QObject* object = SeriesClassOfType(type, present)->newInstance(Q_ARG(TComponent*, owner));
    auto* s = qobject_cast<TChartSeries*>(object);
    if (!s) {
      delete object;
      XMLError(QStringLiteral("Series ") + type + QStringLiteral(" not found"));
    }
    made.emplace_back(s);
    const QString title = Attr(n, QStringLiteral("title"), present).toString();
    if (present) s->SetTitle(title);
    const QString color = Attr(n, QStringLiteral("color"), present).toString();
    if (present) s->SetSeriesColor(ParseColor(color));
    // Read needs the finished series, since the attribute names come from its value lists.
    reads[i].Read(doc, chosen[i], s);
  }
  // The old series go only here, after the titles, colours and numbers of the new ones have been
  // read without error.
  FChart->FreeAllSeries(nullptr);
  for (size_t i = 0; i < made.size(); ++i) {
    TChartSeries* s = made[i].release();
    // Named one at a time after the old series are gone, so each name is chosen with the earlier
    // new series already named.
    s->SetName(UniqueSeriesName(owner));
    FChart->AddSeries(s);
    reads[i].Fill(s);
  }
}

void InitializeJovXML() { RegisterSourceClass(&TJovXMLSource::staticMetaObject); }

void FinalizeJovXML() { UnregisterSourceClass(&TJovXMLSource::staticMetaObject); }
