/*
 * A maze game is played on a chart: walls, dots, ghosts and player are all points of one bubble
 * series, and a point's colour tells what it is. Mazes are lines of letters, from the built-in
 * list or an ini file, and NewGame turns them into points. The first key starts a game; a
 * single-shot timer then runs IdleStep, which calls Step when enough ticks have passed and
 * schedules the next. Step probes ahead of the player and each ghost, moves them a quarter cell,
 * and settles collisions. Eating or being caught deletes points, so indexes must be found again
 * afterwards.
 */
#include "Game_Vorlo.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "BubbleCh.h"
#include "Chart.h"
#include "Dialogs.h"
#include "EditChar.h"
#include "IniFiles.h"
#include "InputQuery.h"
#include "SysInfo.h"

namespace Pages {

// LoadGame throws this for a maze line that is too long or a maze without a player, in both cases
// before it has changed the game in play.
PLOTVANE_EXCEPTION(EVorloMazeError, Exception)

namespace {

// In a maze, x is a wall, o a dot, p the player, r a red ghost and g a green one. The first line
// is the top row. BuildMaze leaves a cell empty for other letters.
const QStringList& DefaultMaze() {
  static const QStringList lines = {
      QStringLiteral("xxxxxxxxxxxxxxx"), QStringLiteral("xoooooooooooxox"), QStringLiteral("xoxxxoxoxoxxxox"),
      QStringLiteral("xoooxoxoxooooox"), QStringLiteral("xxxoxoxoxxxxxox"), QStringLiteral("xoooxoxooooooox"),
      QStringLiteral("xoxxrrrxxoxxxox"), QStringLiteral("xoooxxxoooxooox"), QStringLiteral("xxoooxoooxxoxxx"),
      QStringLiteral("xooxxxxxooxooox"), QStringLiteral("xoooxoxoooxoxox"), QStringLiteral("xoxoopooxoxoxgx"),
      QStringLiteral("xxxxxxxxxxxxxxx")};
  return lines;
}

// LoadGame and SaveGame share these section names, so changing one makes the games saved earlier
// unreadable in that part.
const QString MapSection = QStringLiteral("JovVorloMap");
const QString OptionsSection = QStringLiteral("JovVorloOptions");

// The opposite of left is right and of right left, of up down; of down and of no
// direction, up.
unsigned char Opposite(unsigned char D) {
  switch (D) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 4;
    default: return 3;
  }
}

QToolButton* NewSpeedButton(QWidget* Parent, const QString& Name, const QString& Text, const QString& Hint,
                            bool Checkable) {
  auto* b = new QToolButton(Parent);
  b->setObjectName(Name);
  b->setText(Text);
  b->setToolTip(Hint);
  b->setCheckable(Checkable);
  b->setAutoRaise(true);
  // A button that took the focus would take the keyboard away from the board.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

TJovVorloForm::TJovVorloForm(TComponent* AOwner) : TForm(AOwner) {
  resize(560, 460);
  // The clock is a function object, so another source of ticks can be put in its place. IdleStep
  // and ScheduleStep both read it, and must see the same clock.
  TickCount = [] { return GetTickCount(); };
  RankingFile = QStringLiteral("jovvorlo.ini");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The menu.
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);
  QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
  New1 = file->addAction(QStringLiteral("&New"));
  New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  Open1 = file->addAction(QStringLiteral("&Open..."));
  Open1->setShortcut(QKeySequence(Qt::Key_F3));
  Save1 = file->addAction(QStringLiteral("&Save..."));
  Save1->setShortcut(QKeySequence(Qt::Key_F2));
  QMenu* options = MainMenu1->addMenu(QStringLiteral("&Options"));
  Zoomed1 = options->addAction(QStringLiteral("&Zoomed"));
  N3Dimensions1 = options->addAction(QStringLiteral("3 &Dimensions"));
  ShowAxis1 = options->addAction(QStringLiteral("Show &Axis"));
  ShowLegend1 = options->addAction(QStringLiteral("Show &Legend"));
  for (QAction* a : {New1, Open1, Save1, Zoomed1, N3Dimensions1, ShowAxis1, ShowLegend1}) {
    // The shortcuts work only while the focus is within this form, so they do not answer keys
    // meant for other pages. For that context the actions must belong to the form too, hence
    // addAction.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }
  New1->setObjectName(QStringLiteral("New1"));
  Open1->setObjectName(QStringLiteral("Open1"));
  Save1->setObjectName(QStringLiteral("Save1"));
  Zoomed1->setObjectName(QStringLiteral("Zoomed1"));
  N3Dimensions1->setObjectName(QStringLiteral("N3Dimensions1"));
  ShowAxis1->setObjectName(QStringLiteral("ShowAxis1"));
  ShowLegend1->setObjectName(QStringLiteral("ShowLegend1"));
  for (QAction* a : {Zoomed1, N3Dimensions1, ShowAxis1, ShowLegend1}) a->setCheckable(true);
  N3Dimensions1->setChecked(true);
  ShowAxis1->setChecked(true);
  layout->addWidget(MainMenu1);

  // The tool bar.
  Panel3 = new QFrame(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFrameShape(QFrame::Panel);
  Panel3->setFrameShadow(QFrame::Raised);
  auto* tools = new QHBoxLayout(Panel3);
  tools->setContentsMargins(4, 2, 4, 2);
  tools->setSpacing(2);
  SpeedButton1 = NewSpeedButton(Panel3, QStringLiteral("SpeedButton1"), QStringLiteral("Open"),
                                QStringLiteral("Open a saved Game !"), false);
  SpeedButton2 = NewSpeedButton(Panel3, QStringLiteral("SpeedButton2"), QStringLiteral("Save"),
                                QStringLiteral("Save Game to Disk"), false);
  SpeedButton3 = NewSpeedButton(Panel3, QStringLiteral("SpeedButton3"), QStringLiteral("New"),
                                QStringLiteral("Re-Start New Game !"), false);
  SpeedButton4 = NewSpeedButton(Panel3, QStringLiteral("SpeedButton4"), QStringLiteral("Zoom"),
                                QStringLiteral("Toggle Zoom On / Off"), true);
  SpeedButton5 = NewSpeedButton(Panel3, QStringLiteral("SpeedButton5"), QStringLiteral("Legend"),
                                QStringLiteral("Toggle Legend On / Off"), true);
  SpeedButton6 = NewSpeedButton(Panel3, QStringLiteral("SpeedButton6"), QStringLiteral("Axis"),
                                QStringLiteral("Toggle Axis On / Off"), true);
  SpeedButton7 = NewSpeedButton(Panel3, QStringLiteral("SpeedButton7"), QStringLiteral("3D"),
                                QStringLiteral("Toggle 3D On / Off"), true);
  for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
                         SpeedButton7})
    tools->addWidget(b);
  tools->addSpacing(12);
  BitBtn1 = new QPushButton(QStringLiteral("&Edit Chart..."), Panel3);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setFocusPolicy(Qt::NoFocus);
  tools->addWidget(BitBtn1);
  tools->addStretch(1);
  layout->addWidget(Panel3);

  // The score strip with the chart of the dots left.
  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(41);
  auto* strip = new QHBoxLayout(Panel1);
  strip->setContentsMargins(8, 2, 8, 2);
  strip->setSpacing(6);
  Label2 = new QLabel(QStringLiteral("Score:"), Panel1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label1 = new QLabel(QStringLiteral("0"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  // Room for five digits is kept from the start, so the chart beside the label does not shift as
  // the score grows.
  Label1->setMinimumWidth(Label1->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
  Label3 = new QLabel(QStringLiteral("Lives:"), Panel1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label4 = new QLabel(QStringLiteral("3"), Panel1);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setMinimumWidth(Label4->fontMetrics().horizontalAdvance(QStringLiteral("00")));
  for (QLabel* l : {Label2, Label1, Label3, Label4}) strip->addWidget(l);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label4->setFont(bold);
  Chart2 = new TChart(Self());
  Chart2->SetName(QStringLiteral("Chart2"));
  Chart2->SetParentWidget(Panel1);
  Chart2->Widget()->setObjectName(QStringLiteral("Chart2"));
  Chart2->SetColor(clSilver);
  Chart2->SetAxisVisible(false);
  Chart2->SetView3DWalls(false);
  Chart2->Frame()->SetVisible(false);
  Chart2->Legend()->SetVisible(false);
  Chart2->Title()->SetVisible(false);
  Chart2->SetChart3DPercent(40);
  Chart2->SetMarginRight(40);
  Chart2->SetMarginTop(0);
  Chart2->SetMarginBottom(0);
  Chart2->SetBevelOuter(bvNone);
  // The axis is fixed so that the bar gets visibly shorter as dots are eaten. An automatic axis
  // could rescale with the bar.
  Chart2->BottomAxis()->SetAutomatic(false);
  Chart2->BottomAxis()->SetRange(0, 347);
  Chart2->Widget()->setMinimumWidth(160);
  HorizBarSeries1 = new THorizBarSeries(Self());
  HorizBarSeries1->SetName(QStringLiteral("HorizBarSeries1"));
  HorizBarSeries1->SetParentChart(Chart2);
  HorizBarSeries1->SetSeriesColor(clNavy);
  HorizBarSeries1->BarBrush()->SetColor(clWhite);
  HorizBarSeries1->BarPen()->SetColor(clWhite);
  HorizBarSeries1->Marks()->SetVisible(true);
  // The bar's length, its X value: the value of a horizontal bar.
  HorizBarSeries1->Marks()->SetStyle(smsValue);
  strip->addWidget(Chart2->Widget(), 1);
  layout->addWidget(Panel1);

  // The board.
  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  Chart1->SetParentWidget(this);
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  Chart1->Widget()->setFocusPolicy(Qt::StrongFocus);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);
  Chart1->Zoom()->SetAnimated(true);
  Chart1->Zoom()->SetAnimatedSteps(12);
  Chart1->OnUndoZoom = [this](TObject* Sender) { Chart1UndoZoom(Sender); };
  Walls = new TBubbleSeries(Self());
  Walls->SetName(QStringLiteral("Walls"));
  Walls->SetParentChart(Chart1);
  Walls->Pointer()->SetStyle(psCircle);
  Walls->Pointer()->SetHorizSize(16);
  Walls->Pointer()->SetVertSize(16);
  Walls->Pointer()->Pen()->SetColor(clNavy);
  Walls->Marks()->SetVisible(false);
  // All points belong to one series, so the shape is chosen point by point from the kind:
  // rectangles for walls, circles for the rest.
  Walls->OnGetPointerStyle = [this](TChartSeries*, int ValueIndex) {
    return IsWall(ValueIndex) ? psRectangle : psCircle;
  };
  // The mouth and eyes go on after the points are drawn, since they must lie on top of the
  // player's circle.
  Walls->AfterDrawValues = [this](TObject* Sender) { WallsAfterDrawValues(Sender); };
  layout->addWidget(Chart1->Widget(), 1);
  SetActiveControl(Chart1->Widget());

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* bottom = new QVBoxLayout(Panel2);
  bottom->setContentsMargins(8, 2, 8, 2);
  bottom->setSpacing(0);
  Label5 = new QLabel(QStringLiteral("Any key to Start.  Arrow keys to move."), Panel2);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label7 = new QLabel(QStringLiteral("Left mouse button to Zoom. Right mouse button to Scroll."), Panel2);
  Label7->setObjectName(QStringLiteral("Label7"));
  bottom->addWidget(Label5);
  bottom->addWidget(Label7);
  layout->addWidget(Panel2);

  SaveDialog1 = new TSaveDialog(Self());
  SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
  SaveDialog1->SetDefaultExt(QStringLiteral("JOV"));
  SaveDialog1->SetFilter(QStringLiteral("JovVorlo Game Files|*.JOV"));
  SaveDialog1->SetOptions(SaveDialog1->Options() | ofOverwritePrompt);

  FStepTimer = new QTimer(this);
  // The timer fires once and IdleStep starts it again, so steps cannot pile up and each wait can
  // have a new length.
  FStepTimer->setSingleShot(true);
  FStepTimer->setTimerType(Qt::PreciseTimer);
  connect(FStepTimer, &QTimer::timeout, this, GuardedSlot(this, [this] {
            bool done = true;
            // The flag only tells an idle handler whether more is to come. Here it is not needed,
            // because IdleStep schedules its own next call.
            IdleStep(done);
          }));

  auto menu = [this](QAction* A, auto F) { connect(A, &QAction::triggered, this, GuardedSlot(this, F)); };
  menu(New1, [this] { New1Click(); });
  menu(Open1, [this] { Open1Click(); });
  menu(Save1, [this] { Save1Click(); });
  // A checkable item turns its own check mark when triggered; the handlers turn it, so
  // the item's own turn is undone first.
  auto option = [this](QAction* A, auto F) {
    connect(A, &QAction::triggered, this, GuardedSlot(this, [A, F] {
              A->setChecked(!A->isChecked());
              F();
            }));
  };
  option(Zoomed1, [this] { Zoomed1Click(); });
  option(N3Dimensions1, [this] { N3Dimensions1Click(); });
  option(ShowAxis1, [this] { ShowAxis1Click(); });
  option(ShowLegend1, [this] { ShowLegend1Click(); });
  auto button = [this](QAbstractButton* B, auto F) { connect(B, &QAbstractButton::clicked, this, GuardedSlot(this, F)); };
  button(SpeedButton1, [this] { Open1Click(); });
  button(SpeedButton2, [this] { Save1Click(); });
  button(SpeedButton3, [this] { New1Click(); });
  // A checkable button turns itself when clicked, whatever the handler then does. SyncButtons sets
  // it afterwards from the real state.
  button(SpeedButton4, [this] {
    Zoomed1Click();
    SyncButtons();
  });
  button(SpeedButton5, [this] {
    ShowLegend1Click();
    SyncButtons();
  });
  button(SpeedButton6, [this] {
    ShowAxis1Click();
    SyncButtons();
  });
  button(SpeedButton7, [this] {
    N3Dimensions1Click();
    SyncButtons();
  });
  button(BitBtn1, [this] { BitBtn1Click(); });

  // The form sees every key first.
  qApp->installEventFilter(this);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
  // FormClose is also run on destruction, for a form destroyed without being closed. Running it
  // twice does no harm.
  OnDestroy = [this](TObject*) { FormClose(); };
}

TJovVorloForm::~TJovVorloForm() {
  // The filter sits on the application object, which outlives the form, and is taken off before
  // the form's members go.
  qApp->removeEventFilter(this);
  StopSteps();
}

// ---- Kinds ----

bool TJovVorloForm::IsWall(int Index) const {
  // An index outside the board gives false, here and in the other kind tests, so the -1 of a
  // failed search can be passed in without a check.
  return Index >= 0 && Index < Walls->Count() && Walls->ValueColor(Index) == VorloWall;
}
bool TJovVorloForm::IsDot(int Index) const {
  return Index >= 0 && Index < Walls->Count() && Walls->ValueColor(Index) == VorloDot;
}
bool TJovVorloForm::IsGhost(int Index) const {
  if (Index < 0 || Index >= Walls->Count()) return false;
  const TColor c = Walls->ValueColor(Index);
  return c == VorloRedGhost || c == VorloGreenGhost;
}
bool TJovVorloForm::IsPlayer(int Index) const {
  return Index >= 0 && Index < Walls->Count() && Walls->ValueColor(Index) == VorloPlayer;
}
int TJovVorloForm::CountOf(TColor Kind) const {
  int n = 0;
  for (int i = 0; i < Walls->Count(); ++i)
    if (Walls->ValueColor(i) == Kind) ++n;
  return n;
}

// ---- Board ----

void TJovVorloForm::BuildMaze(bool WallsAndDots) {
  const int n = int(MazeLines.size());
  for (int L = n - 1; L >= 0; --L) {
    const QString& line = MazeLines.at(L);
    for (int i = 0; i < line.size(); ++i) {
      // A cell is 100 units wide and its point lies in the middle, with the last line at the
      // bottom. The first letter of the last line lands at (50, 50); with 13 lines, the first line
      // lies at y = 100 * 12 + 50 = 1250.
      const double x = 100.0 * i + 50, y = 100.0 * (n - 1 - L) + 50;
      const QChar c = line.at(i);
      if (WallsAndDots) {
        if (c == QLatin1Char('x')) {
          Walls->AddBubble(x, y, 50, QString(), VorloWall);
        } else if (c == QLatin1Char('o')) {
          Walls->AddBubble(x, y, 25, QString(), VorloDot);
          ++DotsLeft;
        }
      } else if (c == QLatin1Char('g')) {
        Walls->AddBubble(x, y, 50, QString(), VorloGreenGhost);
      } else if (c == QLatin1Char('p')) {
        Walls->AddBubble(x, y, 50, QString(), VorloPlayer);
      } else if (c == QLatin1Char('r')) {
        Walls->AddBubble(x, y, 50, QString(), VorloRedGhost);
      }
    }
  }
}

void TJovVorloForm::NewGame() {
  // The number tells a Step that is still running that the board under it has been replaced, so
  // that it stops using its old indexes.
  ++FGameNumber;
  StopSteps();
  DotsLeft = 0;
  Walls->Clear();
  // The points are known by index and change their values while moving. Lists kept sorted by value
  // would not let an index stand for the same point.
  Walls->XValues()->SetOrder(loNone);
  Walls->YValues()->SetOrder(loNone);
  Randomize();
  EraseBackground = false;
  FollowZoom = false;
  SetScore(0);
  // Each collision with a ghost takes one life, and the fourth ends the game.
  SetLives(4);
  Label1->setText(QStringLiteral("0"));
  // The new board stands still until a key is pressed: Step does nothing and ScheduleStep starts
  // no timer while this is set.
  Waiting = true;
  Walls->Pointer()->SetInflateMargins(false);
  Walls->SetSquared(false);
  BuildMaze(true);
  BuildMaze(false);
  if (HorizBarSeries1->Count() > 0)
    HorizBarSeries1->XValues()->SetValue(0, DotsLeft);
  else
    HorizBarSeries1->AddXY(DotsLeft, 0);
  HorizBarSeries1->Repaint();
  Direction = 0;
  // This comes after both layers are built, since it moves the player to the last index. The start
  // position read next is where LoseLife puts the player back.
  FindPlayer();
  if (PlayerIndex != -1) {
    StartX = Walls->XValues()->GetValue(PlayerIndex);
    StartY = Walls->YValues()->GetValue(PlayerIndex);
  }
  for (unsigned char& d : GhostDirections) d = 0;
  GhostReversed = false;
  Chart1->Invalidate();
}

// The player is found by colour, swapped with the last point and known from then on as Count - 1.
// In the default maze the player is added before the ghosts, so the swap puts the last ghost at
// the player's old index. This has to run after every deletion, which shifts the indexes behind
// the deleted point. An empty board gives -1.
void TJovVorloForm::FindPlayer() {
  PlayerIndex = -1;
  for (int i = 0; i < Walls->Count(); ++i)
    if (IsPlayer(i)) {
      PlayerIndex = i;
      break;
    }
  if (PlayerIndex != -1) Walls->ExchangePoints(PlayerIndex, Walls->Count() - 1);
  // Only a board without a player has none: the loaded mazes are checked for one.
  PlayerIndex = Walls->Count() - 1;
}

// A finished game and the New command both come here, so they return to the built-in maze even
// after one loaded from a file.
void TJovVorloForm::LoadDefaultMaze() {
  MazeLines = DefaultMaze();
  NewGame();
}

void TJovVorloForm::SetScore(int N) {
  Score = N;
  Label1->setText(QString::number(N));
}

void TJovVorloForm::SetLives(int N) {
  Lives = N;
  Label4->setText(QString::number(N));
}

// ---- Probing and moving ----

int TJovVorloForm::FindTouching(TChartValueList* BandValues, TChartValueList* ProbeValues, double P,
                                int Index) const {
  if (Index < 0 || Index >= Walls->Count()) return -1;
  // Every point counts as a full cell here, 50 to each side of its centre, even a dot that is
  // drawn smaller. This is the band of the moving point across its direction of travel.
  const double c0 = BandValues->GetValue(Index) - 50, c1 = BandValues->GetValue(Index) + 50;
  for (int j = 0; j < Walls->Count(); ++j) {
    if (j == Index) continue;
    // P is the place looked at along the direction of travel. The test is strict, so a P exactly
    // on the border of a cell is not in it.
    if (!(std::fabs(P - ProbeValues->GetValue(j)) < 50)) continue;
    const double b0 = BandValues->GetValue(j) - 50, b1 = BandValues->GetValue(j) + 50;
    // Bands that only meet at an edge do not touch: 0 to 100 and 100 to 200 pass each other.
    // Because the comparisons are strict, two equal bands need the third test. A band of 25 to 125
    // touches both 0 to 100 and 100 to 200, so a point between two rows is held by the walls of
    // either. Where several points touch, the lowest index is returned.
    if ((b0 < c0 && c0 < b1) || (b0 < c1 && c1 < b1) || (b0 == c0 && b1 == c1)) return j;
  }
  return -1;
}

int TJovVorloForm::FindTouchingAtX(int Index, double X) const {
  return FindTouching(Walls->YValues(), Walls->XValues(), X, Index);
}

int TJovVorloForm::FindTouchingAtY(int Index, double Y) const {
  return FindTouching(Walls->XValues(), Walls->YValues(), Y, Index);
}

// The probe lies Distance beyond the point's own edge. For a point at x = 150 going right with 25
// it is 150 + 50 + 25 = 225, which is within 50 of a neighbour centred at 250. Direction 0 has no
// neighbour and gives -1, just as a free way does.
int TJovVorloForm::FindNeighbour(int Index, int Dir, double Distance) const {
  if (Index < 0 || Index >= Walls->Count()) return -1;
  const double x = Walls->XValues()->GetValue(Index), y = Walls->YValues()->GetValue(Index);
  switch (Dir) {
    case 1: return FindTouchingAtX(Index, x - 50 - Distance);
    case 2: return FindTouchingAtX(Index, x + 50 + Distance);
    case 3: return FindTouchingAtY(Index, y + 50 + Distance);
    case 4: return FindTouchingAtY(Index, y - 50 - Distance);
    default: return -1;
  }
}

// Nothing is checked on the way, so callers probe with FindNeighbour first. The steps are 25
// units, so four of them cross a cell and bring the point back to a cell's centre, where it can
// fit into a side passage.
void TJovVorloForm::MovePoint(int Index, int Dir, double Distance) {
  if (Index < 0 || Index >= Walls->Count()) return;
  TChartValueList* xs = Walls->XValues();
  TChartValueList* ys = Walls->YValues();
  switch (Dir) {
    case 1: xs->SetValue(Index, xs->GetValue(Index) - Distance); break;
    case 2: xs->SetValue(Index, xs->GetValue(Index) + Distance); break;
    case 3: ys->SetValue(Index, ys->GetValue(Index) + Distance); break;
    case 4: ys->SetValue(Index, ys->GetValue(Index) - Distance); break;
    default: return;
  }
  Chart1->Invalidate();
}

// A is the point that moves and B the one it meets. Player and ghost cost a life whichever of them
// moved, and the ghost's index is the one handed on. Dots count only for a moving player, and a
// wall matches no case.
void TJovVorloForm::Collide(int A, int B) {
  if (IsGhost(B) && IsPlayer(A))
    LoseLife(B);
  else if (IsPlayer(B) && !IsPlayer(A))
    LoseLife(A);
  else if (IsDot(B) && IsPlayer(A))
    EatDot(B);
}

void TJovVorloForm::EatDot(int Index) {
  // The deletion shifts the indexes behind the dot, the player's among them, so FindPlayer must
  // come before PlayerIndex is used again.
  Walls->Delete(Index);
  FindPlayer();
  SetScore(Score + 5);
  --DotsLeft;
  if (HorizBarSeries1->Count() > 0) {
    HorizBarSeries1->XValues()->SetValue(0, DotsLeft);
    HorizBarSeries1->Repaint();
  }
  // This stays last, because GameOver builds a new board and nothing read before it holds
  // afterwards.
  if (DotsLeft == 0) GameOver(true);
}

// The ghost is gone for the rest of the game, so each life lost also leaves one ghost fewer. The
// player is looked up again after the deletion and only then put back to the start, standing
// still.
void TJovVorloForm::LoseLife(int GhostIndex) {
  Walls->Delete(GhostIndex);
  SetLives(Lives - 1);
  FindPlayer();
  Direction = 0;
  if (PlayerIndex != -1) {
    Walls->XValues()->SetValue(PlayerIndex, StartX);
    Walls->YValues()->SetValue(PlayerIndex, StartY);
  }
  Chart1->Invalidate();
  if (Lives == 0) GameOver(false);
}

void TJovVorloForm::GameOver(bool Won) {
  // The game is halted before a dialog opens, because the dialog's event loop would go on
  // delivering timer events and the steps would run on behind it.
  Waiting = true;
  StopSteps();
  if (Won) {
    QString name = QStringLiteral("Me, the Winner");
    if (InputQuery(QStringLiteral("Congratulations !"), QStringLiteral("Enter Your Name:"), name, this)) {
      try {
        TIniFile ranking(RankingFile);
        // The name is the key, so a second win under the same name replaces the earlier score.
        ranking.WriteInteger(QStringLiteral("Ranking"), name, Score);
      } catch (const std::exception& E) {
        // A ranking that cannot be kept loses nothing of the game.
        Application()->ShowException(E);
      }
    }
  } else {
    ShowMessage(QStringLiteral("Sorry. Try Again !"));
  }
  LoadDefaultMaze();
}

void TJovVorloForm::FollowPlayer() {
  if (PlayerIndex == -1) return;
  const double x = Walls->XValues()->GetValue(PlayerIndex), y = Walls->YValues()->GetValue(PlayerIndex);
  // The view is 800 units each way, eight cells, with the player in the middle. It is not held
  // back at the edge of the maze.
  Chart1->BottomAxis()->SetRange(x - 400, x + 400);
  Chart1->LeftAxis()->SetRange(y - 400, y + 400);
}

// Numbers from 0 to 4 are drawn until one is allowed, which gives every allowed direction the same
// chance. The list must hold at least one number in that range, or the loop does not end; an empty
// list gives 0.
int TJovVorloForm::RandomDirection(const QList<int>& Allowed) {
  if (Allowed.isEmpty()) return 0;
  for (;;) {
    const int d = Random(5);
    if (Allowed.contains(d)) return d;
  }
}

// ---- Ghosts ----

bool TJovVorloForm::ChooseGhostDirection(int G, unsigned char& D) {
  unsigned char first;
  // In about 15 of 100 calls the first direction to try is left to chance, so ghosts in the same
  // place do not always choose alike.
  if (Random(100) < 15) {
    first = (unsigned char)RandomDirection({1, 2, 3, 4});
  } else {
    const double dx = Walls->XValues()->GetValue(PlayerIndex) - Walls->XValues()->GetValue(G);
    const double dy = Walls->YValues()->GetValue(PlayerIndex) - Walls->YValues()->GetValue(G);
    if (std::fabs(dx) >= std::fabs(dy))
      first = dy > 0 ? 3 : 4;
    else
      first = dx > 0 ? 2 : 1;
  }
  // Left, right, up, down, cyclically from the first.
  for (int k = 0; k < 4; ++k) {
    // From a first direction of 3 the order is 3, 4, 1, 2. The present direction and its opposite
    // are passed over, which leaves the two turns to the side.
    const unsigned char c = (unsigned char)((first - 1 + k) % 4 + 1);
    if (c == D || c == Opposite(D)) continue;
    const int n = FindNeighbour(G, c, 25);
    // A ghost may enter a free cell or one with a dot. Walls, other ghosts and the player count as
    // closed here; running into the player is left to MoveGhost. If neither side is open, D stays
    // as it was.
    if (n != -1 && !IsDot(n)) continue;
    D = c;
    return true;
  }
  return false;
}

// A ghost keeps straight on while the way is free. D refers to the ghost's entry in
// GhostDirections, so a turn made here holds for the following steps.
void TJovVorloForm::MoveGhost(int G, unsigned char& D) {
  int n = FindNeighbour(G, D, 25);
  if (n == -1 || IsDot(n)) {
    MovePoint(G, D, 25);
    // Once a ghost has had to turn back, the next ghost that moves on and finds an opening to its
    // side takes it and clears the flag.
    if (GhostReversed && ChooseGhostDirection(G, D)) GhostReversed = false;
    return;
  }
  if (IsPlayer(n)) {
    // The ghost is deleted by this, so G no longer names it and nothing more may be done with it.
    Collide(G, PlayerIndex);
    return;
  }
  // The way is closed by a wall or another ghost. A turn to the side is tried first, and going
  // back is the last resort.
  if (!ChooseGhostDirection(G, D)) {
    GhostReversed = true;
    D = Opposite(D);
  }
  // The direction has changed, so the way must be probed again. If it is closed too, the ghost
  // stays where it is for this step.
  n = FindNeighbour(G, D, 25);
  if (n == -1 || IsDot(n)) MovePoint(G, D, 25);
}

// ---- Steps ----

void TJovVorloForm::Step() {
  if (Waiting) return;
  // A collision may end the game and build a new board within this call. Comparing the number
  // afterwards shows it.
  const int game = FGameNumber;
  ++StepCount;
  if (Direction != 0) {
    const int n = FindNeighbour(PlayerIndex, Direction, 25);
    if (n == -1) {
      MovePoint(PlayerIndex, Direction, 25);
    } else {
      // A dot does not stop the player, who moves on and eats it. A wall or a ghost stops the
      // player first, and Collide then takes the life if it was a ghost. The move changes no
      // indexes, so n still names the same point.
      if (IsDot(n))
        MovePoint(PlayerIndex, Direction, 25);
      else
        Direction = 0;
      Collide(PlayerIndex, n);
      if (game != FGameNumber) return;
    }
  }
  // Ghosts are counted from 1 in index order, and the count picks the entry in GhostDirections.
  // Entry 0 is not used.
  int moved = 0;
  for (int i = 0; i < Walls->Count();) {
    if (!IsGhost(i)) {
      ++i;
      continue;
    }
    ++moved;
    // Beyond the twentieth ghost, the ghosts stand still.
    if (moved > 20) {
      --moved;
      ++i;
      continue;
    }
    const int count = Walls->Count();
    MoveGhost(i, GhostDirections[moved]);
    // The loop must not go on over the new board, where the ghosts have no directions yet.
    if (game != FGameNumber) return;
    // A ghost that caught the player has left the board: the next stands at its index.
    if (Walls->Count() == count) ++i;
  }
  // The pause grows with the ghosts that moved: four give 240 ticks, one gives 60. The game
  // therefore gets faster as ghosts disappear.
  StepInterval = unsigned(60 * moved);
  if (FollowZoom) FollowPlayer();
}

void TJovVorloForm::IdleStep(bool& Done) {
  const unsigned now = TickCount();
  // Unsigned subtraction gives the right distance even when the tick count has wrapped round to 0.
  // With LastTick 1000 and an interval of 240, the first tick that passes is 1241.
  if (StepInterval < now - LastTick) {
    Step();
    // The clock is read again after the step, so the time spent in it, perhaps with a dialog open,
    // does not count towards the next wait.
    LastTick = TickCount();
  }
  Done = Waiting;
  if (!Waiting) ScheduleStep();
}

// The idle handler of a game in play is called again at once, and finds a step due only
// when the tick count has passed LastTick + StepInterval: the step is scheduled for then.
void TJovVorloForm::ScheduleStep() {
  if (!FIdleInstalled || Waiting) return;
  const unsigned now = TickCount();
  const unsigned due = LastTick + StepInterval + 1;
  // The difference is taken unsigned and then read as signed, so a time already past comes out
  // negative and gives a wait of 0, also across a wrap of the tick count.
  const int wait = int(due - now) > 0 ? int(due - now) : 0;
  FStepTimer->start(wait);
}

void TJovVorloForm::StopSteps() {
  if (FStepTimer) FStepTimer->stop();
}

bool TJovVorloForm::StepScheduled() const { return FStepTimer->isActive(); }

// ---- Files ----

void TJovVorloForm::LoadGame(const QString& FileName) {
  TIniFile ini(FileName);
  QStringList lines;
  for (int k = 0; k <= 100; ++k) {
    const QString line = ini.ReadString(MapSection, QString::number(k), QString());
    // Keys 0 to 100 are read and missing ones skipped, so gaps in the numbering close up and do
    // not become empty rows.
    if (line.isEmpty()) continue;
    if (line.size() > VorloMaxLineLength)
      throw EVorloMazeError(QStringLiteral("The maze line %1 of \"%2\" is longer than %3 letters.")
                                .arg(k)
                                .arg(FileName)
                                .arg(VorloMaxLineLength));
    lines << line;
  }
  // A board without a player has nobody to move: such a maze is refused.
  if (!lines.isEmpty() && !lines.join(QString()).contains(QLatin1Char('p')))
    throw EVorloMazeError(QStringLiteral("The maze of \"%1\" has no player cell (\"p\").").arg(FileName));
  // From here on the old maze is given up. The checks above work on a local list, so a refused
  // file leaves the running game as it was.
  MazeLines = lines;
  Zoomed1->setChecked(ini.ReadBool(OptionsSection, QStringLiteral("Zoomed"), false));
  N3Dimensions1->setChecked(ini.ReadBool(OptionsSection, QStringLiteral("View3D"), true));
  ShowAxis1->setChecked(ini.ReadBool(OptionsSection, QStringLiteral("ShowAxis"), true));
  ShowLegend1->setChecked(ini.ReadBool(OptionsSection, QStringLiteral("ShowLegend"), true));
  NewGame();
  // A file without maze lines gives the default maze back.
  if (Walls->Count() == 0) LoadDefaultMaze();
}

void TJovVorloForm::SaveGame(const QString& FileName) {
  TIniFile ini(FileName);
  // The old lines have to go first. If a maze of 13 lines were written over one of 20, keys 13 to
  // 19 would stay behind and be loaded as part of it.
  ini.EraseSection(MapSection);
  // What is saved is the maze as it was at the start, not the dots left, the score or the
  // positions. A loaded game begins anew.
  for (int k = 0; k < MazeLines.size(); ++k) ini.WriteString(MapSection, QString::number(k), MazeLines.at(k));
  ini.WriteBool(OptionsSection, QStringLiteral("Zoomed"), Zoomed1->isChecked());
  ini.WriteBool(OptionsSection, QStringLiteral("View3D"), N3Dimensions1->isChecked());
  ini.WriteBool(OptionsSection, QStringLiteral("ShowAxis"), ShowAxis1->isChecked());
  ini.WriteBool(OptionsSection, QStringLiteral("ShowLegend"), ShowLegend1->isChecked());
}

// ---- Handlers ----

void TJovVorloForm::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  LastTick = 0;
  // This holds until the first step, which sets the interval from the number of ghosts.
  StepInterval = 200;
  StepCount = 0;
  MazeLines.clear();
  // The series share the chart's depth, no slot each.
  Chart1->SetSeriesInDepth(false);
  Chart1->SetView3D(true);
  Chart1->Legend()->SetVisible(false);
  Chart1->SetAxisVisible(true);
  Chart1->SetBackColor(clAqua);
  // Shown: the player's open mouth is cut out in this colour.
  Chart1->BackWall()->SetTransparent(false);
  HorizBarSeries1->Clear();
  HorizBarSeries1->AddXY(100, 0);
  // A program started with one argument, a game file, plays it; an argument that is no
  // file is the browser's (the page to start with).
  if (ParamCount() == 1 && QFileInfo(ParamStr(1)).isFile()) {
    try {
      LoadGame(ParamStr(1));
    } catch (...) {
      // With the board empty, the test below loads the default maze, so a file that cannot be read
      // still leaves a game to play.
      Walls->Clear();
      Application()->HandleExceptionLater(Self(), std::current_exception());
    }
  }
  if (Walls->Count() == 0) LoadDefaultMaze();
  SpeedButton6->setChecked(true);
  SpeedButton7->setChecked(true);
  // Until this is set, keys are not taken and no step is scheduled, so it comes after the board is
  // ready.
  FIdleInstalled = true;
  Chart1->Widget()->setFocus();
}

void TJovVorloForm::FormClose() {
  // Clearing this stops both the key filter and any new scheduling; StopSteps then removes a step
  // that is already waiting.
  FIdleInstalled = false;
  StopSteps();
  MazeLines.clear();
}

bool TJovVorloForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress && FIdleInstalled && isVisible()) {
    auto* w = qobject_cast<QWidget*>(Watched);
    // Keys for this page only: those of its own widgets, not of dialogs over it; and once,
    // when the focused widget gets the key (a key it ignores goes on to its parents).
    const QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    if (w && w == first && (w == this || isAncestorOf(w)) && w->window() == window()) {
      auto* key = static_cast<QKeyEvent*>(Event);
      // Keys with Ctrl or Alt are left to the menu, so that Ctrl+N, for one, does not also start a
      // waiting game.
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return TForm::eventFilter(Watched, Event);
      const int k = key->key();
      ShowingExceptions(Self(), [&] { FormKeyDown(k); });
      // The arrows end here, so the focused widget does not use them as well. Other keys go on as
      // usual.
      if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) return true;
    }
  }
  return TForm::eventFilter(Watched, Event);
}

void TJovVorloForm::FormKeyDown(int Key) {
  // The key that starts the game also does its normal work below. All 20 direction entries are
  // filled, however many ghosts the maze has.
  if (Waiting) {
    for (int i = 1; i <= 20; ++i) GhostDirections[i] = (unsigned char)RandomDirection({1, 2, 3, 4});
    Waiting = false;
    ScheduleStep();
  }
  // The turn is made first and taken back if a wall is in the way. Between two cells the player's
  // band still touches the walls at the side, so a turn is accepted only where the passage fits.
  // The option keys leave the direction alone, so for them the test changes nothing.
  const unsigned char old = Direction;
  switch (Key) {
    case Qt::Key_Left: Direction = 1; break;
    case Qt::Key_Up: Direction = 3; break;
    case Qt::Key_Right: Direction = 2; break;
    case Qt::Key_Down: Direction = 4; break;
    case Qt::Key_3: N3Dimensions1Click(); break;
    case Qt::Key_A: ShowAxis1Click(); break;
    case Qt::Key_Z: Zoomed1Click(); break;
    default: return;
  }
  // The player cannot turn into a wall.
  if (IsWall(FindNeighbour(PlayerIndex, Direction, 25))) Direction = old;
}

void TJovVorloForm::WallsAfterDrawValues(TObject* Sender) {
  Q_UNUSED(Sender)
  if (PlayerIndex < 0 || PlayerIndex >= Walls->Count()) return;
  const double x = Walls->XValues()->GetValue(PlayerIndex), y = Walls->YValues()->GetValue(PlayerIndex);
  const int x0 = Walls->XValueToScreen(x - 50), x1 = Walls->XValueToScreen(x + 50);
  // Screen Y grows downwards, so y1, the upper edge, is the smaller number and ry comes out
  // negative. This makes the angles below run anticlockwise with 90 degrees at the top, and puts
  // cy + ry at the upper edge.
  const int y0 = Walls->YValueToScreen(y - 50), y1 = Walls->YValueToScreen(y + 50);
  const int rx = (x1 - x0) / 2, ry = (y1 - y0) / 2;
  const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  TCanvas3D* canvas = Chart1->Canvas();
  auto drawMouth = [&](double A1, double A2) {
    const double a1 = A1 * M_PI / 180, a2 = A2 * M_PI / 180;
    const TPoint p1(cx + int(std::lround(std::cos(a1) * rx)), cy + int(std::lround(std::sin(a1) * ry)));
    const TPoint p2(cx + int(std::lround(std::cos(a2) * rx)), cy + int(std::lround(std::sin(a2) * ry)));
    const TColor back = Chart1->GetEffectiveBackColor();
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetColor(back);
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(back);
    // The mouth is a wedge of 30 degrees painted in the background colour, so it looks cut out.
    // The mouth to the right runs from 345 through 0 to 15 degrees.
    canvas->DrawPie(cx - rx, cy + ry, cx + rx, cy - ry, p1.X, p1.Y, p2.X, p2.Y);
    canvas->Pen()->SetColor(clBlack);
    canvas->DrawLine(cx, cy, p1.X, p1.Y);
    canvas->DrawLine(cx, cy, p2.X, p2.Y);
  };
  canvas->Pen()->SetStyle(psSolid);
  canvas->Pen()->SetColor(clBlack);
  canvas->Pen()->SetWidth(1);
  switch (Direction) {
    // Standing still, the player has a closed mouth, drawn as a plain line half as wide as the
    // body.
    case 0: canvas->DrawHorizLine(cx - rx / 2, cx + rx / 2, cy); break;
    case 1: drawMouth(165, 195); break;
    case 2: drawMouth(345, 15); break;
    case 3: drawMouth(75, 105); break;
    default: drawMouth(255, 285); break;
  }
  canvas->Pen()->SetColor(clBlack);
  canvas->Pen()->SetWidth(2);
  // The eye is in the upper half, since ry is negative, except on the way up, when the mouth is
  // there and the eye moves to the lower half.
  const int eye = Direction == 3 ? cy - ry / 2 : cy + ry / 2;
  if (Direction != 0) {
    canvas->DrawLine(cx + rx / 6, eye, cx + rx / 6 - 1, eye - 1);
  } else {
    canvas->MovePenTo(cx - rx / 3, eye);
    canvas->DrawLineTo(cx - rx / 3, eye);
    canvas->MovePenTo(cx + rx / 3, eye);
    canvas->DrawLineTo(cx + rx / 3, eye);
  }
  // The canvas is shared with the rest of the chart, so the pen's width is set back.
  canvas->Pen()->SetWidth(1);
}

// Undoing the zoom also stops following the player. Otherwise the next step would set the axis
// ranges again and bring the close view back.
void TJovVorloForm::Chart1UndoZoom(TObject* Sender) {
  Q_UNUSED(Sender)
  FollowZoom = false;
}

void TJovVorloForm::Zoomed1Click() {
  // The handler turns the check mark itself, because the tool button and the Z key call it too.
  // The other option handlers work in the same way.
  Zoomed1->setChecked(!Zoomed1->isChecked());
  FollowZoom = Zoomed1->isChecked();
  if (FollowZoom) {
    FollowPlayer();
  } else {
    // Automatic axes go back to showing the whole board.
    Chart1->LeftAxis()->SetAutomatic(true);
    Chart1->BottomAxis()->SetAutomatic(true);
  }
}

void TJovVorloForm::ShowAxis1Click() {
  ShowAxis1->setChecked(!ShowAxis1->isChecked());
  Chart1->SetAxisVisible(ShowAxis1->isChecked());
}

void TJovVorloForm::N3Dimensions1Click() {
  N3Dimensions1->setChecked(!N3Dimensions1->isChecked());
  Chart1->SetView3D(N3Dimensions1->isChecked());
}

void TJovVorloForm::ShowLegend1Click() {
  ShowLegend1->setChecked(!ShowLegend1->isChecked());
  Chart1->Legend()->SetVisible(ShowLegend1->isChecked());
}

void TJovVorloForm::SyncButtons() {
  // The state is read from the game and the chart, not from the check marks, so the buttons show
  // what is really in effect.
  SpeedButton4->setChecked(FollowZoom);
  SpeedButton5->setChecked(Chart1->Legend()->Visible());
  SpeedButton6->setChecked(Chart1->AxisVisible());
  SpeedButton7->setChecked(Chart1->View3D());
}

void TJovVorloForm::New1Click() {
  if (MessageDlg(QStringLiteral("Re-Start Game ?"), mtConfirmation, TMsgDlgButtons(mbYes) | mbNo) == mrYes)
    LoadDefaultMaze();
}

void TJovVorloForm::Open1Click() {
  QString name;
  // When set, the hook supplies the file name in place of the dialog. An empty name, from the hook
  // or a cancelled dialog, loads nothing.
  if (OpenFileHook) {
    name = OpenFileHook();
  } else {
    QFileDialog dialog(this, QStringLiteral("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("JOV"));
    dialog.setNameFilter(QStringLiteral("JovVorlo Game Files (*.JOV *.jov)"));
    if (ExecuteModal(&dialog) == QDialog::Accepted) name = dialog.selectedFiles().value(0);
  }
  if (!name.isEmpty()) LoadGame(name);
  Chart1->Widget()->setFocus();
}

void TJovVorloForm::Save1Click() {
  // A name is proposed only if there is none yet, so a later save offers the file used before.
  if (SaveDialog1->FileName().isEmpty()) SaveDialog1->SetFileName(QStringLiteral("default.jov"));
  if (SaveDialog1->Execute(this)) SaveGame(SaveDialog1->FileName());
  Chart1->Widget()->setFocus();
}

void TJovVorloForm::BitBtn1Click() {
  ShowChartEditor(Self(), Chart1);
  // The keyboard goes back to the board after the editor, so that play can go on without a click.
  Chart1->Widget()->setFocus();
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Game_Vorlo, Pages::TJovVorloForm)

#include "moc_Game_Vorlo.cpp"
