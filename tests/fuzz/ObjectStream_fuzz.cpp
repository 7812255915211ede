// libFuzzer target over the component stream reader and the object text parser.
// Input that starts with "TPF0" is a binary stream: it is read into components (with
// and without an error hook that skips faults) and converted to text and back; any
// other input is object text: it is converted to binary, read, and converted back.
// What the converters write must convert back to the same bytes; a mismatch aborts.
#include <QByteArray>
#include <cstdio>
#include <cstdlib>

#include "Classes.h"
#include "Graphics.h"

namespace {

// Collection item with one string and one int property. It keeps no other state, so whatever the
// converters and the reader do with an item shows in these two values.
class TFuzzItem : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(int Value READ Value WRITE SetValue)
 public:
  // Q_INVOKABLE puts the constructor in the meta object. FItems is given only
  // TFuzzItem::staticMetaObject, so that is the way to create an item while reading.
  Q_INVOKABLE explicit TFuzzItem(TCollection* Collection) : TCollectionItem(Collection) {}
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& V) { FCaption = V; }
  int Value() const { return FValue; }
  void SetValue(int V) { FValue = V; }

 private:
  QString FCaption;
  int FValue = 0;
};

// Nested persistent object with a colour and a set property. The node holds it by value and
// publishes it without a WRITE function, so a reader has to fill the existing object and cannot
// replace it.
class TFuzzSub : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_PROPERTY(GraphicsEnums::TFontStyles Style READ Style WRITE SetStyle)
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor V) { FColor = V; }
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles V) { FStyle = V; }

 private:
  TColor FColor = clBlack;
  TFontStyles FStyle;
};

// Component with one property of each kind under test: integers of two widths, bool, enum, float,
// date, string, nested object, collection, string list and a reference to another node. The tree
// links FKids and FParentNode are kept apart from ownership.
class TFuzzNode : public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Count READ Count WRITE SetCount)
  Q_PROPERTY(qint64 Big READ Big WRITE SetBig)
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_PROPERTY(GraphicsEnums::TPenStyle Style READ Style WRITE SetStyle)
  Q_PROPERTY(double Ratio READ Ratio WRITE SetRatio)
  Q_PROPERTY(TDateTime When READ When WRITE SetWhen)
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(TFuzzSub* Sub READ Sub)
  Q_PROPERTY(TOwnedCollection* Items READ Items)
  Q_PROPERTY(TStringList* Lines READ Lines)
  Q_PROPERTY(TFuzzNode* Buddy READ Buddy WRITE SetBuddy)

 public:
  Q_INVOKABLE explicit TFuzzNode(TComponent* AOwner)
      : TComponent(AOwner), FItems(this, &TFuzzItem::staticMetaObject) {}
  ~TFuzzNode() override {
    // Nodes can die in either order. A parent that goes first clears the back pointers, so a kid
    // destroyed later does not reach into a dead FKids; a kid that goes first takes itself off its
    // parent's list.
    for (TFuzzNode* k : std::as_const(FKids)) k->FParentNode = nullptr;
    if (FParentNode) FParentNode->FKids.removeAll(this);
  }
  int Count() const { return FCount; }
  void SetCount(int V) { FCount = V; }
  qint64 Big() const { return FBig; }
  void SetBig(qint64 V) { FBig = V; }
  bool Active() const { return FActive; }
  void SetActive(bool V) { FActive = V; }
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle V) { FStyle = V; }
  double Ratio() const { return FRatio; }
  void SetRatio(double V) { FRatio = V; }
  TDateTime When() const { return FWhen; }
  void SetWhen(TDateTime V) { FWhen = V; }
  QString Text() const { return FText; }
  void SetText(const QString& V) { FText = V; }
  TFuzzSub* Sub() { return &FSub; }
  TOwnedCollection* Items() { return &FItems; }
  TStringList* Lines() { return &FLines; }
  TFuzzNode* Buddy() const { return FBuddy; }
  void SetBuddy(TFuzzNode* V) { FBuddy = V; }

  // Hands out the kids in the order they were attached. Root is ignored, so a kid is passed on
  // whoever owns it.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
    Q_UNUSED(Root)
    for (TFuzzNode* k : std::as_const(FKids)) Proc(k);
  }
  bool HasParent() const override { return true; }

 protected:
  void SetParentComponent(TComponent* Value) override {
    // A null parent or one of another class fails the cast and is ignored. Otherwise both sides of
    // the link are set together, which the destructor relies on.
    if (auto* p = qobject_cast<TFuzzNode*>(Value)) {
      FParentNode = p;
      p->FKids << this;
    }
  }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    // FBuddy is a plain pointer without ownership, so it must be dropped when its target is
    // removed.
    if (Operation == opRemove && AComponent == FBuddy) FBuddy = nullptr;
  }
  void DefineProperties(TFiler* Filer) override {
    // The write flag is false while FData is empty, so a node without data writes no "Data" entry.
    Filer->DefineBinaryProperty(
        "Data",
        [this](TStream* S) {
          // ReadBuffer fills memory that already exists, so the array gets its full length first.
          FData = QByteArray(int(S->Size()), '\0');
          S->ReadBuffer(FData.data(), FData.size());
        },
        [this](TStream* S) { S->WriteBuffer(FData.constData(), FData.size()); }, !FData.isEmpty());
    // Read-only property: there is no writer, and the values are added to FCount. A list of 3 and
    // 4 read after Count = 5 leaves 12, which is then written as Count alone.
    Filer->DefineProperty(
        "Pair",
        [this](TReader* R) {
          R->ReadListBegin();
          while (!R->EndOfList()) FCount += R->ReadInteger();
          R->ReadListEnd();
        },
        nullptr, false);
  }

 private:
  int FCount = 0;
  qint64 FBig = 0;
  bool FActive = true;
  TPenStyle FStyle = psSolid;
  double FRatio = 0;
  TDateTime FWhen;
  QString FText;
  TFuzzSub FSub;
  TOwnedCollection FItems;
  TStringList FLines;
  TFuzzNode* FBuddy = nullptr;
  QByteArray FData;
  QList<TFuzzNode*> FKids;
  TFuzzNode* FParentNode = nullptr;
};

QByteArray Run(void (*Convert)(TStream*, TStream*), const QByteArray& In) {
  TMemoryStream in, out;
  in.WriteBuffer(In.constData(), In.size());
  // Writing leaves the position at the end, so without the rewind the converter would see no
  // input.
  in.SetPosition(0);
  Convert(&in, &out);
  return QByteArray(static_cast<const char*>(out.Memory()), int(out.Size()));
}

void Check(bool Ok, const char* What) {
  if (Ok) return;
  std::fprintf(stderr, "round trip broken: %s\n", What);
  std::abort();
}

void ReadInto(const QByteArray& Binary, bool SkipFaults) {
  TMemoryStream in;
  in.WriteBuffer(Binary.constData(), Binary.size());
  in.SetPosition(0);
  // Declared outside the try block, so a root that was only partly read is still destroyed
  // normally after the reader is gone.
  TFuzzNode root(nullptr);
  try {
    TReader r(&in);
    if (SkipFaults) r.OnError = [](TReader*, const QString&, bool& Handled) { Handled = true; };
    r.ReadRootComponent(&root);
    // what was read must write and read again
    TMemoryStream again;
    again.WriteComponent(&root);
    again.SetPosition(0);
    TFuzzNode copy(nullptr);
    again.ReadComponent(&copy);
  } catch (const Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  // libFuzzer calls this function many times in one process; the static initializer registers the
  // class just once.
  static const bool registered = [] {
    RegisterClasses({&TFuzzNode::staticMetaObject});
    return true;
  }();
  (void)registered;
  const QByteArray input(reinterpret_cast<const char*>(Data), qsizetype(Size));
  if (input.startsWith("TPF0")) {
    ReadInto(input, false);
    ReadInto(input, true);
    QByteArray text;
    try {
      text = Run(ObjectBinaryToText, input);
    } catch (const Exception&) {
      return 0;
    }
    QByteArray binary, text2;
    try {
      // The text now comes from the converter itself, so an exception in this block is a failure
      // and no longer bad input.
      binary = Run(ObjectTextToBinary, text);
      text2 = Run(ObjectBinaryToText, binary);
    } catch (const Exception&) {
      Check(false, "text from a binary stream does not parse");
    }
    // Two outputs of ObjectBinaryToText are compared, not the input bytes, so the input's own
    // encoding choices do not matter.
    Check(text2 == text, "binary -> text -> binary -> text");
    return 0;
  }
  QByteArray binary;
  try {
    binary = Run(ObjectTextToBinary, input);
  } catch (const Exception&) {
    return 0;
  }
  ReadInto(binary, true);
  QByteArray binary2;
  try {
    binary2 = Run(ObjectTextToBinary, Run(ObjectBinaryToText, binary));
  } catch (const Exception&) {
    Check(false, "binary from text does not convert back");
  }
  // The input text is not compared either, as its spacing may differ; the first binary made from
  // it is the reference.
  Check(binary2 == binary, "text -> binary -> text -> binary");
  return 0;
}

#include "ObjectStream_fuzz.moc"
