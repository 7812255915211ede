/*
 * Checks the base classes for components, lists, strings and streams, mostly through their public
 * calls and the exact text of their errors. Component tests build small trees of TProbe objects,
 * which note the notifications they get in Heard and their deaths in a shared log, so that order
 * can be compared as plain string lists. TStyled and its subclass declare properties with defaults
 * for the tests of what counts as stored. Tests build their own objects, but the class registry is
 * shared by the whole process, so the registry test has to unregister what it added.
 */
#include "Classes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "TestUtil.h"

// A component that records what it hears and when it dies.
class TProbe : public TComponent {
  Q_OBJECT
 public:
  // Q_INVOKABLE puts the constructor in the meta-object, which is what lets CreateComponentByName
  // make a TProbe from its name. TNotCreatable leaves it out.
  Q_INVOKABLE explicit TProbe(TComponent* AOwner) : TComponent(AOwner) {}
  ~TProbe() override {
    // "~" marks a probe that already had csDestroying when its destructor body ran, "!" one that
    // did not. A probe deleted directly logs "!", because its own body runs before the base
    // destructor; one freed by its owner logs "~".
    if (Log) Log->append(Name() + (ComponentState().testFlag(csDestroying) ? "~" : "!"));
  }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    // Noted before the base class handles the call. An insertion is normally heard as a bare "+",
    // since a component enters its owner in the constructor, before it has a name.
    Heard.append(QString(Operation == opInsert ? "+" : "-") + (AComponent ? AComponent->Name() : QString()));
    TComponent::Notification(AComponent, Operation);
  }
  // This and the next two methods open inherited state changes to the tests, so that loading and
  // the sibling broadcast can be driven by hand.
  void StartLoading() { IncludeState(csLoading); }
  void HearSiblings(bool Value) { SetHearsSiblings(Value); }
  void CallLoaded() { Loaded(); }
  QStringList Heard;
  // Not owned and may be null. The list must outlive the probe, whose destructor writes to it.
  QStringList* Log = nullptr;
};

// Properties declared the published way.
class TStyled : public TComponent {
  Q_OBJECT
 public:
  enum TShade { shLight, shDark, shNone };
  Q_ENUM(TShade)

 private:
  // The default of a property is given as text in a class info entry keyed "default:" plus the
  // property name, and PropertyDefault turns it into the property's type: "$10" is hexadecimal and
  // gives 16. Caption, Angle, Offset and When declare none.
  Q_PROPERTY(TShade Shade READ Shade WRITE SetShade)
  Q_CLASSINFO("default:Shade", "shDark")
  Q_PROPERTY(double Width READ Width WRITE SetWidth)
  Q_CLASSINFO("default:Width", "1.5")
  Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
  Q_CLASSINFO("default:Visible", "true")
  Q_PROPERTY(int Count READ Count WRITE SetCount)
  Q_CLASSINFO("default:Count", "$10")
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
  Q_PROPERTY(double Offset READ Offset WRITE SetOffset)
  Q_PROPERTY(TDateTime When READ When WRITE SetWhen)

 public:
  Q_INVOKABLE explicit TStyled(TComponent* AOwner) : TComponent(AOwner) {}
  TShade Shade() const { return FShade; }
  void SetShade(TShade V) { FShade = V; }
  double Width() const { return FWidth; }
  void SetWidth(double V) { FWidth = V; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool V) { FVisible = V; }
  int Count() const { return FCount; }
  void SetCount(int V) { FCount = V; }
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& V) { FCaption = V; }
  int Angle() const { return FAngle; }
  void SetAngle(int V) { FAngle = V; }
  double Offset() const { return FOffset; }
  void SetOffset(double V) { FOffset = V; }
  TDateTime When() const { return FWhen; }
  void SetWhen(TDateTime V) { FWhen = V; }
  // Angle is stored only when it differs from the angle the owner gives.
  Q_INVOKABLE bool IsAngleStored() const { return FAngle != DefaultAngle; }
  // What IsAngleStored compares with. Changing it makes the same FAngle go from stored to not
  // stored.
  int DefaultAngle = 90;

 private:
  // The starting values must agree with the declared defaults above, such as 16 for "$10".
  // Otherwise a fresh object would already count as having properties to store.
  TShade FShade = shDark;
  double FWidth = 1.5;
  bool FVisible = true;
  int FCount = 16;
  QString FCaption;
  int FAngle = 90;
  double FOffset = 0;
  TDateTime FWhen;
};

// Redeclares the default alone. FWidth still starts at 1.5, so a fresh object differs from its own
// default of 3.
class TStyledWide : public TStyled {
  Q_OBJECT
  Q_CLASSINFO("default:Width", "3")
 public:
  Q_INVOKABLE explicit TStyledWide(TComponent* AOwner) : TStyled(AOwner) {}
};

namespace Pages {
// Its meta-object name includes "Pages::", which the registry has to drop for the lookup by plain
// class name.
class TPageProbe : public TComponent {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TPageProbe(TComponent* AOwner) : TComponent(AOwner) {}
};
}  // namespace Pages

class TNotCreatable : public TComponent {
  Q_OBJECT
 public:
  explicit TNotCreatable(TComponent* AOwner) : TComponent(AOwner) {}
};

namespace {

// Runs f and returns the message of the E it throws, so one comparison checks both type and text.
// An exception of another type is not caught here and fails the test; no exception gives "<no
// error>", which matches no expected message.
template <class E, class F>
QString ErrorOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return QStringLiteral("<no error>");
}

// The name is set after construction, so the owner and siblings hear the insertion without it.
// With a null Owner the caller has to delete the probe.
TProbe* NewProbe(TComponent* Owner, const QString& Name, QStringList* Log = nullptr) {
  auto* p = new TProbe(Owner);
  p->SetName(Name);
  p->Log = Log;
  return p;
}

}  // namespace

// ---- TComponent -------------------------------------------------------------------

TEST(Component, OwnerFreesItsComponentsLastFirst) {
  QStringList log;
  auto* owner = NewProbe(nullptr, "Form1", &log);
  auto* a = NewProbe(owner, "A", &log);
  auto* b = NewProbe(owner, "B", &log);
  NewProbe(owner, "C", &log);
  // Owned by B and not by the form, so the form's count stays at 3 and its FindComponent does not
  // see it.
  auto* inner = NewProbe(b, "Inner", &log);
  EXPECT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(owner->Components(1), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_EQ(inner->Owner(), b);
  EXPECT_EQ(owner->FindComponent("b"), b);            // case-insensitive
  EXPECT_EQ(owner->FindComponent("Inner"), nullptr);  // only its own components
  EXPECT_EQ(owner->FindComponent(""), nullptr);
  EXPECT_EQ(ErrorOf<EListError>([&] { owner->Components(3); }), "List index out of bounds (3)");
  // A moves from the front to the end, giving B, C, A. Freeing from the end then takes A, C, B,
  // which shows that the list order counts and not the order of creation. Inner follows B because
  // B's destructor body runs before B frees what it owns.
  a->SetComponentIndex(2);
  EXPECT_EQ(owner->Components(2), a);
  EXPECT_EQ(owner->Heard, (QStringList{"+", "+", "+"}));  // names are set after construction
  delete owner;
  // the owner's own destructor body runs first; then every owned component, which
  // sees csDestroying, goes, the last in the list first
  EXPECT_EQ(log, (QStringList{"Form1!", "A~", "C~", "B~", "Inner~"}));
}

TEST(Component, OwnerAndSiblingsHearRemoval) {
  auto owner = std::make_unique<TProbe>(nullptr);
  auto* listener = NewProbe(owner.get(), "Listener");
  auto* x = NewProbe(owner.get(), "X");
  delete x;
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->Heard.last(), "-X");
  EXPECT_EQ(listener->Heard.last(), "-X");  // passed on by the owner
  // The removal must arrive once, not a second time by another route.
  EXPECT_EQ(listener->Heard.count("-X"), 1);
}

TEST(Component, FreeNotification) {
  auto* watcher = NewProbe(nullptr, "Watcher");
  auto* owner = NewProbe(nullptr, "Owner");
  auto* watched = NewProbe(owner, "Watched");
  // Watcher shares no owner with Watched, so this link is its one way to hear of the removal.
  watched->FreeNotification(watcher);
  delete owner;  // frees Watched with it
  EXPECT_EQ(watcher->Heard, (QStringList{"-Watched"}));

  // the link is two-way: freeing the watcher first leaves nothing dangling
  auto* w2 = NewProbe(nullptr, "W2");
  auto* t2 = NewProbe(nullptr, "T2");
  t2->FreeNotification(w2);
  delete w2;
  // T2 never asked to hear about W2. It is told all the same, so that it can drop its side of the
  // link before its own deletion.
  EXPECT_EQ(t2->Heard, (QStringList{"-W2"}));
  delete t2;

  auto* w3 = NewProbe(nullptr, "W3");
  auto* t3 = NewProbe(nullptr, "T3");
  t3->FreeNotification(w3);
  // Taking the link back must silence it fully: the deletion of T3 leaves no entry in W3.
  t3->RemoveFreeNotification(w3);
  delete t3;
  EXPECT_TRUE(w3->Heard.isEmpty());
  delete w3;
  delete watcher;
}

TEST(Component, NameRules) {
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* a = NewProbe(owner.get(), "Button1");
  auto* b = new TProbe(owner.get());
  EXPECT_EQ(ErrorOf<EComponentError>([&] { b->SetName("button1"); }),
            "A component named button1 already exists.");
  // A leading digit, a space, a hyphen and a letter outside ASCII are each refused, and the
  // message quotes the name as given.
  for (const char* bad : {"1Button", "Button 1", "Button-1", "Bütton"})
    EXPECT_EQ(ErrorOf<EComponentError>([&] { b->SetName(QString::fromUtf8(bad)); }),
              QStringLiteral("'%1' is not a valid component name.").arg(QString::fromUtf8(bad)));
  // The refused calls left the name as it was, which is empty.
  EXPECT_EQ(b->Name(), "");
  a->SetName("BUTTON1");  // its own name in another case
  EXPECT_EQ(a->Name(), "BUTTON1");
  EXPECT_EQ(a->objectName(), "BUTTON1");
  b->SetName("Button2");
  // Both probes are nameless for a moment, which is no clash: empty names may repeat. Once A has
  // given up its name, B can take "Button1".
  b->SetName("");
  a->SetName("");
  b->SetName("Button1");

  auto other = std::make_unique<TComponent>(nullptr);
  auto* c = NewProbe(other.get(), "Button1");  // same name under another owner
  // The clash is found before anything moves, so C still belongs to its old owner afterwards.
  EXPECT_EQ(ErrorOf<EComponentError>([&] { owner->InsertComponent(c); }),
            "A component named Button1 already exists.");
  EXPECT_EQ(c->Owner(), other.get());
  EXPECT_THROW(c->InsertComponent(other.get()), EComponentError);  // would own its owner
  EXPECT_THROW(c->InsertComponent(c), EComponentError);
  c->SetName("Moved");
  owner->InsertComponent(c);  // leaves the previous owner
  EXPECT_EQ(c->Owner(), owner.get());
  EXPECT_EQ(other->ComponentCount(), 0);
  // Removing gives up ownership without deleting, so the test has to free C itself.
  owner->RemoveComponent(c);
  EXPECT_EQ(c->Owner(), nullptr);
  delete c;
}

TEST(Component, NamesAreFoundAfterRenamesMovesAndRemovals) {
  auto owner = std::make_unique<TComponent>(nullptr);
  auto other = std::make_unique<TComponent>(nullptr);
  auto* a = NewProbe(owner.get(), "Alpha");
  auto* b = NewProbe(owner.get(), "Beta");
  // The lookup by name has to follow each change: the rename drops "Alpha" and adds "Gamma", and
  // moving B to the other owner frees "Beta" here.
  a->SetName("Gamma");
  other->InsertComponent(b);
  auto* c = NewProbe(owner.get(), "Beta");  // the name is free again
  const struct {
    TComponent* Owner;
    const char* Name;
    TComponent* Found;
  } cases[] = {
      {owner.get(), "gamma", a}, {owner.get(), "GAMMA", a}, {owner.get(), "Alpha", nullptr},
      {owner.get(), "beta", c},  {other.get(), "Beta", b},  {owner.get(), "", nullptr},
  };
  for (const auto& k : cases) EXPECT_EQ(k.Owner->FindComponent(QString::fromLatin1(k.Name)), k.Found) << k.Name;
  // Deleting C must take its name out of the lookup as well, or FindComponent would return a
  // dangling pointer.
  delete c;
  EXPECT_EQ(owner->FindComponent("Beta"), nullptr);
  owner->RemoveComponent(a);
  EXPECT_EQ(owner->FindComponent("Gamma"), nullptr);
  a->SetName("Beta");  // no owner: nothing to clash with
  delete a;
}

TEST(Component, AComponentOutOfTheBroadcastHearsWhatItIsLinkedTo) {
  auto owner = std::make_unique<TProbe>(nullptr);
  auto* quiet = NewProbe(owner.get(), "Quiet");
  // Done before the other probes are made, so Quiet misses their insertions too. The link to
  // Source is then all that still reaches it, and Stranger's removal goes unheard.
  quiet->HearSiblings(false);
  auto* loud = NewProbe(owner.get(), "Loud");
  auto* source = NewProbe(owner.get(), "Source");
  auto* stranger = NewProbe(owner.get(), "Stranger");
  source->FreeNotification(quiet);
  delete stranger;
  delete source;
  EXPECT_EQ(quiet->Heard, (QStringList{"-Source"}));  // once, through the link
  // Inserted before they were named.
  EXPECT_EQ(loud->Heard, (QStringList{"+", "+", "-Stranger", "-Source"}));
  // Back in the broadcast it hears every sibling again, in the owner's order.
  quiet->HearSiblings(true);
  // Quiet has no link to Loud, so "-Loud" can reach it only through the restored broadcast.
  delete loud;
  EXPECT_EQ(quiet->Heard.last(), "-Loud");
  EXPECT_EQ(owner->Heard.last(), "-Loud");
}

TEST(Component, StatesAndTag) {
  auto owner = std::make_unique<TProbe>(nullptr);
  auto* child = NewProbe(owner.get(), "Child");
  // The flag reaches components already owned, and one added later takes it from its owner.
  // Clearing it reaches them again.
  owner->SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().testFlag(csDesigning));
  auto* late = NewProbe(owner.get(), "Late");
  EXPECT_TRUE(late->ComponentState() & csDesigning);
  owner->SetDesigning(false);
  EXPECT_FALSE(child->ComponentState().testFlag(csDesigning));
  child->StartLoading();
  EXPECT_TRUE(child->ComponentState().testFlag(csLoading));
  child->CallLoaded();
  EXPECT_FALSE(child->ComponentState().testFlag(csLoading));
  child->SetTag(-5);
  EXPECT_EQ(child->property("Tag").toLongLong(), -5);
  // This value needs more than 32 bits, so the property must carry the tag at full width.
  EXPECT_TRUE(child->setProperty("Tag", qlonglong(1) << 40));
  EXPECT_EQ(child->Tag(), qintptr(1) << 40);
  // Writing through the property system has to end in the same state as calling SetName.
  EXPECT_TRUE(child->setProperty("Name", "Renamed"));
  EXPECT_EQ(child->Name(), "Renamed");
}

// ---- Published properties ---------------------------------------------------------

TEST(PublishedProperties, DefaultsAndStoredTests) {
  auto c = std::make_unique<TStyled>(nullptr);
  const QMetaObject* mo = &TStyled::staticMetaObject;
  EXPECT_EQ(PropertyDefault(mo, "Tag"), QVariant::fromValue(qintptr(0)));
  EXPECT_EQ(PropertyDefault(mo, "Shade").value<TStyled::TShade>(), TStyled::shDark);
  EXPECT_EQ(PropertyDefault(mo, "Width").toDouble(), 1.5);
  EXPECT_EQ(PropertyDefault(mo, "Visible"), QVariant(true));
  EXPECT_EQ(PropertyDefault(mo, "Count").toInt(), 16);
  // A property without a declared default gives an invalid variant, the same as a property that
  // does not exist.
  EXPECT_FALSE(PropertyDefault(mo, "Caption").isValid());
  EXPECT_FALSE(PropertyDefault(mo, "NoSuchProperty").isValid());
  EXPECT_EQ(PropertyDefault(&TStyledWide::staticMetaObject, "Width").toDouble(), 3.0);  // redeclared

  // Nothing is stored on a fresh object. Caption, Offset and When have no declared default, yet
  // count as not stored while empty or zero.
  struct Case {
    const char* name;
    bool stored;
  } fresh[] = {{"Name", false},  {"Tag", false},     {"Shade", false}, {"Width", false},  {"Visible", false},
               {"Count", false}, {"Caption", false}, {"Angle", false}, {"Offset", false}, {"When", false}};
  for (const Case& k : fresh) EXPECT_EQ(IsPropertyStored(c.get(), k.name), k.stored) << k.name;

  c->SetName("Styled1");
  c->SetTag(3);
  c->SetShade(TStyled::shNone);
  c->SetWidth(2);
  c->SetVisible(false);
  // Zero is stored here because the declared default is 16: with a default declared, zero is
  // nothing special. Angle goes by IsAngleStored instead, where 0 differs from 90.
  c->SetCount(0);
  c->SetCaption("x");
  c->SetAngle(0);
  c->SetOffset(0.5);
  c->SetWhen(1);
  // Reuses the names of the table, not its flags. Each property is now stored except Name, which
  // is not stored even when set.
  for (const Case& k : fresh)
    EXPECT_EQ(IsPropertyStored(c.get(), k.name), std::string(k.name) != "Name") << k.name;
  c->DefaultAngle = 0;
  // FAngle is still 0. The answer changes because the angle it is compared with has become 0 too.
  EXPECT_FALSE(IsPropertyStored(c.get(), "Angle"));

  auto wide = std::make_unique<TStyledWide>(nullptr);
  EXPECT_TRUE(IsPropertyStored(wide.get(), "Width"));  // 1.5 differs from the redeclared 3
}

// ---- Class registry ---------------------------------------------------------------

TEST(ClassRegistry, FindAndCreateByName) {
  RegisterClasses(
      {&TProbe::staticMetaObject, &Pages::TPageProbe::staticMetaObject, &TNotCreatable::staticMetaObject});
  RegisterClass(&TPersistent::staticMetaObject);
  EXPECT_EQ(GetClass("tprobe"), &TProbe::staticMetaObject);
  EXPECT_EQ(FindClass("TPAGEPROBE"), &Pages::TPageProbe::staticMetaObject);  // without namespace
  EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
  // FindClass raises for an unknown name where GetClass returns null.
  EXPECT_EQ(ErrorOf<EClassNotFound>([] { FindClass("TNoSuchClass"); }), "Class TNoSuchClass not found");

  auto owner = std::make_unique<TComponent>(nullptr);
  TComponent* p = CreateComponentByName("TProbe", owner.get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->metaObject(), &TProbe::staticMetaObject);
  EXPECT_EQ(p->Owner(), owner.get());
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(ErrorOf<EClassNotFound>([&] { CreateComponentByName("TMissing", owner.get()); }),
            "Class TMissing not found");
  // TPersistent is registered, but it is not a component, so creating one by that name reports the
  // class as not found.
  EXPECT_EQ(ErrorOf<EClassNotFound>([&] { CreateComponentByName("TPersistent", owner.get()); }),
            "Class TPersistent not found");
  // The class is found but has no invokable constructor, hence a different exception from that for
  // an unknown name.
  EXPECT_THROW(CreateComponentByName("TNotCreatable", owner.get()), EComponentError);

  // The alias differs from TProbe's name only in case, so it is already taken. The call is ignored
  // without an error.
  RegisterClassAlias(&TStyled::staticMetaObject, "tprobe");  // the first class keeps the name
  EXPECT_EQ(GetClass("TProbe"), &TProbe::staticMetaObject);
  RegisterClassAlias(&TStyled::staticMetaObject, "TFancy");
  EXPECT_EQ(GetClass("TFancy"), &TStyled::staticMetaObject);
  // Unregistering a class must drop its aliases too, not just its own name.
  UnRegisterClass(&TStyled::staticMetaObject);
  EXPECT_EQ(GetClass("TFancy"), nullptr);
  UnRegisterClasses({&TProbe::staticMetaObject, &Pages::TPageProbe::staticMetaObject,
                     &TNotCreatable::staticMetaObject, &TPersistent::staticMetaObject});
  EXPECT_EQ(GetClass("TProbe"), nullptr);
}

// ---- TList ------------------------------------------------------------------------

namespace {
class TCountingList : public TList {
 public:
  // Clear has to be called here, while the object is still a TCountingList. In the base destructor
  // a virtual call no longer reaches this Notify.
  ~TCountingList() override { Clear(); }
  int Added = 0, Deleted = 0, Extracted = 0;

 protected:
  void Notify(void*, TListNotification Action) override {
    (Action == lnAdded ? Added : Action == lnDeleted ? Deleted : Extracted)++;
  }
};
}  // namespace

TEST(List, Operations) {
  int v[6] = {0, 1, 2, 3, 4, 5};
  TCountingList l;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(l.Add(&v[i]), i);
  l.Insert(0, &v[5]);  // 5 0 1 2 3
  EXPECT_EQ(l.IndexOf(&v[2]), 3);
  EXPECT_EQ(l.IndexOf(&v[4]), -1);
  l.Delete(1);                    // 5 1 2 3
  EXPECT_EQ(l.Remove(&v[3]), 3);  // 5 1 2
  EXPECT_EQ(l.Remove(&v[3]), -1);
  l.Exchange(0, 2);  // 2 1 5
  l.Move(0, 2);      // 1 5 2
  EXPECT_EQ(l[0], &v[1]);
  EXPECT_EQ(l.Items(1), &v[5]);
  EXPECT_EQ(l.Last(), &v[2]);
  EXPECT_EQ(l.Extract(&v[5]), &v[5]);
  EXPECT_EQ(l.Count(), 2);
  // Five added are the four Adds and the Insert; two deleted are Delete(1) and the Remove that
  // found its item. Extract counts apart, and the Remove that found nothing counts nowhere.
  EXPECT_EQ((std::vector<int>{l.Added, l.Deleted, l.Extracted}), (std::vector<int>{5, 2, 1}));
  EXPECT_GE(l.Capacity(), l.Count());
  EXPECT_EQ(ErrorOf<EListError>([&] { l.Items(2); }), "List index out of bounds (2)");
  EXPECT_EQ(ErrorOf<EListError>([&] { l.Delete(-1); }), "List index out of bounds (-1)");
  EXPECT_THROW(l.Insert(3, nullptr), EListError);
  // Two items are left, and a capacity below the count is refused rather than cutting the list.
  EXPECT_THROW(l.SetCapacity(1), EListError);
  // Growing the count fills the new places with null, which Pack then takes out again.
  l.SetCount(4);
  EXPECT_EQ(l.Items(3), nullptr);
  l.Pack();
  EXPECT_EQ(l.Count(), 2);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacity(), 0);
}

TEST(List, SortIsStableAndSafe) {
  int v[8] = {5, 3, 8, 3, 1, 9, 3, 0};
  TList l;
  for (int& x : v) l.Add(&x);
  l.Sort([](void* a, void* b) { return *static_cast<int*>(a) - *static_cast<int*>(b); });
  std::vector<int> got;
  for (void* p : l) got.push_back(*static_cast<int*>(p));
  EXPECT_EQ(got, (std::vector<int>{0, 1, 3, 3, 3, 5, 8, 9}));
  // The three 3s come from v[1], v[3] and v[6] and must land at 2, 3 and 4 in that order.
  // Comparing addresses tells them apart where their values cannot.
  EXPECT_EQ(l[2], &v[1]);  // equal items keep their order
  EXPECT_EQ(l[4], &v[6]);
  l.Sort([](void*, void*) { return -1; });  // a compare that contradicts itself
  // The order is meaningless after such a compare. What matters is that the sort ends and loses no
  // item.
  EXPECT_EQ(l.Count(), 8);
}

// ---- TStringList ------------------------------------------------------------------

TEST(StringList, TextSplitsAtCrLfAndCrLf) {
  // CR followed by LF is one break, but LF followed by CR is two, so "a\n\rb" has an empty line in
  // the middle. A break at the end of the text starts no further line.
  struct Case {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\n", {""}},
      {"", {}},
      {"a\r\n\r\nb", {"a", "", "b"}},
  };
  TStringList l;
  for (const Case& c : cases) {
    l.SetText(QString::fromUtf8(c.text));
    EXPECT_EQ(l.ToQStringList(), c.lines) << c.text;
  }
  l.SetText("x\r\ny");
  EXPECT_EQ(l.Text(), "x\ny\n");  // every line ends with a line break
  l.SetText(l.Text());
  EXPECT_EQ(l.Count(), 2);
}

TEST(StringList, NamesAndValues) {
  TStringList l;
  // "NoValue" has no equals sign and so an empty name, while "Empty=" has a name and an empty
  // value. Values gives an empty string for a missing name, so IndexOfName is what shows that
  // "Empty" is there.
  l.SetText("Color=Red\nWidth=3\nNoValue\nEmpty=");
  EXPECT_EQ(l.Values("color"), "Red");
  EXPECT_EQ(l.Values("Missing"), "");
  EXPECT_EQ(l.Names(1), "Width");
  EXPECT_EQ(l.Names(2), "");
  EXPECT_EQ(l.ValueFromIndex(1), "3");
  EXPECT_EQ(l.IndexOfName("EMPTY"), 3);
  // A known name keeps its place and an unknown one is appended, so Style comes last.
  l.SetValues("Width", "4");
  l.SetValues("Style", "Dash");
  l.SetValues("Color", "");  // an empty value deletes the line
  EXPECT_EQ(l.ToQStringList(), (QStringList{"Width=4", "NoValue", "Empty=", "Style=Dash"}));
  l.SetSorted(true);
  // SetStrings raises on a sorted list, so SetValues must change the line another way and still
  // keep the order.
  l.SetValues("Empty", "x");  // also on a sorted list
  EXPECT_EQ(l.ToQStringList(), (QStringList{"Empty=x", "NoValue", "Style=Dash", "Width=4"}));
}

TEST(StringList, CommaTextRoundTrip) {
  TStringList l;
  l.AddStrings(QStringList{"a", "b c", "d,e", "f\"g", ""});
  // A space, the delimiter or a quote makes an item quoted, and inner quotes are doubled. The
  // empty last item shows only as the trailing comma, which must read back as an item.
  EXPECT_EQ(l.CommaText(), "a,\"b c\",\"d,e\",\"f\"\"g\",");
  TStringList back;
  back.SetCommaText(l.CommaText());
  EXPECT_EQ(back.ToQStringList(), l.ToQStringList());

  // Outside quotes a space separates like a comma, and blanks around a comma add no items. A quote
  // left open takes the rest of the text.
  struct Case {
    const char* text;
    QStringList items;
  } cases[] = {
      {"a b,c", {"a", "b", "c"}},       {" x , y ", {"x", "y"}}, {"\"\"", {""}},
      {"a,,b", {"a", "", "b"}},         {"\"open", {"open"}},    {"", {}},
      {"\"q\"\"x\", z", {"q\"x", "z"}},
  };
  for (const Case& c : cases) {
    back.SetCommaText(QString::fromUtf8(c.text));
    EXPECT_EQ(back.ToQStringList(), c.items) << c.text;
  }
  back.Clear();
  back.Add("");
  // A single empty item has to be written as two quotes, since empty text reads back as no items.
  EXPECT_EQ(back.CommaText(), "\"\"");

  l.SetDelimiter(';');
  l.SetQuoteChar('\'');
  l.Clear();
  l.AddStrings(QStringList{"a;b", "c"});
  EXPECT_EQ(l.DelimitedText(), "'a;b';c");
  l.SetDelimitedText("x;'y;z'");
  EXPECT_EQ(l.ToQStringList(), (QStringList{"x", "y;z"}));
}

TEST(StringList, SortedFindAndDuplicates) {
  TStringList l;
  l.SetSorted(true);
  for (const char* s : {"pear", "Apple", "fig", "apple"}) l.Add(s);
  // "apple" equals "Apple" here and is dropped, so the spelling added first stays.
  EXPECT_EQ(l.ToQStringList(), (QStringList{"Apple", "fig", "pear"}));  // dupIgnore, case-insensitive
  int i = -1;
  EXPECT_TRUE(l.Find("FIG", i));
  EXPECT_EQ(i, 1);
  EXPECT_FALSE(l.Find("grape", i));
  // When nothing is found, the index is where the text would go: "grape" belongs between "fig" at
  // 1 and "pear" at 2.
  EXPECT_EQ(i, 2);
  EXPECT_EQ(l.IndexOf("PEAR"), 2);
  EXPECT_EQ(l.IndexOf("kiwi"), -1);
  // An ignored duplicate returns the index of the item already there.
  EXPECT_EQ(l.Add("fig"), 1);
  l.SetDuplicates(dupError);
  EXPECT_EQ(ErrorOf<EStringListError>([&] { l.Add("Pear"); }), "String list does not allow duplicates");
  l.SetDuplicates(dupAccept);
  l.Add("Fig");
  EXPECT_EQ(l.Count(), 4);
  // The sort order decides positions, so Insert and SetStrings are refused even for a valid index.
  EXPECT_EQ(ErrorOf<EStringListError>([&] { l.Insert(0, "x"); }), "Operation not allowed on sorted list");
  EXPECT_THROW(l.SetStrings(0, "x"), EStringListError);
  EXPECT_EQ(ErrorOf<EStringListError>([&] { l.Strings(9); }), "List index out of bounds (9)");
  EXPECT_EQ(ErrorOf<EStringListError>([&] { l.Delete(-1); }), "List index out of bounds (-1)");

  TStringList c;
  c.SetCaseSensitive(true);
  c.AddStrings(QStringList{"b", "B", "a", "A"});
  c.SetSorted(true);
  // Case decides only between otherwise equal letters, with the lower case first. Plain code order
  // would give A, B, a, b.
  EXPECT_EQ(c.ToQStringList(), (QStringList{"a", "A", "b", "B"}));
  EXPECT_EQ(c.IndexOf("B"), 3);
  c.SetDuplicates(dupIgnore);
  EXPECT_EQ(c.Add("A"), 1);
  EXPECT_EQ(c.Count(), 4);

  TStringList u;
  u.AddStrings(QStringList{"c", "a", "b"});
  // The negated compare sorts downwards. The list is not marked as sorted by this, so IndexOf must
  // not rely on ascending order.
  u.CustomSort([](TStringList* L, int A, int B) { return -CompareText(L->Strings(A), L->Strings(B)); });
  EXPECT_EQ(u.ToQStringList(), (QStringList{"c", "b", "a"}));
  EXPECT_EQ(u.IndexOf("A"), 2);  // unsorted lists search case-insensitively too
}

TEST(StringList, ChangeEventsObjectsAndAssign) {
  TStringList l;
  int changes = 0, changing = 0;
  l.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &l);
    ++changes;
  };
  l.OnChanging = [&](TObject*) { ++changing; };
  l.Add("a");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(changing, 1);
  l.BeginUpdate();
  l.Add("b");
  l.BeginUpdate();
  l.Add("c");
  // Updates nest: this ends the inner one and sends nothing. The outer EndUpdate then sends one
  // notice for both lines.
  l.EndUpdate();
  EXPECT_EQ(changes, 1);
  l.EndUpdate();
  EXPECT_EQ(changes, 2);
  l.SetText("x\ny\nz");
  EXPECT_EQ(changes, 3);  // one notice for the whole text

  TObject tag;
  l.AddObject("w", &tag);
  EXPECT_EQ(l.Objects(3), &tag);
  EXPECT_EQ(l.IndexOfObject(&tag), 3);
  // The list is x, y, z, w. The move gives w, x, y, z and the exchange x, w, y, z, and the object
  // must travel with its string both times.
  l.Move(3, 0);
  EXPECT_EQ(l.Objects(0), &tag);
  EXPECT_EQ(l.Strings(0), "w");
  l.Exchange(0, 1);
  EXPECT_EQ(l.Objects(1), &tag);

  TStringList copy;
  copy.Assign(&l);
  EXPECT_TRUE(copy.Equals(&l));
  EXPECT_EQ(copy.Objects(1), &tag);
  // The source grows while it is read, so the four lines to copy must be fixed beforehand for the
  // count to end at 8.
  copy.AddStrings(&copy);
  EXPECT_EQ(copy.Count(), 8);
  TComponent notStrings(nullptr);
  EXPECT_THROW(copy.Assign(&notStrings), EConvertError);
}

TEST(StringList, FilesAreUtf8) {
  QTemporaryDir dir;
  const QString path = dir.filePath("lines.txt");
  TStringList l;
  l.AddStrings(QStringList{"Größe", "日本", ""});
  l.SaveToFile(path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The literal is split after \x9F because a hex escape takes as many hex digits as follow, and
  // the letter e is one. The expected bytes start without a byte order mark, and the empty last
  // line is the second break at the end.
  EXPECT_EQ(f.readAll(), QByteArray("Gr\xC3\xB6\xC3\x9F"
                                    "e\n\xE6\x97\xA5\xE6\x9C\xAC\n\n"));
  f.close();
  TStringList back;
  back.LoadFromFile(path);
  EXPECT_EQ(back.ToQStringList(), l.ToQStringList());

  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A byte order mark must not end up in the first line, and the last line counts without a break
  // after it.
  f.write("\xEF\xBB\xBFone\r\ntwo");
  f.close();
  back.LoadFromFile(path);
  EXPECT_EQ(back.ToQStringList(), (QStringList{"one", "two"}));

  const QString missing = dir.filePath("missing.txt");
  EXPECT_EQ(ErrorOf<EFOpenError>([&] { back.LoadFromFile(missing); }),
            QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
  // A folder exists but cannot be read as a file, so it fails like a missing one. Saving fails
  // with the create error instead.
  EXPECT_THROW(back.LoadFromFile(dir.path()), EFOpenError);
  EXPECT_THROW(l.SaveToFile(dir.filePath("no/such/dir.txt")), EFCreateError);
}

// ---- Streams ----------------------------------------------------------------------

TEST(Streams, MemoryStream) {
  TMemoryStream m;
  const char data[] = "abcdef";
  m.WriteBuffer(data, 6);
  EXPECT_EQ(m.Size(), 6);
  EXPECT_EQ(m.Position(), 6);
  // Two bytes lie after position 4, so the Read of 8 returns 2 and raises nothing.
  EXPECT_EQ(m.Seek(-2, soFromEnd), 4);
  char buf[8] = {};
  EXPECT_EQ(m.Read(buf, 8), 2);
  EXPECT_EQ(QByteArray(buf, 2), "ef");
  EXPECT_EQ(m.Seek(-10, soFromCurrent), -1);  // no negative positions
  EXPECT_EQ(m.Position(), 6);
  // Moving past the end is allowed and does not grow the stream by itself. The write at 8 does:
  // six bytes, two zeros and the z make nine.
  m.SetPosition(8);
  m.WriteBuffer("z", 1);  // the gap is zero-filled
  EXPECT_EQ(QByteArray(static_cast<const char*>(m.Memory()), int(m.Size())), QByteArray("abcdef\0\0z", 9));
  m.SetPosition(7);
  // Two bytes are left and three are wanted. ReadBuffer raises on a short read, where Read would
  // return the smaller count.
  EXPECT_EQ(ErrorOf<EReadError>([&] { m.ReadBuffer(buf, 3); }), "Stream read error");
  m.SetSize(3);
  // Shrinking pulls the position back from beyond the new end.
  EXPECT_EQ(m.Position(), 3);

  TMemoryStream copy;
  // A count of 0 means the whole source from its start: M stands at its end here, yet three bytes
  // are copied.
  EXPECT_EQ(copy.CopyFrom(&m, 0), 3);
  EXPECT_EQ(QByteArray(static_cast<const char*>(copy.Memory()), 3), "abc");
  m.SetPosition(1);
  copy.CopyFrom(&m, 2);
  // A count other than 0 copies from the current position, here "bc", and appends it to the three
  // bytes already there.
  EXPECT_EQ(copy.Size(), 5);
  m.SetPosition(2);
  EXPECT_THROW(copy.CopyFrom(&m, 5), EReadError);
  copy.Clear();
  EXPECT_EQ(copy.Size(), 0);

  TStringStream s("héllo");
  // Sizes and read counts are UTF-8 bytes, not characters. The é takes two, so three bytes give
  // two characters.
  EXPECT_EQ(s.Size(), 6);
  EXPECT_EQ(s.ReadString(3), "hé");
  s.Seek(0, soFromEnd);
  s.WriteString(" wörld");
  EXPECT_EQ(s.DataString(), "héllo wörld");
}

TEST(Streams, FileStream) {
  QTemporaryDir dir;
  const QString path = dir.filePath("data.bin");
  {
    // Each block closes its file before the next one opens it, so the later steps see what was
    // really written.
    TFileStream f(path, fmCreate);
    f.WriteBuffer("0123456789", 10);
    EXPECT_EQ(f.Size(), 10);
    f.SetSize(5);
    EXPECT_EQ(f.Position(), 5);
  }
  {
    // Opening for reading and writing keeps the contents, unlike fmCreate, so AB goes after the
    // five bytes left.
    TFileStream f(path, fmOpenReadWrite | fmShareDenyWrite);
    EXPECT_EQ(f.Size(), 5);
    f.Seek(0, soFromEnd);
    f.WriteBuffer("AB", 2);
  }
  TMemoryStream m;
  m.LoadFromFile(path);
  EXPECT_EQ(QByteArray(static_cast<const char*>(m.Memory()), int(m.Size())), "01234AB");
  {
    TFileStream f(path, fmOpenRead);
    char buf[4];
    f.ReadBuffer(buf, 4);
    // Write reports the failure by its count alone, while WriteBuffer turns the same failure into
    // an exception.
    EXPECT_EQ(f.Write("x", 1), 0);  // read-only
    EXPECT_THROW(f.WriteBuffer("x", 1), EWriteError);
    // One byte of the seven is left, too few for the two asked for.
    f.SetPosition(6);
    EXPECT_THROW(f.ReadBuffer(buf, 2), EReadError);
  }
  m.SaveToFile(dir.filePath("copy.bin"));
  EXPECT_EQ(QFileInfo(dir.filePath("copy.bin")).size(), 7);
  EXPECT_THROW(TFileStream(dir.filePath("absent"), fmOpenRead), EFOpenError);
}

#include "Classes_test.moc"
