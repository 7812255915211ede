// The demo browser's main window: its controls, the trees read from their lines, page
// selection and hosting, previous and next, show all, presentation and source check,
// the animated banner, and the sound played on closing.
#include "Main.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMediaDevices>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSoundEffect>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include "ExtCtrls.h"
#include "JoCanvas.h"
#include "JovAbout.h"
#include "JovDraw3D.h"

namespace {

// Runs the demo browser window, in which selecting a tree node opens a page. LoadDemoTree turns
// lines of text into nodes and stores a TJovFormInfo under InfoRole on those that name a class.
// Tree clicks, previous and next, the presentation timer and the show-all run lead to
// TreeView1Change, which calls SelectDemo to free the old page and create the new one. Code that
// moves the selection goes through SelectNode, which blocks the tree's signals so that a page
// opens once. BuildControls must run before the form events, and FormCreate before FormShow, which
// needs filled trees.
constexpr int InfoRole = Qt::UserRole + 1;

QIcon FolderIcon(bool Open) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(128, 96, 0));
  p.setBrush(QColor(240, 200, 80));
  p.drawRect(1, 3, 6, 2);
  if (Open) {
    p.drawRect(1, 5, 12, 8);
    p.setBrush(QColor(255, 230, 140));
    p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(15, 8), QPoint(13, 13), QPoint(1, 13)}));
  } else {
    p.drawRect(1, 5, 13, 8);
  }
  return QIcon(pm);
}

QIcon PageIcon(bool New) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QColor(64, 64, 64));
  p.setBrush(Qt::white);
  p.drawRect(3, 1, 10, 13);
  p.setPen(QColor(0, 0, 160));
  // The text lines fall at y 4, 7 and 10; the next step, 13, is past the limit of 11.
  for (int y = 4; y <= 11; y += 3) p.drawLine(5, y, 11, y);
  if (New) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(9, 0, 6, 6);
  }
  return QIcon(pm);
}

// The banner's previous and next arrows: a navy arrow with a white rim, which reads on
// every colour of the gradient; disabled, a pale gray one without rim.
QIcon BannerArrowIcon(bool Left) {
  constexpr int Size = 22;
  auto arrow = [Left](const QColor& Fill, const QColor& Rim) {
    QPixmap pm(Size, Size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A head and a shaft, pointing left; mirrored for the right arrow.
    QPolygonF shape({QPointF(2, 11), QPointF(11, 2), QPointF(11, 7), QPointF(20, 7), QPointF(20, 15),
                     QPointF(11, 15), QPointF(11, 20)});
    // Mirroring maps x to 22 - x: the tip at 2 goes to 20, the neck at 11 stays, and the shaft's
    // end at 20 goes to 2.
    if (!Left)
      for (QPointF& pt : shape) pt.setX(Size - pt.x());
    // Only a rim with alpha 0 leaves the outline out. The rims passed below have alpha 255 and
    // 120, so each arrow is drawn with an outline 1.5 wide.
    p.setPen(Rim.alpha() ? QPen(Rim, 1.5) : QPen(Qt::NoPen));
    p.setBrush(Fill);
    p.drawPolygon(shape);
    return pm;
  };
  QIcon icon;
  icon.addPixmap(arrow(QColor(0, 0, 128), Qt::white), QIcon::Normal);
  icon.addPixmap(arrow(QColor(0, 0, 128), Qt::white), QIcon::Active);
  icon.addPixmap(arrow(QColor(150, 150, 150, 150), QColor(255, 255, 255, 120)), QIcon::Disabled);
  return icon;
}

// Calls Handler on a left click of the watched widget.
class TClickFilter : public QObject {
 public:
  TClickFilter(QObject* Parent, std::function<void()> Handler)
      : QObject(Parent), FHandler(std::move(Handler)) {}
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // The release counts as the click, and returning true keeps it from the widget. Other events,
    // releases of other buttons included, go on to the base class.
    if (Event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
      ShowingExceptions(Watched, FHandler);
      return true;
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  std::function<void()> FHandler;
};

// A page tree: taking the focus selects no node by itself (a selection opens a page).
class TDemoTree : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // The image of a node, asked whenever the node is drawn, so that it follows the node's
  // expansion however it came about (a click, or code with the tree's signals blocked).
  std::function<QIcon(QTreeWidgetItem*)> ImageOf;

 protected:
  // The item view's own handler makes the first node current when there is none, which would open
  // its page. Without a current node the call therefore skips to the scroll area's handler, and
  // the viewport is repainted here instead.
  void focusInEvent(QFocusEvent* Event) override {
    if (currentItem()) {
      QTreeWidget::focusInEvent(Event);
    } else {
      QAbstractScrollArea::focusInEvent(Event);
      viewport()->update();
    }
  }
};

// A node of a page tree, whose image its tree gives.
class TDemoNode : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // The icon is computed on request and not stored, so no code has to update it when a node opens
  // or closes. A node outside a TDemoTree, or in one whose ImageOf is not set yet, falls back to
  // its stored data.
  QVariant data(int Column, int Role) const override {
    if (Column == 0 && Role == Qt::DecorationRole)
      if (auto* tree = dynamic_cast<TDemoTree*>(treeWidget()); tree && tree->ImageOf)
        return tree->ImageOf(const_cast<TDemoNode*>(this));
    return QTreeWidgetItem::data(Column, Role);
  }
};

}  // namespace

// ---- Tree nodes ---------------------------------------------------------------------

bool HasFormInfo(const QTreeWidgetItem* Node) { return Node && Node->data(0, InfoRole).isValid(); }

// A null node or one without info gives a default TJovFormInfo, so callers that must tell the two
// cases apart ask HasFormInfo first.
TJovFormInfo FormInfo(const QTreeWidgetItem* Node) {
  return Node ? Node->data(0, InfoRole).value<TJovFormInfo>() : TJovFormInfo();
}

void SetFormInfo(QTreeWidgetItem* Node, const TJovFormInfo& Info) {
  Node->setData(0, InfoRole, QVariant::fromValue(Info));
}

// Counts in tree order, a parent before its children, with collapsed nodes included. For a root
// with two children followed by a second root the indices are 0, 1, 2 and 3. A null node, or one
// outside a tree, gives -1.
int AbsoluteIndex(const QTreeWidgetItem* Node) {
  if (!Node || !Node->treeWidget()) return -1;
  int index = 0;
  for (QTreeWidgetItemIterator it(Node->treeWidget()); *it; ++it, ++index)
    if (*it == Node) return index;
  return -1;
}

// The inverse of AbsoluteIndex. An index below 0 or past the last node gives null, which previous,
// next and the presentation use as their end test. Each call walks from the first node.
QTreeWidgetItem* NodeAt(QTreeWidget* Tree, int AbsoluteIndex) {
  if (AbsoluteIndex < 0) return nullptr;
  int index = 0;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it, ++index)
    if (index == AbsoluteIndex) return *it;
  return nullptr;
}

int NodeCount(QTreeWidget* Tree) {
  int count = 0;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it) ++count;
  return count;
}

// A top node has level 0, its child 1, and a null node -1, as the count starts one below and rises
// once for each ancestor and the node itself.
int NodeLevel(const QTreeWidgetItem* Node) {
  int level = -1;
  for (; Node; Node = Node->parent()) ++level;
  return level;
}

QString SourceFileName(const QString& UnitName) { return UnitName + QStringLiteral(".cpp"); }

// ---- Sound ------------------------------------------------------------------------

bool PlayResourceSound(const QString& Name) {
  const QString path = QStringLiteral(":/sounds/") + Name;
  // Without the resource or an audio output nothing is played, and the caller is not held up by
  // the wait below.
  if (!QFile::exists(path) || QMediaDevices::audioOutputs().isEmpty()) return false;
  QSoundEffect effect;
  QEventLoop loop;
  bool started = false;
  // Connected before setSource, so that a status change during loading is not missed. The started
  // flag keeps the sound from being played twice, as both this handler and the check after
  // setSource may find it Ready.
  QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
    if (effect.status() == QSoundEffect::Ready && !started) {
      started = true;
      effect.play();
    } else if (effect.status() == QSoundEffect::Error) {
      loop.quit();
    }
  });
  QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
    if (!effect.isPlaying()) loop.quit();
  });
  // A device that never reports the end must not hold the program.
  QTimer::singleShot(4000, &loop, &QEventLoop::quit);
  effect.setSource(QUrl(QStringLiteral("qrc") + path));
  // Covers a sound that is Ready as soon as setSource returns.
  if (effect.status() == QSoundEffect::Ready && !started) {
    started = true;
    effect.play();
  }
  // A quit sent before exec has no effect on a loop that is not running, so a load that has failed
  // by now must not enter it. User input is held back while waiting, but timers still fire.
  if (effect.status() != QSoundEffect::Error) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return started;
}

// ---- The main window --------------------------------------------------------------

TJov6Form::TJov6Form(TComponent* AOwner) : TForm(AOwner) {
  SetName(QStringLiteral("Jov6Form"));
  ProgramFolder = QCoreApplication::applicationDirPath();
  BuildControls();
  const QStringList args = QCoreApplication::arguments();
  // Argument 0 is the program itself; argument 1 names the class of the page that FormShow opens
  // first.
  if (args.size() > 1) StartClassName = args.at(1);
  // The handlers use the widgets, so they are attached only after BuildControls has made them.
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

// FormDestroy sets the pointer to null after deleting the font, so once it has run this delete
// does nothing.
TJov6Form::~TJov6Form() { delete FBannerFont; }

void TJov6Form::BuildControls() {
  SetCaption(QStringLiteral("Plotvane Qen 6 - Superb Charting and Graphing Components"));
  resize(687, 425);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);

  // The banner strip.
  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setFixedHeight(41);
  auto* banner = new QHBoxLayout(Panel2);
  banner->setContentsMargins(0, 0, 0, 0);
  banner->setSpacing(0);
  Draw3D1 = new TDraw3D(Self());
  Draw3D1->SetName(QStringLiteral("Draw3D1"));
  Draw3D1->SetParentWidget(Panel2);
  Draw3D1->Widget()->setObjectName(QStringLiteral("Draw3D1"));
  Draw3D1->SetBevelOuter(bvLowered);
  Draw3D1->Gradient()->SetDirection(gdLeftRight);
  Draw3D1->Gradient()->SetMidColor(TColor(0x80FFFF));
  Draw3D1->Gradient()->SetEndColor(TColor(0x8000FF));
  Draw3D1->Gradient()->SetVisible(true);
  Draw3D1->OnAfterDraw = [this](TObject* Sender) { Draw3D1AfterDraw(Sender); };
  banner->addWidget(Draw3D1->Widget(), 1);

  // The buttons made with the banner's face as parent are in no layout and are placed by hand.
  // Previous covers x 6 to 34 and next 36 to 64, which leaves room for the text that
  // Draw3D1AfterDraw starts at 72.
  auto speedButton = [](QWidget* Parent, const QString& Name, const QString& Hint) {
    auto* b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setAutoRaise(true);
    b->setToolTip(Hint);
    return b;
  };
  QWidget* face = Draw3D1->Widget();
  BPrevious = speedButton(face, QStringLiteral("BPrevious"), QStringLiteral("Previous"));
  BPrevious->setIcon(BannerArrowIcon(true));
  BPrevious->setIconSize(QSize(22, 22));
  BPrevious->setGeometry(6, 6, 28, 28);
  BNext = speedButton(face, QStringLiteral("BNext"), QStringLiteral("Next"));
  BNext->setIcon(BannerArrowIcon(false));
  BNext->setIconSize(QSize(22, 22));
  BNext->setGeometry(36, 6, 28, 28);
  Label1 = new QLabel(QStringLiteral("www.example.com/plotvane"), face);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setToolTip(QStringLiteral("Visit our Web site !"));
  Label1->setCursor(Qt::PointingHandCursor);
  QFont linkFont = Label1->font();
  linkFont.setUnderline(true);
  Label1->setFont(linkFont);
  Label1->setStyleSheet(QStringLiteral("color: blue;"));
  Label1->adjustSize();
  Label1->move(376, 14);
  // A QLabel with plain text has no clicked signal, hence the filter. The label is its parent and
  // deletes it.
  Label1->installEventFilter(new TClickFilter(Label1, [this] { Label1Click(); }));

  Panel3 = new QFrame(Panel2);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  auto* buttons = new QHBoxLayout(Panel3);
  buttons->setContentsMargins(2, 6, 6, 6);
  buttons->setSpacing(4);
  Button2 = speedButton(Panel3, QStringLiteral("Button2"), QStringLiteral("About Plotvane Qen"));
  Button2->setText(QStringLiteral("&About..."));
  Button1 = new QPushButton(QStringLiteral("&Close"), Panel3);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setMaximumWidth(64);
  buttons->addWidget(Button2);
  buttons->addWidget(Button1);
  banner->addWidget(Panel3);
  main->addWidget(Panel2);

  // The trees on the left, the page on the right.
  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);

  // The order matters: TreeView1GetImageIndex returns positions in this list, 0 for a closed
  // folder, 1 for an open one, 2 for a page marked as new and 3 for a plain page.
  Images = {FolderIcon(false), FolderIcon(true), PageIcon(true), PageIcon(false)};
  auto tab = [](QTabWidget* Control, const QString& Name, const QString& Caption) {
    auto* sheet = new QWidget(Control);
    sheet->setObjectName(Name);
    auto* l = new QVBoxLayout(sheet);
    l->setContentsMargins(0, 0, 0, 0);
    Control->addTab(sheet, Caption);
    return sheet;
  };
  // Expects a sheet made by the tab lambda above, since it adds the tree to that sheet's layout.
  auto tree = [this](QWidget* Sheet, const QString& Name) {
    auto* t = new TDemoTree(Sheet);
    t->setObjectName(Name);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setRootIsDecorated(false);
    t->setIndentation(19);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setMouseTracking(true);  // hot tracking
    Sheet->layout()->addWidget(t);
    // This runs for nodes picked with the mouse or keyboard. SelectNode blocks the signal and
    // calls TreeView1Change directly.
    connect(t, &QTreeWidget::currentItemChanged, this, GuardedSlot(this, [this, t] { TreeView1Change(t); }));
    t->ImageOf = [this](QTreeWidgetItem* Node) { return Images.value(TreeView1GetImageIndex(Node)); };
    // Captions are shown whole: the column takes the widest one and the tree scrolls.
    t->header()->setStretchLastSection(false);
    t->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    t->setTextElideMode(Qt::ElideNone);
    return t;
  };
  PageControl1 = new QTabWidget(Splitter1);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setToolTip(QStringLiteral("Version 6 features"));
  TabSheet1 = tab(PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("What's New ?"));
  TreeView1 = tree(TabSheet1, QStringLiteral("TreeView1"));
  TabSheet2 = tab(PageControl1, QStringLiteral("TabSheet2"), QStringLiteral("All features"));
  TreeView2 = tree(TabSheet2, QStringLiteral("TreeView2"));
  TabSearch = tab(PageControl1, QStringLiteral("TabSearch"), QStringLiteral("Search"));
  TreeSearch = tree(TabSearch, QStringLiteral("TreeSearch"));
  // Connected after the tabs are added, because adding the first tab to an empty QTabWidget
  // changes its current page, and the handler uses widgets that are built further down.
  connect(PageControl1, &QTabWidget::currentChanged, this,
          GuardedSlot(this, [this] { PageControl1Change(); }));

  PageExample = new QTabWidget(Splitter1);
  PageExample->setObjectName(QStringLiteral("PageExample"));
  PageExample->setTabPosition(QTabWidget::South);
  TabExample = tab(PageExample, QStringLiteral("TabExample"), QStringLiteral("Example"));
  TabSource = tab(PageExample, QStringLiteral("TabSource"), QStringLiteral("Source Code"));
  TabSupport = tab(PageExample, QStringLiteral("TabSupport"), QStringLiteral("Support"));
  BuildSourceTab();
  BuildSearchTab();
  BuildSupportTab();
  connect(PageExample, &QTabWidget::currentChanged, this, GuardedSlot(this, [this] { PageExampleChange(); }));
  Splitter1->addWidget(PageControl1);
  Splitter1->addWidget(PageExample);
  Splitter1->setStretchFactor(1, 1);
  // The trees start with 213 of the form's 687 pixels and the page with the other 474. The stretch
  // factor above gives extra width to the page side.
  Splitter1->setSizes({213, 687 - 213});
  main->addWidget(Splitter1, 1);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setContextMenuPolicy(Qt::CustomContextMenu);
  main->addWidget(StatusBar1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  ShowAll1 = PopupMenu1->addAction(QStringLiteral("Show All"));
  ShowAll1->setObjectName(QStringLiteral("ShowAll1"));
  Presentation1 = PopupMenu1->addAction(QStringLiteral("Presentation"));
  Presentation1->setObjectName(QStringLiteral("Presentation1"));
  Presentation1->setCheckable(true);
  Checksource1 = PopupMenu1->addAction(QStringLiteral("Check source"));
  Checksource1->setObjectName(QStringLiteral("Checksource1"));
  connect(StatusBar1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { PopupMenu1->popup(StatusBar1->mapToGlobal(P)); });
  connect(PopupMenu1, &QMenu::aboutToShow, this, GuardedSlot(this, [this] { PopupMenu1Popup(); }));
  connect(ShowAll1, &QAction::triggered, this, GuardedSlot(this, [this] { ShowAll1Click(); }));
  connect(Checksource1, &QAction::triggered, this, GuardedSlot(this, [this] { Checksource1Click(); }));
  // Trace for a mark that is off: the click turns it on, the block below turns it off again
  // without signals, and Presentation1Click turns it on and starts Timer1. That way the handler
  // works the same when it is called directly.
  connect(Presentation1, &QAction::triggered, this, [this] {
    // The menu has toggled the mark already; the handler toggles it itself.
    {
      const QSignalBlocker quiet(Presentation1);
      Presentation1->setChecked(!Presentation1->isChecked());
    }
    ShowingExceptions(this, [&] { Presentation1Click(); });
  });

  // The memos are never laid out or shown here; they hold the tree definitions as text, one node
  // to a line, for LoadDemoTree to split.
  auto memo = [this](const QString& Name, const QStringList& Lines) {
    auto* m = new QPlainTextEdit(this);
    m->setObjectName(Name);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setPlainText(Lines.join(QLatin1Char('\n')));
    m->hide();
    return m;
  };
  Memo1 = memo(QStringLiteral("Memo1"), WhatsNewTreeLines());
  Memo2 = memo(QStringLiteral("Memo2"), AllFeaturesTreeLines());

  Timer1 = new TTimer(Self());
  Timer1->SetName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(4000);
  Timer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };
  Timer2 = new TTimer(Self());
  Timer2->SetName(QStringLiteral("Timer2"));
  Timer2->SetEnabled(false);  // runs once the window is built
  Timer2->SetInterval(1500);
  Timer2->OnTimer = [this](TObject* Sender) { Timer2Timer(Sender); };

  connect(BPrevious, &QToolButton::clicked, this, GuardedSlot(this, [this] { BPreviousClick(); }));
  connect(BNext, &QToolButton::clicked, this, GuardedSlot(this, [this] { BNextClick(); }));
  connect(Button2, &QToolButton::clicked, this, GuardedSlot(this, [this] { Button2Click(); }));
  connect(Button1, &QPushButton::clicked, this, GuardedSlot(this, [this] { Button1Click(); }));
  SetActiveControl(TreeView1);
}

// ---- Trees ------------------------------------------------------------------------

void TJov6Form::LoadDemoTree(QTreeWidget* Tree, QPlainTextEdit* Memo) {
  Tree->setUpdatesEnabled(false);
  {
    // Clearing and filling the tree can change its current item, which would open or free pages in
    // the middle of the load.
    const QSignalBlocker quiet(Tree);
    Tree->clear();
    // Each leading space one level deeper, under the last node of the level above.
    QList<QTreeWidgetItem*> last;
    const QStringList lines = Memo->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
      int depth = 0;
      while (depth < line.size() && line.at(depth) == QLatin1Char(' ')) ++depth;
      const QString text = line.mid(depth);
      if (text.isEmpty()) continue;
      // The list holds the path of last nodes, one for each level. Take lines indented by 0, 1, 3
      // and 1 spaces, called A, B, C and D. B goes under A; C is cut back from depth 3 to 2 and
      // goes under B; for D the list shrinks to A alone, so D becomes a second child of A. The cut
      // also keeps the index below within the list.
      depth = std::min(depth, int(last.size()));
      last.resize(depth);
      auto* node = depth == 0 ? new TDemoNode(Tree) : new TDemoNode(last.at(depth - 1));
      last.append(node);
      const int comma = text.indexOf(QLatin1Char(','));
      // A line without a comma is a plain heading. It gets no info, so selecting it leaves the
      // open page as it is.
      if (comma < 0) {
        node->setText(0, text);
        continue;
      }
      // The line "Bars,TBarPage,BarUnit" gives the caption Bars, the class TBarPage and the unit
      // BarUnit. With only "Bars,TBarPage" the unit stays empty, and the source tab is hidden for
      // that node.
      node->setText(0, text.left(comma));
      const QString rest = text.mid(comma + 1);
      const int second = rest.indexOf(QLatin1Char(','));
      TJovFormInfo info;
      info.ClassName = second < 0 ? rest : rest.left(second);
      info.UnitName = second < 0 ? QString() : rest.mid(second + 1);
      // A page not built yet leaves its node without a class instead of stopping the
      // program; selecting the node says which class is missing.
      const QMetaObject* c = GetClass(info.ClassName);
      // ShowDemoForm creates the class as a form, so a registered class that does not descend from
      // TForm is treated like a missing one.
      if (c && c->inherits(&TForm::staticMetaObject)) info.FormClass = c;
      SetFormInfo(node, info);
    }
    if (Tree->topLevelItemCount() > 0) Tree->topLevelItem(0)->setExpanded(true);
  }
  Tree->setUpdatesEnabled(true);
}

// TDemoNode is local to this unit, so this is the way for other code to get a node whose icon
// follows its tree. The node is added at the top level of the tree, which owns it.
QTreeWidgetItem* TJov6Form::NewDemoNode(QTreeWidget* Tree) { return new TDemoNode(Tree); }

// A node with children is shown as a folder, even if it has a page of its own. Leaves get the
// image with the red dot in the first tree and the plain one in the others.
int TJov6Form::TreeView1GetImageIndex(QTreeWidgetItem* Node) const {
  if (Node->childCount() > 0) return Node->isExpanded() ? 1 : 0;
  return Node->treeWidget() == TreeView1 ? 2 : 3;
}

// Any current tab other than the second and the search tab, or none at all, counts as the first
// tree.
QTreeWidget* TJov6Form::ActiveTree() const {
  QWidget* page = PageControl1->currentWidget();
  if (page == TabSheet2) return TreeView2;
  if (page == TabSearch) return TreeSearch;
  return TreeView1;
}

QString TJov6Form::CurrentUnitName() const {
  const QTreeWidgetItem* node = ActiveTree()->currentItem();
  return HasFormInfo(node) ? FormInfo(node).UnitName : QString();
}

// UpperName must be in upper case already, as only the node's name is converted. The first match
// in tree order is selected, which also opens its page. Nodes whose class was not found are
// compared by the name in their line.
bool TJov6Form::FindDemoByClass(QTreeWidget* Tree, const QString& UpperName) {
  for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
    if (!HasFormInfo(*it)) continue;
    const TJovFormInfo info = FormInfo(*it);
    const QString name = info.FormClass ? ClassNameOf(info.FormClass) : info.ClassName;
    if (name.toUpper() == UpperName) {
      SelectNode(Tree, *it);
      return true;
    }
  }
  return false;
}

// Blocking the signals keeps currentItemChanged from opening the page, so the one call after the
// block does it. That call is made even if the node was current before, and so the page is created
// anew. A null node clears the current item.
void TJov6Form::SelectNode(QTreeWidget* Tree, QTreeWidgetItem* Node) {
  {
    const QSignalBlocker quiet(Tree);
    Tree->setCurrentItem(Node);
    if (Node) Tree->scrollToItem(Node);
  }
  TreeView1Change(Tree);
}

// ---- Pages ------------------------------------------------------------------------

void TJov6Form::FreeCurrentForm() {
  if (TForm* page = FCurrentForm) {
    // The member is cleared before the page is freed, so code that runs during the destruction
    // does not find a half-destroyed page in it.
    FCurrentForm = nullptr;
    page->Free();
  }
}

// The caller must have freed the previous page and checked that FormClass is not null. The page
// stays hidden while it loses its border and moves into the example tab, so it does not appear as
// a window of its own first.
void TJov6Form::ShowDemoForm(const TJovFormInfo& Info) {
  TForm* page = CreateForm(Info.FormClass, Self());
  page->hide();
  page->SetBorderStyle(bsNone);
  page->setParent(TabExample);
  page->SetAlign(alClient);
  FCurrentForm = page;
  page->show();
}

void TJov6Form::SelectDemo(QTreeWidget* Tree) {
  QTreeWidgetItem* node = Tree->currentItem();
  if (!node) return;
  QString text = node->text(0);
  // A heading only changes the status bar, and the page opened before stays.
  if (!HasFormInfo(node)) {
    StatusBar1->showMessage(text);
    return;
  }
  const TJovFormInfo info = FormInfo(node);
  if (!info.UnitName.isEmpty())
    text += QStringLiteral(" (") + SourceFileName(info.UnitName) + QStringLiteral(")");
  if (!info.FormClass) text += QStringLiteral(" - Class %1 not found").arg(info.ClassName);
  StatusBar1->showMessage(text);
  // The old page goes even when the new class is missing; the example tab is then empty and the
  // status bar names the class.
  FreeCurrentForm();
  if (info.FormClass) ShowDemoForm(info);
  // The check comes after the page is shown, so the exception leaves the page and status text of
  // the node whose source was not found on view.
  if (FCheckSource && !info.UnitName.isEmpty()) {
    const QString file = SourceFileName(info.UnitName);
    const QString folder = GetDemoPath();
    if (folder.isEmpty() || !QFileInfo::exists(SourceFilePath(folder, info.UnitName)))
      throw Exception(file + QStringLiteral(" not found."));
  }
}

void TJov6Form::UpdateSourceTab() {
  // Goes by the active tree, not by the tree that changed last, so it has to be called again after
  // a tab switch made with signals blocked.
  const bool visible = !CurrentUnitName().isEmpty();
  // A hidden current tab would hand the right side to the tab after it (Support).
  if (!visible && PageExample->currentWidget() == TabSource) {
    const QSignalBlocker quiet(PageExample);
    PageExample->setCurrentWidget(TabExample);
  }
  PageExample->setTabVisible(PageExample->indexOf(TabSource), visible);
}

void TJov6Form::TreeView1Change(QTreeWidget* Sender) {
  {
    const QSignalBlocker quiet(PageExample);
    PageExample->setCurrentWidget(TabExample);
  }
  // The destructor runs however SelectDemo ends, so the buttons and the source tab match the
  // selection even if a page throws while it is created. With 10 nodes, index 0 disables previous
  // and index 9 disables next, as 9 < 9 fails. With no current node the index is -1: previous is
  // off, and next is on if the tree has nodes.
  struct Finally {
    TJov6Form* Form;
    QTreeWidget* Tree;
    ~Finally() {
      const int index = AbsoluteIndex(Tree->currentItem());
      Form->BPrevious->setEnabled(index > 0);
      Form->BNext->setEnabled(index < NodeCount(Tree) - 1);
      Form->UpdateSourceTab();
    }
  } finally{this, Sender};
  SelectDemo(Sender);
}

QString TJov6Form::StatusText() const { return StatusBar1->currentMessage(); }

QString TJov6Form::GetDemoPath() const {
  const QSettings settings(QStringLiteral("Quorin Software"), QStringLiteral("Plotvane Qen v6 VCL"));
  const QString stored = settings.value(QStringLiteral("DemoPath")).toString();
  // A stored path wins as it stands; next comes the current folder if it holds the project file,
  // and last the search from the program's folder. An empty result means no folder is known, which
  // SelectDemo and PageControl1Change test for.
  if (!stored.isEmpty()) return stored;
  if (QFileInfo::exists(QDir::current().filePath(DemoProjectFile))) return QDir::currentPath();
  // The pages folder beside the program, or that of the source tree the program was built in.
  return FindDemoFolder(ProgramFolder);
}

void TJov6Form::TrimWorkingSet() {
  // The memory manager of this system returns what it can by itself.
}

// ---- Form events ------------------------------------------------------------------

void TJov6Form::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Label1->setAutoFillBackground(false);  // the banner shows through
  {
    // The trees are still empty here, so a tab change must not run the handler that opens a page.
    const QSignalBlocker quiet(PageControl1);
    PageControl1->setCurrentWidget(TabSheet1);
  }
  LoadDemoTree(TreeView1, Memo1);
  LoadDemoTree(TreeView2, Memo2);
  if (QTreeWidgetItem* first = TreeView1->topLevelItem(0); first && first->childCount() > 0)
    first->child(0)->setExpanded(true);
  FTextColor = clRed;
  FOutlineColor = clWhite;
  FBannerFont = new TJovFont();
  FBannerFont->SetName(QStringLiteral("Arial Black"));
  FBannerFont->SetSize(26);
  FBannerFont->SetStyle(TFontStyles(fsBold) | fsItalic);
  FBannerFont->SetColor(clNavy);
  TChartHiddenPen* outline = FBannerFont->OutLine();
  outline->SetColor(clWhite);
  outline->SetStyle(psSolid);
  outline->SetWidth(1);
  outline->SetVisible(true);
  FBannerFont->Shadow()->SetHorizSize(2);
  FBannerFont->Shadow()->SetVertSize(2);
  TJovFontGradient* gradient = FBannerFont->Gradient();
  gradient->SetStartColor(clGreen);
  gradient->SetMidColor(clNavy);
  gradient->SetEndColor(clRed);
  gradient->SetDirection(gdRightLeft);
  gradient->SetVisible(true);
  // Started last, when the colours and the font that the banner animation uses are set.
  Timer2->SetEnabled(true);
}

void TJov6Form::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  TrimWorkingSet();
  CenterOnScreen();
  {
    const QSignalBlocker quiet(PageExample);
    PageExample->setCurrentWidget(TabExample);
  }
  if (StartClassName.isEmpty()) {
    SelectNode(TreeView1, TreeView1->topLevelItem(0));
  } else {
    // FindDemoByClass opens the page itself, so the tab is switched only if the second tree had
    // the match, and with signals blocked, as PageControl1Change would create the page again.
    // While the second tree is searched the first is still the active one, and the source tab is
    // therefore brought up to date once more at the end.
    const QString upper = StartClassName.toUpper();
    if (!FindDemoByClass(TreeView1, upper) && FindDemoByClass(TreeView2, upper)) {
      {
        const QSignalBlocker quiet(PageControl1);
        PageControl1->setCurrentWidget(TabSheet2);
      }
    }
  }
  // Also when no node was found: no page, no source.
  UpdateSourceTab();
  TrimWorkingSet();
}

void TJov6Form::FormClose(TObject* Sender, TCloseAction& Action) {
  Q_UNUSED(Sender)
  Q_UNUSED(Action)
  FClosing = true;
  // With both timers off no presentation step or banner change comes after closing, and FClosing
  // ends a show-all run at its next node.
  Timer1->SetEnabled(false);
  Timer2->SetEnabled(false);
}

void TJov6Form::FormDestroy(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  Timer2->SetEnabled(false);
  // The page is freed while the window and its tabs still exist.
  FreeCurrentForm();
  delete FBannerFont;
  FBannerFont = nullptr;
  // Played last, because the wait runs an event loop in which timers would still fire; they are
  // stopped and the page is gone by now.
  PlayResourceSound(QStringLiteral("THANKYOU"));
}

// ---- Navigation -------------------------------------------------------------------

void TJov6Form::BNextClick() {
  QTreeWidget* tree = ActiveTree();
  // Without a current node the index is -1, so next goes to node 0. Past the last node NodeAt
  // gives null and nothing happens.
  if (QTreeWidgetItem* node = NodeAt(tree, AbsoluteIndex(tree->currentItem()) + 1)) SelectNode(tree, node);
}

void TJov6Form::BPreviousClick() {
  QTreeWidget* tree = ActiveTree();
  // From node 0 the index asked for is -1, and without a current node it is -2; NodeAt gives null
  // for both.
  if (QTreeWidgetItem* node = NodeAt(tree, AbsoluteIndex(tree->currentItem()) - 1)) SelectNode(tree, node);
}

void TJov6Form::PageControl1Change() {
  if (PageControl1->currentWidget() == TabSearch) {
    // Searching in the sources needs their folder, so without one the box is disabled and also
    // unchecked, or a mark set earlier would stay on. The open page is left alone until a node is
    // selected.
    const bool known = !GetDemoPath().isEmpty();
    CBSearchSource->setEnabled(known);
    if (!known) CBSearchSource->setChecked(false);
    CBSearch->setFocus();
    return;
  }
  {
    // Leaving for another tab drops the search tree's selection, with signals blocked so that this
    // does not count as picking a node. The page of the newly active tree is then opened.
    const QSignalBlocker quiet(TreeSearch);
    TreeSearch->setCurrentItem(nullptr);
    TreeSearch->clearSelection();
  }
  TreeView1Change(ActiveTree());
}

void TJov6Form::PopupMenu1Popup() {
  ShowAll1->setText(QStringLiteral("Show all (%1)").arg(NodeCount(ActiveTree())));
}

void TJov6Form::ShowAll1Click() {
  // processEvents can run code that deletes this form. The guarded pointer turns null then, and it
  // is tested before FClosing, a member that could no longer be read.
  QPointer<TJov6Form> self(this);
  QTreeWidget* tree = ActiveTree();
  const int count = NodeCount(tree);
  for (int i = 0; i < count; ++i) {
    // The node is looked up again in each round, since events handled in between may change the
    // tree; if it has become shorter, the run ends.
    QTreeWidgetItem* node = NodeAt(tree, i);
    if (!node) break;
    SelectNode(tree, node);
    QCoreApplication::processEvents();
    // Closing the window, or the window going, ends the run.
    if (!self || FClosing) return;
  }
}

void TJov6Form::Checksource1Click() {
  // While the flag is set, SelectDemo throws for the first page whose source is not found. That
  // ends the run at this page, and the handler below clears the flag before passing the exception
  // on.
  FCheckSource = true;
  try {
    ShowAll1Click();
  } catch (...) {
    FCheckSource = false;
    throw;
  }
  FCheckSource = false;
}

void TJov6Form::Presentation1Click() {
  Presentation1->setChecked(!Presentation1->isChecked());
  // The timer follows the mark. Turning it on starts at the first node of the active tree, and
  // turning it off leaves the current page open.
  Timer1->SetEnabled(Presentation1->isChecked());
  if (Presentation1->isChecked()) {
    QTreeWidget* tree = ActiveTree();
    SelectNode(tree, NodeAt(tree, 0));
  }
}

void TJov6Form::Timer1Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  Timer1->SetEnabled(false);
  QTreeWidget* tree = ActiveTree();
  QTreeWidgetItem* next = NodeAt(tree, AbsoluteIndex(tree->currentItem()) + 1);
  if (!next) {
    // Past the last node the presentation is over.
    Presentation1->setChecked(false);
    return;
  }
  // The timer is off while the page is built, so a slow page gets its full 4 seconds afterwards.
  // The mark is read again because it may have been cleared in the meantime.
  SelectNode(tree, next);
  Timer1->SetEnabled(Presentation1->isChecked());
}

void TJov6Form::Button1Click() { close(); }

void TJov6Form::Button2Click() { ShowAboutForm(); }

void TJov6Form::Label1Click() { ShellOpen(this, Label1->text()); }

// ---- Banner -----------------------------------------------------------------------

void TJov6Form::Timer2Timer(TObject* Sender) {
  Q_UNUSED(Sender)
  struct Pair {
    TColor Text, Outline;
  };
  static const Pair Cycle[] = {{clRed, clWhite}, {clYellow, clBlack}, {clBlue, clYellow}, {clGreen, clRed}};
  // Finds the current pair and takes the one after it: red on white is entry 0, so entry 1, yellow
  // on black, follows, and after entry 3 the remainder of 4 leads back to 0. Colours that match no
  // pair start at entry 0.
  int next = 0;
  for (int i = 0; i < 4; ++i)
    if (Cycle[i].Text == FTextColor && Cycle[i].Outline == FOutlineColor) next = (i + 1) % 4;
  FTextColor = Cycle[next].Text;
  FOutlineColor = Cycle[next].Outline;
  Draw3D1->Invalidate();
}

void TJov6Form::Draw3D1AfterDraw(TObject* Sender) {
  Q_UNUSED(Sender)
  if (!FBannerFont) return;
  TCanvas3D* canvas = Draw3D1->Canvas();
  // The same font draws both parts, and the last pass left it in the colours of the digit without
  // a gradient, so these are set again for the product name.
  FBannerFont->SetColor(clNavy);
  FBannerFont->OutLine()->SetColor(clWhite);
  FBannerFont->Gradient()->SetVisible(true);
  canvas->SelectFont(FBannerFont);
  const QString product = QStringLiteral("Plotvane Qen");
  canvas->OutputText(72, -6, product);
  // The digit follows the name after half a space. With a name 300 wide and a space 10 wide, x is
  // 72 + 300 + 5 = 377.
  const int x = 72 + canvas->MeasureTextWidth(product) + canvas->MeasureTextWidth(QStringLiteral(" ")) / 2;
  FBannerFont->OutLine()->SetColor(FOutlineColor);
  FBannerFont->SetColor(FTextColor);
  FBannerFont->Gradient()->SetVisible(false);
  // Selected again so that the canvas takes up the colours changed since the first SelectFont.
  canvas->SelectFont(FBannerFont);
  canvas->OutputText(x, -6, QStringLiteral("6"));
}
