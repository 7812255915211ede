// Component streaming: a small tree of components with properties of every kind is
// written, read back and compared property by property; binary and text forms are
// converted both ways byte for byte; damaged and hostile streams fail cleanly.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <cmath>
#include <limits>

#include "Classes.h"
#include "Classes_Filer.h"
#include "Graphics.h"
#include "TestUtil.h"

namespace StreamTest {

// Streamed as part of its owner under a dotted name such as Sub.Color, having no component name of
// its own. The default class infos say which values the writer may leave out.
class TSubObject : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clRed")
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_CLASSINFO("default:Width", "1")
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor V) { FColor = V; }
  int Width() const { return FWidth; }
  void SetWidth(int V) { FWidth = V; }

 private:
  // Both initial values must agree with the default class infos above. If they drifted apart, a
  // value equal to the declared default would be left out of the stream and come back as the
  // different initial value.
  TColor FColor = clRed;
  int FWidth = 1;
};

// The two setters differ on purpose: a new Value sends a notice to the collection, a new Caption
// does not. The collection test uses SetValue for its single-item notices.
class TItem : public TCollectionItem {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_CLASSINFO("default:Value", "0")
 public:
  // Q_INVOKABLE lets the collection build items from the static meta object that TItems passes on,
  // without knowing this class at compile time.
  Q_INVOKABLE explicit TItem(TCollection* Collection) : TCollectionItem(Collection) {}
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& V) { FCaption = V; }
  int Value() const { return FValue; }
  void SetValue(int V) {
    FValue = V;
    // False means that this one item changed, not the collection as a whole, so Update receives
    // the item. The test expects exactly the list {a} after one call.
    Changed(false);
  }
  // Copies the fields directly rather than through SetValue, so an assignment sends no notice from
  // here. A source of another class, or null, goes to the base, which decides what to do with it.
  void Assign(TPersistent* Source) override {
    auto* s = qobject_cast<TItem*>(Source);
    if (!s) return TCollectionItem::Assign(Source);
    FCaption = s->FCaption;
    FValue = s->FValue;
  }

 private:
  QString FCaption;
  int FValue = 0;
};

// Records the notices a collection sends.
class TItems : public TOwnedCollection {
  Q_OBJECT
 public:
  TItems(TPersistent* AOwner) : TOwnedCollection(AOwner, &TItem::staticMetaObject) {}
  QList<TCollectionItem*> Updates;

 protected:
  // A null Item stands for a change of the whole collection, as after EndUpdate. The pointers are
  // stored as they come and can outlive their items, so tests compare them but do not follow them.
  void Update(TCollectionItem* Item) override { Updates << Item; }
};

// The main subject of the streaming tests. Two relations must be kept apart: the Owner given to
// the constructor decides lifetime, while FKids and FParentNode form the tree that is written.
// Tests make the root own the whole tree, even the grandchildren.
class TNode : public TComponent {
  Q_OBJECT
 public:
  enum TShape { shCircle, shSquare, shTriangle };
  // Makes the names of the constants known to the meta object, which is what lets a stream hold
  // shTriangle as a word instead of a number.
  Q_ENUM(TShape)
  enum TOption { opA = 1, opB = 2, opC = 4 };
  Q_DECLARE_FLAGS(TOptions, TOption)
  Q_FLAG(TOptions)

 private:
  Q_PROPERTY(int Count READ Count WRITE SetCount)
  Q_CLASSINFO("default:Count", "0")
  Q_PROPERTY(qint64 Big READ Big WRITE SetBig)
  Q_CLASSINFO("default:Big", "0")
  Q_PROPERTY(bool Active READ Active WRITE SetActive)
  Q_CLASSINFO("default:Active", "true")
  Q_PROPERTY(TShape Shape READ Shape WRITE SetShape)
  Q_CLASSINFO("default:Shape", "shCircle")
  Q_PROPERTY(TOptions Options READ Options WRITE SetOptions)
  Q_CLASSINFO("default:Options", "")
  Q_PROPERTY(double Ratio READ Ratio WRITE SetRatio)
  Q_PROPERTY(TDateTime When READ When WRITE SetWhen)
  Q_PROPERTY(TColor Color READ Color WRITE SetColor)
  Q_CLASSINFO("default:Color", "clWhite")
  Q_PROPERTY(QString Text READ Text WRITE SetText)
  Q_PROPERTY(TSubObject* Sub READ Sub)
  Q_PROPERTY(TItems* Items READ Items)
  Q_PROPERTY(TStringList* Lines READ Lines)
  Q_PROPERTY(TNode* Buddy READ Buddy WRITE SetBuddy)
  Q_PROPERTY(GraphicsEnums::TFontStyles FontStyle READ FontStyle WRITE SetFontStyle)
  Q_CLASSINFO("default:FontStyle", "")

 public:
  // Invokable, so that a reader can create a node from its registered class. FItems gets this node
  // as its owner while the node is still being built, so its constructor may keep the pointer but
  // must not use the node's later fields.
  Q_INVOKABLE explicit TNode(TComponent* AOwner) : TComponent(AOwner), FItems(this) {}
  // Cuts the links in both directions, since neither FKids nor FParentNode owns anything. Siblings
  // are freed by their owner in an order that need not follow the tree, and without this a later
  // destructor would reach through a pointer to a dead node.
  ~TNode() override {
    for (TNode* k : std::as_const(FKids)) k->FParentNode = nullptr;
    if (FParentNode) FParentNode->FKids.removeAll(this);
  }

  int Count() const { return FCount; }
  void SetCount(int V) { FCount = V; }
  qint64 Big() const { return FBig; }
  void SetBig(qint64 V) { FBig = V; }
  bool Active() const { return FActive; }
  void SetActive(bool V) { FActive = V; }
  TShape Shape() const { return FShape; }
  void SetShape(TShape V) { FShape = V; }
  TOptions Options() const { return FOptions; }
  void SetOptions(TOptions V) { FOptions = V; }
  double Ratio() const { return FRatio; }
  void SetRatio(double V) { FRatio = V; }
  TDateTime When() const { return FWhen; }
  void SetWhen(TDateTime V) { FWhen = V; }
  TColor Color() const { return FColor; }
  void SetColor(TColor V) { FColor = V; }
  QString Text() const { return FText; }
  void SetText(const QString& V) {
    // A trigger for one test: reading Text = 'boom' makes the setter throw in the middle of a
    // read, and the reader must turn that into an EReadError that names the property.
    if (V == QLatin1String("boom")) throw EInvalidOperation(QStringLiteral("no boom"));
    FText = V;
  }
  // Sub, Items and Lines have no setter and give out members of the node. A reader has to fill the
  // existing object in place instead of replacing it.
  TSubObject* Sub() { return &FSub; }
  TItems* Items() { return &FItems; }
  TStringList* Lines() { return &FLines; }
  TNode* Buddy() const { return FBuddy; }
  void SetBuddy(TNode* V) { FBuddy = V; }
  TFontStyles FontStyle() const { return FFontStyle; }
  void SetFontStyle(TFontStyles V) { FFontStyle = V; }

  // Not a published property, so ExpectSame cannot see it; it reaches the stream through
  // DefineProperties and is compared by ExpectSameTree.
  QByteArray Data;  // the binary "Data" property
  int LoadedCalls = 0;
  // Records whether csLoading was still set when Loaded was called.
  bool LoadingWhileRead = false;
  QList<TNode*> FKids;
  TNode* FParentNode = nullptr;

  // Reports the tree children, not the owned components. A node that is owned but was not passed
  // to AddKid is therefore missing from the stream, which DefaultsAreNotWritten relies on for its
  // node "Other".
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
    Q_UNUSED(Root)
    for (TNode* k : std::as_const(FKids)) Proc(k);
  }
  TComponent* GetParentComponent() const override { return FParentNode; }
  // An owner is enough: a node created with an owner but not yet linked by AddKid already answers
  // true.
  bool HasParent() const override { return FParentNode != nullptr || Owner() != nullptr; }
  // Sets both ends of the link together and leaves ownership alone. K must not have a parent yet,
  // because an earlier link is not undone here.
  void AddKid(TNode* K) {
    K->FParentNode = this;
    FKids << K;
  }

 protected:
  void SetParentComponent(TComponent* Value) override {
    // Children are appended in the order in which they are attached, so FKids keeps the order of
    // the stream. A parent that is no TNode, or null, leaves the node unlinked.
    if (auto* p = qobject_cast<TNode*>(Value)) p->AddKid(this);
  }
  // Adds two entries that the meta object knows nothing about. Data has both a read and a write
  // procedure and is stored when it is not empty; OldCount has only a read procedure.
  void DefineProperties(TFiler* Filer) override {
    Filer->DefineBinaryProperty(
        "Data",
        [this](TStream* S) {
          // The stream handed in holds just the value, so its size is the length of the data. The
          // array must have its full size before ReadBuffer writes into its memory.
          Data = QByteArray(int(S->Size()), '\0');
          S->ReadBuffer(Data.data(), Data.size());
        },
        [this](TStream* S) { S->WriteBuffer(Data.constData(), Data.size()); }, !Data.isEmpty());
    // an old name of Count: read, never written
    Filer->DefineProperty(
        "OldCount", [this](TReader* R) { FCount = R->ReadInteger(); }, nullptr, false);
  }
  void Loaded() override {
    // Sampled before the base call, because the loading state is expected to be gone once loading
    // has finished; afterwards the flag would tell nothing.
    LoadingWhileRead = ComponentState().testFlag(csLoading);
    ++LoadedCalls;
    TComponent::Loaded();
  }

 private:
  int FCount = 0;
  qint64 FBig = 0;
  // True, in step with the declared default, so a node left alone writes no Active line and false
  // is the value that must be stored.
  bool FActive = true;
  TShape FShape = shCircle;
  TOptions FOptions;
  // Ratio, When and Text declare no default class info. They are still left out while they are
  // zero or empty, as the text of a plain node shows.
  double FRatio = 0;
  TDateTime FWhen;
  TColor FColor = clWhite;
  QString FText;
  TSubObject FSub;
  TItems FItems;
  TStringList FLines;
  // A plain pointer without ownership. It is not reset when the other node dies, so it may be
  // followed only while both nodes live.
  TNode* FBuddy = nullptr;
  TFontStyles FFontStyle;
};

// Declares a property of its base again, as chart pens and fonts do.
class TNodeAgain : public TNode {
  Q_OBJECT
  Q_PROPERTY(int Count READ Count WRITE SetCount)
  Q_CLASSINFO("default:Count", "0")
 public:
  // Count now stands in the meta object twice, once from TNode and once from here. A writer that
  // simply walked the properties would store it two times.
  Q_INVOKABLE explicit TNodeAgain(TComponent* AOwner) : TNode(AOwner) {}
};

// One integral property of each width and signedness.
class TRanges : public TComponent {
  Q_OBJECT
  Q_PROPERTY(uchar U8 MEMBER U8)
  Q_PROPERTY(short S16 MEMBER S16)
  Q_PROPERTY(ushort U16 MEMBER U16)
  Q_PROPERTY(int S32 MEMBER S32)
  Q_PROPERTY(uint U32 MEMBER U32)
  Q_PROPERTY(qint64 S64 MEMBER S64)
 public:
  Q_INVOKABLE explicit TRanges(TComponent* AOwner) : TComponent(AOwner) {}
  // MEMBER properties are read and written directly by the generated code, without accessors. No
  // default is declared, and IntegersAtTheEndsOfTheirTypes expects even a zero to be written, as
  // in U8 = 0.
  uchar U8 = 0;
  short S16 = 0;
  ushort U16 = 0;
  int S32 = 0;
  uint U32 = 0;
  qint64 S64 = 0;
};

// A chain of components, each the one child of the one before.
class TLink : public TComponent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TLink(TComponent* AOwner) : TComponent(AOwner) {}
  // Does not own the next link; the component passed to the constructor does. A chain read from a
  // stream is freed through its root.
  TLink* Next = nullptr;
  // Reports at most one child, so the nesting depth of the stream equals the number of links in
  // the chain.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
    Q_UNUSED(Root)
    if (Next) Proc(Next);
  }
  bool HasParent() const override { return Owner() != nullptr; }

 protected:
  void SetParentComponent(TComponent* Value) override {
    // Replaces whatever Next held, so a parent with two children in the stream would keep just the
    // last one. The tests build pure chains.
    if (auto* p = qobject_cast<TLink*>(Value)) p->Next = this;
  }
};

}  // namespace StreamTest

// Must stand outside the class. Without these operators opA | opC would be a plain int, which
// SetOptions does not accept.
Q_DECLARE_OPERATORS_FOR_FLAGS(StreamTest::TNode::TOptions)

using namespace StreamTest;

// Byte strings print as text in failure messages.
void PrintTo(const QByteArray& B, std::ostream* Os) { *Os << '"' << B.toStdString() << '"'; }

namespace {

// Registers TNode by constructing a static local, so a function does it on its first call only.
// Several functions have their own static, so RegisterClass gets the same class more than once in
// a run. Reading needs it to find the class of a child by name.
struct Registered {
  Registered() { RegisterClass(&TNode::staticMetaObject); }
};

// Root "Root" with every kind of value, two children that refer to each other (the
// first to the second: a forward reference), and a grandchild.
std::unique_ptr<TNode> MakeTree() {
  static Registered once;
  auto root = std::make_unique<TNode>(nullptr);
  root->SetName("Root");
  // Too small for 16 bits, so the value takes the 32-bit kind; the next one, 2 to the power 40,
  // needs 64 bits. The cast to Int64 must come before the shift, since shifting a 32-bit int by 40
  // is undefined.
  root->SetCount(-70000);
  root->SetBig(Int64(1) << 40);
  root->SetActive(false);
  root->SetShape(TNode::shTriangle);
  root->SetOptions(TNode::opA | TNode::opC);
  // 0.1 has no exact binary form, so a conversion that loses even the last bit shows up in the
  // comparison.
  root->SetRatio(0.1);
  root->SetWhen(TDateTime(45291.75));
  root->SetColor(clNavy);
  root->SetFontStyle(fsBold | fsStrikeOut);
  // 304 characters, more than the 255 that fit the short string kind, and an apostrophe that the
  // text form has to double.
  root->SetText(QString(300, 'x') + QStringLiteral("it's"));
  root->Sub()->SetColor(TColor(0x123456));
  root->Sub()->SetWidth(3);
  // The first item sets just its caption and the second just its value, so each leaves the other
  // property at its initial state.
  static_cast<TItem*>(root->Items()->Add())->SetCaption("first");
  static_cast<TItem*>(root->Items()->Add())->SetValue(42);
  root->Lines()->Add("line 1");
  // An empty line in the middle of a value list must survive as a line of its own.
  root->Lines()->Add(QString());
  // The length 7 is given because the first byte is zero: without it the array would end there and
  // be empty. Three bytes and the four letters of "tail" make 7.
  root->Data = QByteArray("\x00\x01\xFEtail", 7);
  // The constructor makes the root the owner, and AddKid below links the node into the tree. Both
  // are needed: without AddKid the node would not be written.
  auto* a = new TNode(root.get());
  a->SetName("A");
  // The last two characters are outside the ANSI page, so this text cannot be stored in the
  // one-byte string kinds.
  a->SetText(QStringLiteral("Grüße \u4E2D\u6587"));
  a->SetRatio(-1e300);
  root->AddKid(a);
  auto* b = new TNode(root.get());
  b->SetName("B");
  b->SetCount(7);
  b->SetColor(TColor(0x00ABCDEF));
  root->AddKid(b);
  a->SetBuddy(b);
  b->SetBuddy(root.get());
  // Owned by the root although its parent is B. That matches what reading produces, where the root
  // owns all three descendants.
  auto* c = new TNode(root.get());
  c->SetName("C");
  c->SetText("grandchild");
  b->AddKid(c);
  return root;
}

// Takes the content from the start, whatever the position is, and copies it, so the result
// outlives the stream.
QByteArray Bytes(TMemoryStream& S) { return QByteArray(static_cast<const char*>(S.Memory()), int(S.Size())); }

QByteArray WriteBinary(TComponent* C) {
  TMemoryStream s;
  s.WriteComponent(C);
  return Bytes(s);
}

QByteArray ToText(const QByteArray& Binary) {
  TMemoryStream in, out;
  in.WriteBuffer(Binary.constData(), Binary.size());
  // Writing leaves the position at the end; without the reset the converter would find an empty
  // stream.
  in.SetPosition(0);
  ObjectBinaryToText(&in, &out);
  return Bytes(out);
}

QByteArray ToBinary(const QByteArray& Text) {
  TMemoryStream in, out;
  in.WriteBuffer(Text.constData(), Text.size());
  in.SetPosition(0);
  ObjectTextToBinary(&in, &out);
  return Bytes(out);
}

// Reads Binary into Root (nullptr: created); the reader is set up by Setup.
TComponent* ReadBinary(const QByteArray& Binary, TComponent* Root,
                       const std::function<void(TReader&)>& Setup = nullptr) {
  TMemoryStream in;
  in.WriteBuffer(Binary.constData(), Binary.size());
  in.SetPosition(0);
  // Declared after the stream it reads from, so it is destroyed first.
  TReader r(&in);
  // Hooks must be in place before reading starts. The default nullptr makes an empty function,
  // which tests as false.
  if (Setup) Setup(r);
  // With a null Root the result is a new object that belongs to the caller, hence the unique_ptr
  // or delete at the call sites. With a given Root the caller owns it already.
  return r.ReadRootComponent(Root);
}

// The message of the EReadError that reading Binary into a new node raises without an
// error hook; empty when it raises none.
QString FaultWithoutHook(const QByteArray& Binary) {
  // Only EReadError is caught; another exception escapes and fails the test that called this.
  try {
    TNode n(nullptr);
    ReadBinary(Binary, &n);
  } catch (const EReadError& E) {
    return E.Message();
  }
  return QString();
}

// Reads Binary into Root with an error hook that skips every fault; the faults' messages.
QStringList ReadSkippingFaults(const QByteArray& Binary, TComponent* Root) {
  QStringList messages;
  ReadBinary(Binary, Root, [&](TReader& R) {
    R.OnError = [&](TReader*, const QString& M, bool& H) {
      messages << M;
      // Marks the fault as handled, so reading goes on after it. The list therefore holds the
      // faults in the order in which the stream brings them up.
      H = true;
    };
  });
  return messages;
}

// Published properties of A and B, sub-objects, collections and lines compared;
// references compared by name.
void ExpectSame(QObject* A, QObject* B, const QString& Path) {
  // ASSERT leaves just this call. In a recursive comparison the caller goes on with its next
  // property, so one mismatch can be followed by further messages.
  ASSERT_EQ(A->metaObject(), B->metaObject()) << Path;
  const QMetaObject* mo = A->metaObject();
  // Starts after the properties of QObject itself; those of the classes in between are included.
  for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
    const QMetaProperty p = mo->property(i);
    const QString path = Path + '.' + p.name();
    const QVariant va = p.read(A), vb = p.read(B);
    if (p.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
      QObject *oa = va.value<QObject*>(), *ob = vb.value<QObject*>();
      // Both must be null or both set. After this check a non-null oa also allows ob to be used.
      ASSERT_EQ(oa == nullptr, ob == nullptr) << path;
      if (!oa) continue;
      // Components come first and are compared by name, not by content. B refers back to the root,
      // so going into references would recurse without end.
      if (auto* ca = qobject_cast<TComponent*>(oa)) {
        EXPECT_EQ(ca->Name(), static_cast<TComponent*>(ob)->Name()) << path;
      } else if (auto* la = qobject_cast<TCollection*>(oa)) {
        auto* lb = static_cast<TCollection*>(ob);
        ASSERT_EQ(la->Count(), lb->Count()) << path;
        // The equal counts asserted just before keep the index valid in both collections.
        for (int k = 0; k < la->Count(); ++k)
          ExpectSame(la->Items(k), lb->Items(k), path + QString("[%1]").arg(k));
      } else if (auto* sa = qobject_cast<TStrings*>(oa)) {
        EXPECT_EQ(sa->Text(), static_cast<TStrings*>(ob)->Text()) << path;
      } else {
        // What is left is a plain sub-object such as Sub, which belongs to its node and so is
        // compared by its own properties.
        ExpectSame(oa, ob, path);
      }
    } else if (p.metaType() == QMetaType::fromType<double>() && std::isnan(va.toDouble())) {
      EXPECT_TRUE(std::isnan(vb.toDouble())) << path;
    } else {
      EXPECT_TRUE(va == vb) << path << ": " << va.toString() << " vs " << vb.toString();
    }
  }
}

void ExpectSameTree(TNode* A, TNode* B) {
  ExpectSame(A, B, A->Name());
  EXPECT_EQ(A->Name(), B->Name());
  EXPECT_EQ(A->Data, B->Data) << A->Name();
  // Asserted rather than expected, because the loop below indexes both lists by the size of the
  // first.
  ASSERT_EQ(A->FKids.size(), B->FKids.size()) << A->Name();
  for (int i = 0; i < A->FKids.size(); ++i) ExpectSameTree(A->FKids[i], B->FKids[i]);
}

}  // namespace

// ---- Round trips ------------------------------------------------------------------

TEST(Streaming, TreeReadsBackIntoEqualObjects) {
  auto src = MakeTree();
  const QByteArray bin = WriteBinary(src.get());
  ASSERT_TRUE(bin.startsWith("TPF0"));

  // With no root given, the class name in the stream decides what is created, which works only
  // because MakeTree has registered TNode.
  std::unique_ptr<TComponent> made(ReadBinary(bin, nullptr));  // the root created from its class
  auto* copy = qobject_cast<TNode*>(made.get());
  ASSERT_NE(copy, nullptr);
  ExpectSameTree(src.get(), copy);
  // the forward reference of A to B and B's reference to the root were fixed up
  EXPECT_EQ(copy->FKids[0]->Buddy(), copy->FKids[1]);
  // B's reference points at the copy of the root, not at the source tree.
  EXPECT_EQ(copy->FKids[1]->Buddy(), copy);
  EXPECT_EQ(copy->ComponentCount(), 3);  // every child is owned by the root
  for (TNode* n : {copy, copy->FKids[0], copy->FKids[1], copy->FKids[1]->FKids[0]}) {
    EXPECT_EQ(n->LoadedCalls, 1) << n->Name();
    EXPECT_TRUE(n->LoadingWhileRead) << n->Name();
    EXPECT_FALSE(n->ComponentState() & (csLoading | csReading)) << n->Name();
  }

  TNode existing(nullptr);  // into an existing root: what the stream does not hold stays
  existing.SetName("Keep");
  // The stream carries the name Root, and the comparisons below expect it to replace Keep; the
  // bytes written afterwards could not match otherwise.
  ReadBinary(bin, &existing);
  ExpectSameTree(src.get(), &existing);
  EXPECT_EQ(WriteBinary(&existing), bin);
}

TEST(Streaming, BinaryAndTextRoundTripByteForByte) {
  auto src = MakeTree();
  const QByteArray bin = WriteBinary(src.get());
  const QByteArray text = ToText(bin);
  EXPECT_TRUE(text.startsWith("object Root: TNode\r\n")) << text.toStdString();
  EXPECT_EQ(ToBinary(text), bin);
  // Starting from the text as well shows that neither direction adds or loses anything, be it a
  // line break or a digit.
  EXPECT_EQ(ToText(ToBinary(text)), text);
}

TEST(Streaming, TextLayout) {
  static Registered once;
  TNode root(nullptr);
  root.SetName("Chart1");
  root.SetCount(5);
  // Flags appear as a list of names in brackets, and a whole date such as 2 still gets a decimal
  // place and the letter d.
  root.SetOptions(TNode::opA | TNode::opB);
  root.SetRatio(1.5);
  root.SetWhen(TDateTime(2));
  root.SetText(QStringLiteral("a'b\r\n\u00E9"));
  root.Sub()->SetColor(clBlue);
  static_cast<TItem*>(root.Items()->Add())->SetCaption("x");
  // An item without stored properties still appears, as an empty item and end pair; otherwise the
  // count would change on reading.
  root.Items()->Add();
  root.Lines()->Add("L");
  // 40 bytes do not fit one line: 32 go on the first as 64 hex digits, the other 8 on the second.
  root.Data = QByteArray(40, '\xAB');
  auto* kid = new TNode(&root);
  kid->SetName("Kid");
  // Long enough to be broken into two quoted pieces joined by a plus sign, which then start on a
  // line of their own.
  kid->SetText(QString(70, 'y'));
  root.AddKid(kid);
  const QByteArray expected =
      "object Chart1: TNode\r\n"
      "  Count = 5\r\n"
      "  Options = [opA, opB]\r\n"
      "  Ratio = 1.5\r\n"
      "  When = 2.0d\r\n"
      "  Text = 'a''b'#13#10#233\r\n"
      "  Sub.Color = clBlue\r\n"
      "  Items = <\r\n"
      "    item\r\n"
      "      Caption = 'x'\r\n"
      "    end\r\n"
      "    item\r\n"
      "    end>\r\n"
      "  Lines.Strings = (\r\n"
      "    'L')\r\n"
      "  Data = {\r\n"
      "    ABABABABABABABABABABABABABABABABABABABABABABABABABABABABABABABAB\r\n"
      "    ABABABABABABABAB}\r\n"
      "  object Kid: TNode\r\n"
      "    Text =\r\n"
      "      'yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy' +\r\n"
      "      'yyyyyyy'\r\n"
      "    Items = <>\r\n"
      "  end\r\n"
      "end\r\n";
  const QByteArray bin = WriteBinary(&root);
  EXPECT_EQ(ToText(bin).toStdString(), expected.toStdString());
  // The literal text goes back to the same bytes, so the layout is checked as input too and not
  // just as output.
  EXPECT_EQ(ToBinary(expected), bin);
}

TEST(Streaming, ValuesOfEveryKindConvertBothWays) {
  // text the converter writes, for values the writer never produces itself
  const QByteArray text =
      "inherited Root: TNode [2]\r\n"
      "  A = (\r\n"
      "    1\r\n"
      "    -129\r\n"
      "    40000\r\n"
      "    -9223372036854775808\r\n"
      "    0.1\r\n"
      "    -0.0\r\n"
      "    1E+300\r\n"
      "    5E-324\r\n"
      "    INF\r\n"
      "    -INF\r\n"
      "    NAN\r\n"
      "    2.5s\r\n"
      "    NANs\r\n"
      "    -12.3456c\r\n"
      "    45000.25d\r\n"
      "    True\r\n"
      "    False\r\n"
      "    nil\r\n"
      "    Form1.Button1\r\n"
      "    []\r\n"
      "    ()\r\n"
      "    <>\r\n"
      "    {}\r\n"
      "    #20013#25991\r\n"
      "    (\r\n"
      "      <\r\n"
      "        item [3]\r\n"
      "          X = 1\r\n"
      "        end>))\r\n"
      "end\r\n";
  // The converter works without the class: property A does not exist in TNode, yet the value kinds
  // all pass through.
  const QByteArray bin = ToBinary(text);
  EXPECT_EQ(ToText(bin), text);
  EXPECT_EQ(ToBinary(ToText(bin)), bin);
  // The signature takes the first 4 bytes, so the object's prefix starts at offset 4.
  EXPECT_EQ(bin.mid(4, 2), QByteArray("\xF3\x02", 2));  // ffInherited | ffChildPos, position 2 as int8
}

TEST(Streaming, IntegersTakeTheSmallestKind) {
  struct Case {
    Int64 Value;
    TValueType Type;
    // Counts the kind byte too. 128 no longer fits a signed byte, so it takes 1 + 2 = 3 bytes;
    // -32769 is one below the 16-bit range and takes 1 + 4 = 5.
    int Size;
  } cases[] = {{0, vaInt8, 2},
               {-128, vaInt8, 2},
               {127, vaInt8, 2},
               {128, vaInt16, 3},
               {-32769, vaInt32, 5},
               {2147483647, vaInt32, 5},
               {2147483648LL, vaInt64, 9},
               {std::numeric_limits<Int64>::min(), vaInt64, 9}};
  for (const Case& c : cases) {
    TMemoryStream s;
    {
      // The inner block ends the writer's life before the stream is examined, so nothing it might
      // still hold back is missed.
      TWriter w(&s);
      w.WriteInteger(c.Value);
    }
    const QByteArray b = Bytes(s);
    ASSERT_EQ(b.size(), c.Size) << c.Value;
    EXPECT_EQ(Byte(b[0]), c.Type) << c.Value;
    s.SetPosition(0);
    TReader r(&s);
    EXPECT_EQ(r.ReadInt64(), c.Value);
  }
}

TEST(Streaming, ExtendedRealsConvertExactly) {
  using namespace FilerDetail;
  // Ten bytes, lowest first: a 64-bit mantissa whose leading one is stored, then 15 exponent bits
  // and the sign. For 1.0 the exponent equals the bias 16383, or 0x3FFF.
  unsigned char b[10];
  DoubleToExtended(1.0, b);
  EXPECT_EQ(QByteArray(reinterpret_cast<char*>(b), 10), QByteArray("\0\0\0\0\0\0\0\x80\xFF\x3F", 10));
  DoubleToExtended(-2.0, b);
  EXPECT_EQ(QByteArray(reinterpret_cast<char*>(b), 10), QByteArray("\0\0\0\0\0\0\0\x80\x00\xC0", 10));
  // The edges of the double range: the smallest subnormal and normal numbers, the largest finite
  // one and infinity, besides ordinary values and a negative zero.
  const double values[] = {0.1,        -0.0,    5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                           123456.789, HUGE_VAL};
  for (double v : values) {
    DoubleToExtended(v, b);
    const double back = ExtendedToDouble(b);
    // Compares bits because -0.0 == 0.0 holds, so a lost sign would go unnoticed.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(v)) << v;
  }
  DoubleToExtended(std::numeric_limits<double>::quiet_NaN(), b);
  // Only the NaN property is checked, since the payload bits are not part of what is promised
  // here.
  EXPECT_TRUE(std::isnan(ExtendedToDouble(b)));
  // rounding to 53 bits: 1 + 2^-53 is a tie and goes to even (1), 1 + 3*2^-54 rounds up
  unsigned char tie[10] = {0x00, 0x04, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  // Going from 64 to 53 mantissa bits drops the low 11, so half a unit is 0x400. The bytes 00 04
  // are exactly that half; in the next case 0x600 lies above it and rounds up by one unit, 2^-52.
  EXPECT_EQ(ExtendedToDouble(tie), 1.0);
  unsigned char up[10] = {0x00, 0x06, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(ExtendedToDouble(up), 1.0 + std::ldexp(1.0, -52));
  unsigned char big[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F - 1};  // 2^16256: too large
  EXPECT_EQ(ExtendedToDouble(big), HUGE_VAL);
  unsigned char tiny[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x00};  // 2^-16382: too small
  EXPECT_EQ(ExtendedToDouble(tiny), 0.0);
}

TEST(Streaming, StringKinds) {
  struct Case {
    QString Value;
    TValueType Type;
  } cases[] = {{"plain", vaString},
               {QString(255, 'a'), vaString},
               {QString(256, 'a'), vaLString},
               {QStringLiteral("caf\u00E9 \u20AC"), vaString},  // ANSI page 1252
               {QStringLiteral("\u4E2D"), vaWString},
               {QString(), vaString}};
  for (const Case& c : cases) {
    TMemoryStream s;
    {
      TWriter w(&s);
      w.WriteString(c.Value);
    }
    // The first byte tells the kind. The limit between the first two kinds is 255 characters, the
    // largest length that one byte can hold.
    EXPECT_EQ(Byte(Bytes(s)[0]), c.Type) << c.Value;
    s.SetPosition(0);
    TReader r(&s);
    EXPECT_EQ(r.ReadString(), c.Value);
  }
  // a UTF-8 string as other writers store it
  TMemoryStream s;
  const QByteArray u = QStringLiteral("\u00FC\u4E2D").toUtf8();
  s.WriteBuffer("\x14", 1);
  // The length counts bytes, not characters: these two characters take 2 + 3 = 5 bytes in UTF-8.
  const std::int32_t n = std::int32_t(u.size());
  s.WriteBuffer(&n, 4);
  s.WriteBuffer(u.constData(), u.size());
  s.SetPosition(0);
  TReader r(&s);
  EXPECT_EQ(r.ReadString(), QStringLiteral("\u00FC\u4E2D"));
}

// ---- What is stored ---------------------------------------------------------------

TEST(Streaming, DefaultsAreNotWritten) {
  static Registered once;
  struct Case {
    // The beginning of the line that must appear in the text after Change has been applied to a
    // fresh node.
    const char* Line;
    std::function<void(TNode&)> Change;
  } cases[] = {
      {"Count = ", [](TNode& n) { n.SetCount(1); }},
      {"Active = ", [](TNode& n) { n.SetActive(false); }},
      {"Shape = ", [](TNode& n) { n.SetShape(TNode::shSquare); }},
      {"Options = ", [](TNode& n) { n.SetOptions(TNode::opB); }},
      {"Color = ", [](TNode& n) { n.SetColor(clBlack); }},
      {"Sub.Width = ", [](TNode& n) { n.Sub()->SetWidth(2); }},
      {"Text = ", [](TNode& n) { n.SetText("t"); }},
      {"Ratio = ", [](TNode& n) { n.SetRatio(2); }},
      {"FontStyle = [fsBold, fsItalic]", [](TNode& n) { n.SetFontStyle(fsItalic | fsBold); }},
      {"Buddy = Other", [](TNode& n) { n.SetBuddy(static_cast<TNode*>(n.FindComponent("Other"))); }},
      {"Lines.Strings = ", [](TNode& n) { n.Lines()->Add("s"); }},
      {"Data = ", [](TNode& n) { n.Data = "d"; }},
  };
  // The node without changes is the other half of the proof: none of the lines looked for below
  // may appear in its text.
  TNode plain(nullptr);
  const QByteArray plainText = ToText(WriteBinary(&plain));
  // only the collection, which is written even when empty
  EXPECT_EQ(plainText, "object TNode\r\n  Items = <>\r\nend\r\n");
  for (const Case& c : cases) {
    TNode n(nullptr);
    (new TNode(&n))->SetName("Other");  // owned, but no child: not written
    // Runs after "Other" has been created, because the Buddy case looks it up by name. The
    // reference is written even though "Other" itself is not.
    c.Change(n);
    EXPECT_TRUE(ToText(WriteBinary(&n)).contains(c.Line)) << c.Line;
  }
}

TEST(Streaming, PropertyDeclaredAgainIsWrittenOnce) {
  TNodeAgain n(nullptr);
  n.SetCount(3);
  const QByteArray text = ToText(WriteBinary(&n));
  // Counting instead of just finding the line is the point: a second copy would read back without
  // harm and stay unnoticed.
  EXPECT_EQ(text.count("Count = 3"), 1) << text.constData();
}

TEST(Streaming, LegacyPropertyIsReadButNotWritten) {
  static Registered once;
  const QByteArray bin = ToBinary("object N: TNode\r\n  OldCount = 9\r\nend\r\n");
  TNode n(nullptr);
  ReadBinary(bin, &n);
  // The old name ends up in the current property, so a later write would store it as Count.
  EXPECT_EQ(n.Count(), 9);
  EXPECT_FALSE(ToText(WriteBinary(&n)).contains("OldCount"));
}

TEST(Streaming, StreamStopsRightAfterTheComponent) {
  auto src = MakeTree();
  TMemoryStream s;
  s.WriteComponent(src.get());
  const Int64 end = s.Position();
  s.WriteBuffer("TRAILING", 8);
  s.SetPosition(0);
  TNode copy(nullptr);
  s.ReadComponent(&copy);
  // The reader may fetch more than it needs, but must leave the position at the first byte after
  // the component, so that a caller can store other data behind it.
  EXPECT_EQ(s.Position(), end);
}

// ---- Faults -----------------------------------------------------------------------

TEST(Streaming, TruncatedStreamFailsAtEveryOffset) {
  auto src = MakeTree();
  const QByteArray bin = WriteBinary(src.get());
  const QByteArray text = ToText(bin);
  // Runs from the empty stream up to one byte short of the whole, so a cut falls inside every tag,
  // length, name and value of the tree.
  for (int n = 0; n < bin.size(); ++n) {
    const QByteArray part = bin.left(n);
    EXPECT_THROW(
        {
          TNode root(nullptr);
          ReadBinary(part, &root);
        },
        EFilerError)
        << n;
    // The delete takes effect only when reading wrongly succeeds; then it frees the new root while
    // the missing exception is reported.
    EXPECT_THROW(delete ReadBinary(part, nullptr), EFilerError) << n;
    EXPECT_THROW(ToText(part), EFilerError) << n;
  }
  const int lastEnd = int(text.lastIndexOf("end"));
  // The longest piece tried ends after the first letter of the last "end", so the closing word is
  // incomplete in all of them.
  for (int n = 0; n < lastEnd + 2; ++n) EXPECT_THROW(ToBinary(text.left(n)), EParserError) << n;
}

TEST(Streaming, HugeLengthsAndBadTagsAreRejected) {
  static Registered once;
  // A valid beginning up to the property name X: 4 bytes of signature, 6 for the class name with
  // its length, and 2 each for the names N and X, 14 in all. The value under test follows
  // directly.
  const QByteArray head = QByteArray("TPF0\x05TNode\x01N\x01X", 14);
  struct Case {
    QByteArray Value;
    const char* Message;
  } cases[] = {
      {QByteArray("\x0C\xFF\xFF\xFF\x7F", 5), "Stream read error"},      // long string past the end
      {QByteArray("\x12\xFF\xFF\xFF\x3F", 5), "Stream read error"},      // wide string past the end
      {QByteArray("\x0A\xFF\xFF\xFF\xFF", 5), "Invalid stream format"},  // negative binary length
      {QByteArray("\x0A\x00\x00\x00\x40", 5), "Stream read error"},
      {QByteArray("\x15", 1), "Invalid stream format"},  // no such value tag
  };
  for (const Case& c : cases) {
    // The eight spare bytes let the stream go on after the value, so what is tested is a length
    // that reaches far beyond the data, not a stream that stops right after the length.
    const QByteArray bin = head + c.Value + QByteArray(8, '\0');
    TNode n(nullptr);
    try {
      ReadBinary(bin, &n,
                 [](TReader& R) { R.OnError = [](TReader*, const QString&, bool& H) { H = true; }; });
      // Reached when nothing was thrown. The hook accepts every fault it is asked about, yet a
      // broken structure must still end the read, since there is no known place to go on from.
      ADD_FAILURE() << c.Message;
    } catch (const EReadError& E) {
      EXPECT_EQ(E.Message(), c.Message);
    }
    EXPECT_THROW(ToText(bin), EReadError) << c.Message;
  }
  EXPECT_THROW(ReadBinary("TPF1", nullptr), EReadError);
}

TEST(Streaming, OnlyAllowedClassesAreCreated) {
  auto src = MakeTree();
  QByteArray bin = WriteBinary(src.get());
  // Changed in the text form because the binary form stores names with their length; the
  // conversion back then writes the right length for the longer name.
  const QByteArray text = ToText(bin).replace("object C: TNode", "object C: TUnknownThing");
  bin = ToBinary(text);
  EXPECT_EQ(FaultWithoutHook(bin), "Class TUnknownThing not found");
  // handled: the unknown component is skipped whole and reading goes on
  TNode root(nullptr);
  const QStringList messages = ReadSkippingFaults(bin, &root);
  EXPECT_EQ(messages, QStringList{"Class TUnknownThing not found"});
  ASSERT_EQ(root.FKids.size(), 2);
  // Only C is lost. B, its parent, stays, and the reference from A to B is still resolved after
  // the skipped part.
  EXPECT_TRUE(root.FKids[1]->FKids.isEmpty());
  EXPECT_EQ(root.FKids[0]->Buddy(), root.FKids[1]);
  // a registered class that the filter refuses is treated as unknown
  const QByteArray good = WriteBinary(src.get());
  TNode other(nullptr);
  EXPECT_THROW(
      ReadBinary(good, &other, [](TReader& R) { R.ClassFilter = [](const QMetaObject*) { return false; }; }),
      EReadError);
  EXPECT_EQ(other.ComponentCount(), 0);  // nothing half-read stays behind
  // A failed read must also take the given root out of its loading state, since the caller goes on
  // owning it.
  EXPECT_FALSE(other.ComponentState() & csLoading);
  EXPECT_THROW(
      ReadBinary(good, nullptr, [](TReader& R) { R.ClassFilter = [](const QMetaObject*) { return false; }; }),
      EReadError);
}

TEST(Streaming, UnknownPropertiesAndBadValues) {
  static Registered once;
  // The text converter does not look at classes, so it accepts the unknown names and wrong types;
  // they become faults only when the bytes are read into a TNode.
  const QByteArray bin = ToBinary(
      "object N: TNode\r\n"
      "  Bogus = (1 2 'x')\r\n"
      "  Shape = shHexagon\r\n"
      "  Shape = 7\r\n"
      "  Options = 9\r\n"
      "  Count = 'text'\r\n"
      "  Sub.Nothing = 1\r\n"
      "  Text = 'kept'\r\n"
      "  Options = 5\r\n"
      "end\r\n");
  // Without a hook the first fault ends the read, and its message is prefixed with the path of the
  // property. The hook gets the same message without that prefix.
  EXPECT_EQ(FaultWithoutHook(bin), "Error reading N.Bogus: Property Bogus does not exist");
  TNode n(nullptr);
  const QStringList messages = ReadSkippingFaults(bin, &n);
  // Six faults in stream order. Shape = 7 fails because its constants end at 2, and Options = 9
  // because it is 1 + 8 and no option has the value 8.
  EXPECT_EQ(messages, (QStringList{"Property Bogus does not exist", "Invalid property value",
                                   "Invalid property value", "Invalid property value", "Invalid property value",
                                   "Property Sub.Nothing does not exist"}));
  // Text stands after all six faults, so its value shows that the reader found the start of the
  // next property each time.
  EXPECT_EQ(n.Text(), "kept");
  // 5 is 1 + 4, which is opA with opC.
  EXPECT_EQ(n.Options(), TNode::opA | TNode::opC);  // integers that the enumeration has are taken
  EXPECT_EQ(n.Shape(), TNode::shCircle);
  // a setter that fails is reported with the property's name
  try {
    TNode m(nullptr);
    ReadBinary(ToBinary("object M: TNode\r\n  Text = 'boom'\r\nend\r\n"), &m);
    ADD_FAILURE();
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), "Error reading M.Text: no boom");
  }
}

TEST(Streaming, DeepNestingIsRefused) {
  static Registered once;
  // Deep enough that a parser recursing once per level without a limit would run out of stack,
  // which ends the process instead of raising an exception.
  const int depth = 100000;
  const QByteArray lists = QByteArray("TPF0\x05TNode\x01N\x01X", 14) + QByteArray(depth, '\x01');
  TNode n(nullptr);
  EXPECT_THROW(
      ReadBinary(lists, &n,
                 [](TReader& R) { R.OnError = [](TReader*, const QString&, bool& H) { H = true; }; }),
      EReadError);
  EXPECT_THROW(ToText(lists), EReadError);
  QByteArray comps("TPF0");
  // Class name with length, empty name, end of properties: 8 bytes. With no end of the child list
  // after it, the next block is read as a child.
  for (int i = 0; i < 1000; ++i) comps += QByteArray("\x05TNode\x00\x00", 8);  // each a child of the last
  EXPECT_THROW(delete ReadBinary(comps, nullptr), EReadError);
  EXPECT_THROW(ToText(comps), EReadError);
  const QByteArray text = "object N: TNode\r\n  X = " + QByteArray(depth, '(');
  EXPECT_THROW(ToBinary(text), EParserError);
  QByteArray objects;
  for (int i = 0; i < 1000; ++i) objects += "object TNode\r\n";
  EXPECT_THROW(ToBinary(objects), EParserError);
}

TEST(Streaming, ReferenceToTheRootIsWrittenAsOwner) {
  static Registered once;
  // An unnamed root cannot be referred to by name, so the second pass shows why the stream uses
  // the word Owner.
  for (const char* rootName : {"Root", ""}) {
    TNode root(nullptr);
    root.SetName(rootName);
    auto* kid = new TNode(&root);
    kid->SetName("Kid");
    kid->SetBuddy(&root);
    root.AddKid(kid);
    const QByteArray bin = WriteBinary(&root);
    EXPECT_TRUE(ToText(bin).contains("    Buddy = Owner\r\n")) << ToText(bin).toStdString();
    // read into a root of another name, and into one created from the stream
    TNode other(nullptr);
    other.SetName("Other");
    ReadBinary(bin, &other);
    ASSERT_EQ(other.FKids.size(), 1);
    // Owner resolves to the root that is being read into, whatever it was called before.
    EXPECT_EQ(other.FKids[0]->Buddy(), &other) << rootName;
    std::unique_ptr<TComponent> made(ReadBinary(bin, nullptr));
    auto* copy = qobject_cast<TNode*>(made.get());
    ASSERT_TRUE(copy && copy->FKids.size() == 1);
    EXPECT_EQ(copy->FKids[0]->Buddy(), copy) << rootName;
  }
  // streams that name the root by its name still read
  TNode n(nullptr);
  ReadBinary(ToBinary("object Chart1: TNode\r\n"
                      "  object Kid: TNode\r\n"
                      "    Buddy = Chart1\r\n"
                      "  end\r\n"
                      "end\r\n"),
             &n);
  ASSERT_EQ(n.FKids.size(), 1);
  // The root had no name before the read, so the reference is found through the name that the
  // stream itself gives.
  EXPECT_EQ(n.FKids[0]->Buddy(), &n);
}

TEST(Streaming, UnresolvedReferenceGoesToTheErrorHook) {
  static Registered once;
  const QByteArray bin = ToBinary(
      "object N: TNode\r\n"
      "  object Kid: TNode\r\n"
      "    Buddy = Nobody\r\n"
      "    Text = 'kept'\r\n"
      "  end\r\n"
      "  object Kid2: TNode\r\n"
      "    Buddy = Kid\r\n"
      "  end\r\n"
      "end\r\n");
  // References are named by the component that holds them, here Kid, not by the root.
  EXPECT_EQ(FaultWithoutHook(bin), "Error reading Kid.Buddy: Reference to Nobody cannot be resolved");
  TNode n(nullptr);
  const QStringList messages = ReadSkippingFaults(bin, &n);
  EXPECT_EQ(messages, QStringList{"Reference to Nobody cannot be resolved"});
  ASSERT_EQ(n.FKids.size(), 2);
  EXPECT_EQ(n.FKids[0]->Buddy(), nullptr);
  EXPECT_EQ(n.FKids[0]->Text(), "kept");
  // One reference that fails must not stop the others from being resolved, nor keep Loaded from
  // being called once for each child.
  EXPECT_EQ(n.FKids[1]->Buddy(), n.FKids[0]);
  for (TNode* k : n.FKids) EXPECT_EQ(k->LoadedCalls, 1) << k->Name();
}

TEST(Streaming, IntegersAtTheEndsOfTheirTypes) {
  struct Case {
    const char* Prop;
    Int64 Min, Max;
  } cases[] = {{"U8", 0, 255},
               {"S16", -32768, 32767},
               {"U16", 0, 65535},
               {"S32", -2147483648LL, 2147483647},
               {"U32", 0, 4294967295LL},
               {"S64", std::numeric_limits<Int64>::min(), std::numeric_limits<Int64>::max()}};
  for (const Case& c : cases) {
    for (Int64 v : {c.Min, c.Max}) {
      TRanges src(nullptr);
      // The property converts the 64-bit value to its own type. The assertion after it makes sure
      // that the conversion kept the value before the stream is blamed for a difference.
      src.setProperty(c.Prop, QVariant::fromValue(v));
      ASSERT_EQ(src.property(c.Prop).toLongLong(), v) << c.Prop;
      const QByteArray bin = WriteBinary(&src);
      const QByteArray text = ToText(bin);
      EXPECT_TRUE(text.contains(QByteArray("  ") + c.Prop + " = " + QByteArray::number(v) + "\r\n"))
          << text.toStdString();
      EXPECT_EQ(ToBinary(text), bin) << c.Prop;
      TRanges back(nullptr);
      // TRanges is not registered in these tests; the root is given, so no class has to be looked
      // up.
      ReadBinary(bin, &back);
      EXPECT_EQ(back.property(c.Prop).toLongLong(), v) << c.Prop;
    }
  }
  // one past the end is no value of the type
  const Case& top = cases[3];
  // The 32-bit case is used because its neighbours, such as 2147483648, still fit Int64; one past
  // the end of S64 could not be formed.
  for (Int64 v : {top.Min - 1, top.Max + 1}) {
    TRanges back(nullptr);
    back.S32 = 5;
    EXPECT_THROW(
        ReadBinary(ToBinary("object R: TRanges\r\n  S32 = " + QByteArray::number(v) + "\r\nend\r\n"), &back),
        EReadError)
        << v;
    // A refused value must leave the property as it was, not cut down to 32 bits.
    EXPECT_EQ(back.S32, 5);
  }
}

TEST(Streaming, NestingAtTheDepthLimit) {
  RegisterClass(&TLink::staticMetaObject);
  // Levels components nested in each other, as the writer lays them out.
  auto chain = [](int Levels) {
    QByteArray b("TPF0");
    for (int i = 0; i < Levels; ++i) b += QByteArray("\x05TLink\x00\x00", 8);
    // One zero byte per level closes the child lists after the innermost component. Two levels
    // give two 8-byte blocks and then two zero bytes.
    return b + QByteArray(Levels, '\0');
  };
  auto depthOf = [](TLink* L) {
    int n = 0;
    for (; L; L = L->Next) ++n;
    return n;
  };
  // Taken from the reader, so the test follows when the limit changes. Exactly this depth must
  // pass and one more must fail, in reading, writing and both conversions.
  const int limit = TReader::MaxDepth;
  const QByteArray atLimit = chain(limit);
  std::unique_ptr<TComponent> made(ReadBinary(atLimit, nullptr));
  auto* root = qobject_cast<TLink*>(made.get());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(depthOf(root), limit);
  EXPECT_EQ(WriteBinary(root), atLimit);
  const QByteArray text = ToText(atLimit);
  EXPECT_EQ(text.count("object TLink"), limit);
  EXPECT_EQ(ToBinary(text), atLimit);

  const QByteArray past = chain(limit + 1);
  EXPECT_THROW(delete ReadBinary(past, nullptr), EReadError);
  TLink into(nullptr);
  EXPECT_THROW(ReadBinary(past, &into), EReadError);
  EXPECT_EQ(into.ComponentCount(), 0);  // what was created is gone again
  EXPECT_THROW(ToText(past), EReadError);
  QByteArray pastText;
  // Counting from 0 through limit gives limit + 1 levels, and the text is closed properly, so the
  // depth is its only fault.
  for (int i = 0; i <= limit; ++i) pastText += "object TLink\r\n";
  for (int i = 0; i <= limit; ++i) pastText += "end\r\n";
  EXPECT_THROW(ToBinary(pastText), EParserError);
  // the writer refuses what the reader would
  TLink* deepest = root;
  while (deepest->Next) deepest = deepest->Next;
  // Owned by the root like the rest of the chain, so it is freed with it. It makes the chain one
  // level too deep.
  deepest->Next = new TLink(root);
  EXPECT_THROW(WriteBinary(root), EWriteError);
}

TEST(Streaming, TextErrors) {
  struct Case {
    const char* Text;
    const char* Message;
  } cases[] = {
      {"object A: TNode\r\n  S = 'open\r\nend\r\n", "Invalid string constant on line 2"},
      {"object A: TNode\r\n  S = #\r\nend\r\n", "Invalid string constant on line 2"},
      {"object A: TNode\r\n  S = #99999999\r\nend\r\n", "Invalid string constant on line 2"},
      {"object A: TNode\r\n\r\n  B = {ABC}\r\nend\r\n", "Invalid binary value on line 3"},
      {"object A: TNode\r\n  B = {AZ}\r\nend\r\n", "Invalid binary value on line 2"},
      {"object A: TNode\r\n  N = 99999999999999999999\r\nend\r\n", "Number expected on line 2"},
      {"object A: TNode\r\n  N = 12abc\r\nend\r\n", "Number expected on line 2"},
      {"object A: TNode\r\n  N = = \r\nend\r\n", "Invalid property value on line 2"},
      {"object A: TNode\r\n  N 1\r\nend\r\n", "'=' expected on line 2"},
      {"thing A: TNode\r\nend\r\n", "'object' expected on line 1"},
      {"object A: TNode\r\n  L = (1 2\r\n", "')' expected on line 3"},
      {"object A: TNode\r\n  C = <item X = 1>\r\nend\r\n", "'end' expected on line 2"},
      {"object A: TNode\r\n", "'end' expected on line 2"},
      {"", "'object' expected on line 1"},
  };
  for (const Case& c : cases) {
    try {
      ToBinary(c.Text);
      ADD_FAILURE() << c.Text;
    } catch (const EParserError& E) {
      EXPECT_EQ(E.Message(), c.Message) << c.Text;
    }
  }
}

// ---- Collections ------------------------------------------------------------------

TEST(Collection, ItemsAndNotices) {
  TItems items(nullptr);
  auto* a = static_cast<TItem*>(items.Add());
  // Inserted in front, so the first item moves to index 1. The IDs stay with their items, which is
  // why a is still found by its ID.
  auto* b = static_cast<TItem*>(items.Insert(0));
  EXPECT_EQ(items.Count(), 2);
  EXPECT_EQ(items.Items(0), b);
  EXPECT_EQ(a->Index(), 1);
  EXPECT_EQ(a->Collection(), &items);
  EXPECT_NE(a->ID(), b->ID());
  EXPECT_EQ(items.FindItemID(a->ID()), a);
  EXPECT_EQ(a->DisplayName(), "TItem");
  EXPECT_THROW(items.Items(2), EListError);

  // Building the collection has sent notices of its own; they are dropped so that the next check
  // sees just the one from SetValue.
  items.Updates.clear();
  a->SetValue(3);  // one item changed
  EXPECT_EQ(items.Updates, QList<TCollectionItem*>{a});
  items.Updates.clear();
  items.BeginUpdate();
  items.Add();
  a->SetValue(4);
  // Removes b. The batch leaves a, now first and with the value 4, and the item just added, which
  // is why the count is 2 again.
  items.Delete(0);
  EXPECT_TRUE(items.Updates.isEmpty());
  items.EndUpdate();  // one notice for the whole batch
  // The null item stands for the whole collection: three changes of different kinds have no single
  // item to name.
  EXPECT_EQ(items.Updates, QList<TCollectionItem*>{nullptr});
  EXPECT_EQ(items.Count(), 2);

  TItems copy(nullptr);
  copy.Assign(&items);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(static_cast<TItem*>(copy.Items(0))->Value(), 4);
  delete copy.Items(0);  // an item freed leaves its collection
  EXPECT_EQ(copy.Count(), 1);
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  TOwnedCollection owned(&items, &TItem::staticMetaObject);
  EXPECT_EQ(owned.Owner(), &items);
}

// Writes the seed corpus of the stream fuzz target when PLOTVANE_FUZZ_SEEDS names a
// folder (scripts/fuzz.sh does); otherwise there is nothing to do.
TEST(Streaming, FuzzSeeds) {
  const QString dir = qEnvironmentVariable("PLOTVANE_FUZZ_SEEDS");
  // Skipped rather than passed, so a normal run shows that no files were written.
  if (dir.isEmpty()) GTEST_SKIP() << "PLOTVANE_FUZZ_SEEDS not set";
  QDir().mkpath(dir);
  auto src = MakeTree();
  const QByteArray bin = WriteBinary(src.get());
  TNode small(nullptr);
  small.SetName("S");
  small.SetCount(1);
  // Both forms of a large and a small tree, so the fuzzer starts from valid input for the binary
  // reader as well as the text parser.
  const QList<std::pair<QString, QByteArray>> seeds = {{"tree.bin", bin},
                                                       {"tree.txt", ToText(bin)},
                                                       {"small.bin", WriteBinary(&small)},
                                                       {"small.txt", ToText(WriteBinary(&small))}};
  for (const auto& [name, data] : seeds) {
    QFile f(dir + '/' + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
}

#include "Streaming_test.moc"
