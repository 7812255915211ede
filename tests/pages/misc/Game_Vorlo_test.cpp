// The maze game page: the default board as built from its 13 lines; games played with
// the arrow keys on small mazes, step by step on a clock of the test's own (dots eaten,
// lives lost, the end of the game); the pacing (a step only once its interval has
// passed, scheduled for then, none while waiting); game files given as the program's
// argument or opened, damaged ones refused with their message; saving.
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include "BubbleCh.h"
#include "Game_Vorlo.h"
#include "IniFiles.h"
#include "PageTest.h"
#include "SysInfo.h"

using Pages::TJovVorloForm;

namespace {

class VorloTest : public PageTest {
 protected:
  void SetUp() override {
    SetProgramArguments({QStringLiteral("plotvane")});
    PageTest::SetUp();
  }
  void TearDown() override {
    PageTest::TearDown();
    SetProgramArguments({});
    MessageBoxHook = nullptr;
    ModalDialogHook = nullptr;
  }
  TJovVorloForm* OpenGame() {
    QTreeWidgetItem* node = Find(Main->TreeView2, QStringLiteral("Vorlo game"));
    EXPECT_NE(node, nullptr);
    if (!node) return nullptr;
    Main->TreeView2->setCurrentItem(node);
    Game = qobject_cast<TJovVorloForm*>(Main->CurrentForm());
    EXPECT_NE(Game, nullptr);
    if (Game) {
      Game->RankingFile = Dir.filePath(QStringLiteral("jovvorlo.ini"));
      // The test's clock: steps run when the test calls for them.
      Game->TickCount = [this] { return Now; };
    }
    return Game;
  }
  QString MazeFile(const QStringList& Lines, const QByteArray& Extra = QByteArray()) {
    QByteArray text = "[JovVorloMap]\r\n";
    for (int i = 0; i < Lines.size(); ++i) text += QByteArray::number(i) + '=' + Lines.at(i).toLatin1() + "\r\n";
    text += Extra;
    const QString path = Dir.filePath(QStringLiteral("maze%1.jov").arg(++Files));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
  }
  void Load(const QString& Path) {
    Game->OpenFileHook = [Path] { return Path; };
    Click(Game->SpeedButton1);
  }
  void Key(int K) { QTest::keyClick(Game->Chart1->Widget(), Qt::Key(K)); }
  // One step, as the idle handler runs it once the interval has passed.
  void Step() {
    Now += Game->StepInterval + 1;
    bool done = false;
    Game->IdleStep(done);
  }
  double X(int Index) const { return Game->Walls->XValues()->GetValue(Index); }
  double Y(int Index) const { return Game->Walls->YValues()->GetValue(Index); }

  QTemporaryDir Dir;
  int Files = 0;
  unsigned Now = 100000;
  QPointer<TJovVorloForm> Game;
};

}  // namespace

// Cell (line L, column i) of n lines at X = 100 i + 50, Y = 100 (n - 1 - L) + 50.
TEST_F(VorloTest, DefaultBoardAsBuilt) {
  ASSERT_TRUE(OpenGame());
  TBubbleSeries* w = Game->Walls;
  EXPECT_EQ(Game->CountOf(Pages::VorloDot), 84);
  EXPECT_EQ(Game->DotsLeft, 84);
  EXPECT_EQ(Game->CountOf(Pages::VorloRedGhost), 3);
  EXPECT_EQ(Game->CountOf(Pages::VorloGreenGhost), 1);
  EXPECT_EQ(Game->CountOf(Pages::VorloPlayer), 1);
  // 195 cells: 84 dots, 5 pieces, the rest walls.
  int walls = 0;
  for (int i = 0; i < w->Count(); ++i) walls += Game->IsWall(i);
  EXPECT_EQ(walls, 195 - 84 - 5);
  // The player, last, at line 11 column 5; its start kept.
  EXPECT_EQ(Game->PlayerIndex, w->Count() - 1);
  EXPECT_TRUE(Game->IsPlayer(Game->PlayerIndex));
  EXPECT_EQ(X(Game->PlayerIndex), 550);
  EXPECT_EQ(Y(Game->PlayerIndex), 150);
  EXPECT_EQ(Game->StartX, 550);
  EXPECT_EQ(Game->StartY, 150);
  // The first point: the last line's first wall, at the bottom left.
  EXPECT_EQ(X(0), 50);
  EXPECT_EQ(Y(0), 50);
  EXPECT_EQ(w->RadiusValues()->GetValue(0), 50);
  EXPECT_EQ(Game->Lives, 4);
  EXPECT_EQ(Game->Label4->text(), "4");
  EXPECT_EQ(Game->Label1->text(), "0");
  EXPECT_TRUE(Game->Waiting);
  EXPECT_EQ(Game->StepInterval, 200u);
  EXPECT_EQ(Game->HorizBarSeries1->XValues()->GetValue(0), 84);
  EXPECT_EQ(Game->HorizBarSeries1->GetMarkText(0), "84");
  EXPECT_EQ(Game->Chart1->GetEffectiveBackColor(), clAqua);
  EXPECT_TRUE(Game->Chart1->View3D());
  EXPECT_FALSE(Game->Chart1->SeriesInDepth());
  EXPECT_TRUE(Game->SpeedButton6->isChecked());
  EXPECT_TRUE(Game->SpeedButton7->isChecked());
  EXPECT_FALSE(Game->SpeedButton4->isChecked());
  // Waiting: nothing is scheduled, nothing moves however long.
  EXPECT_FALSE(Game->StepScheduled());
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(X(Game->PlayerIndex), 550);
  EXPECT_EQ(Game->StepCount, 0);
}

// A corridor of three dots: Right eats them on steps 1, 5 and 9 (each dot is met when
// the probe 75 ahead of the player reaches within 50 of it); Up into the wall keeps the
// direction; the last dot wins: the name is asked for, the score written, the default
// maze comes back.
TEST_F(VorloTest, ArrowKeysEatTheDotsAndWin) {
  ASSERT_TRUE(OpenGame());
  Load(MazeFile({"xxxxxx", "xpooox", "xxxxxx"}));
  ASSERT_EQ(Game->DotsLeft, 3);
  ASSERT_EQ(X(Game->PlayerIndex), 150);
  Key(Qt::Key_Right);
  EXPECT_FALSE(Game->Waiting);
  EXPECT_EQ(Game->Direction, 2);
  Key(Qt::Key_Up);  // a wall above: the player keeps going right
  EXPECT_EQ(Game->Direction, 2);
  QStringList asked;
  ModalDialogHook = [&](QDialog* D) {
    auto* input = qobject_cast<QInputDialog*>(D);
    EXPECT_NE(input, nullptr);
    if (!input) return int(QDialog::Rejected);
    asked << D->windowTitle() << input->labelText() << input->textValue();
    input->setTextValue(QStringLiteral("Tester"));
    return int(QDialog::Accepted);
  };
  const int eatenAt[] = {1, 5, 9};
  int eaten = 0;
  for (int step = 1; step <= 8; ++step) {
    Step();
    if (eaten < 3 && eatenAt[eaten] == step) ++eaten;
    SCOPED_TRACE(step);
    EXPECT_EQ(Game->DotsLeft, 3 - eaten);
    EXPECT_EQ(Game->Score, 5 * eaten);
    EXPECT_EQ(Game->Label1->text(), QString::number(5 * eaten));
    EXPECT_EQ(X(Game->PlayerIndex), 150 + 25 * step);
    EXPECT_EQ(Game->HorizBarSeries1->XValues()->GetValue(0), 3 - eaten);
  }
  EXPECT_TRUE(asked.isEmpty());
  Step();  // the ninth: the last dot
  EXPECT_EQ(asked, QStringList({"Congratulations !", "Enter Your Name:", "Me, the Winner"}));
  TIniFile ranking(Game->RankingFile);
  EXPECT_EQ(ranking.ReadString("Ranking", "Tester", ""), "15");
  // The default maze again, waiting for a key.
  EXPECT_EQ(Game->DotsLeft, 84);
  EXPECT_EQ(Game->Score, 0);
  EXPECT_TRUE(Game->Waiting);
  EXPECT_FALSE(Game->StepScheduled());
}

// A ghost at the right end of a corridor can only go left, whatever direction it drew;
// the player going right meets it on step 7 (their gap of 400 closes by 50 a step and
// the probe 75 ahead touches within 50): a life goes, the ghost leaves the board, the
// player stands at its start again. A sealed dot keeps the game going until the fourth
// life goes: "Sorry. Try Again !" and the default maze.
TEST_F(VorloTest, GhostsCostLivesAndTheGameEnds) {
  ASSERT_TRUE(OpenGame());
  Load(MazeFile({"xxxxxxx", "xp   gx", "xxxxxxx", "xoxxxxx", "xxxxxxx"}));
  ASSERT_EQ(Game->CountOf(Pages::VorloRedGhost) + Game->CountOf(Pages::VorloGreenGhost), 1);
  ASSERT_EQ(Y(Game->PlayerIndex), 350);
  Key(Qt::Key_Right);
  for (int step = 1; step <= 6; ++step) Step();
  EXPECT_EQ(X(Game->PlayerIndex), 300);
  EXPECT_EQ(Game->Lives, 4);
  EXPECT_EQ(Game->StepInterval, 60u);  // one ghost moved each step
  Step();
  EXPECT_EQ(Game->Lives, 3);
  EXPECT_EQ(Game->Label4->text(), "3");
  EXPECT_EQ(Game->CountOf(Pages::VorloGreenGhost), 0);
  EXPECT_EQ(X(Game->PlayerIndex), 150);
  EXPECT_EQ(Y(Game->PlayerIndex), 350);
  EXPECT_EQ(Game->Direction, 0);
  Step();
  EXPECT_EQ(Game->StepInterval, 0u);  // no ghost left: a step each time the clock moves
  EXPECT_EQ(X(Game->PlayerIndex), 150);  // standing still
  Key(Qt::Key_Down);  // a wall below: no turn
  EXPECT_EQ(Game->Direction, 0);

  // Four ghosts in a row catch the standing player one after the other.
  Load(MazeFile({"xxxxxxxxx", "xp  ggggx", "xxxxxxxxx", "xoxxxxxxx", "xxxxxxxxx"}));
  ASSERT_EQ(Game->Lives, 4);
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  Key(Qt::Key_Space);  // any key starts
  EXPECT_FALSE(Game->Waiting);
  for (int i = 0; i < 200 && messages.isEmpty(); ++i) Step();
  EXPECT_EQ(messages, QStringList({"Sorry. Try Again !"}));
  EXPECT_EQ(Game->DotsLeft, 84);
  EXPECT_EQ(Game->Lives, 4);
  EXPECT_TRUE(Game->Waiting);
}

// The player's face: a closed mouth (a black line through the centre) standing still;
// moving right, a wedge towards the right is cut out in the back colour.
TEST_F(VorloTest, PlayerFaceShowsTheMouth) {
  ASSERT_TRUE(OpenGame());
  Key(Qt::Key_3);  // 2D: the pixels of the board are where the axes put them
  ASSERT_FALSE(Game->Chart1->View3D());
  Load(MazeFile({"xxxxxxx", "xp    x", "xxxxxxx", "xoxxxxx", "xxxxxxx"}));
  auto face = [&](double Dx, int Dy = 0) {
    const QImage img = Game->Chart1->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double x = X(Game->PlayerIndex), y = Y(Game->PlayerIndex);
    const int cx = Game->Walls->XValueToScreen(x), cy = Game->Walls->YValueToScreen(y);
    const int rx = (Game->Walls->XValueToScreen(x + 50) - Game->Walls->XValueToScreen(x - 50)) / 2;
    return img.pixel(cx + int(Dx * rx), cy + Dy);
  };
  const QRgb yellow = qRgb(255, 255, 0), aqua = qRgb(0, 255, 255);
  EXPECT_EQ(face(-0.7), yellow);
  EXPECT_EQ(face(0.7), yellow);
  // The closed mouth, half the width, on the centre row (within rounding).
  EXPECT_TRUE(face(0.3, -1) == qRgb(0, 0, 0) || face(0.3) == qRgb(0, 0, 0) || face(0.3, 1) == qRgb(0, 0, 0));
  Key(Qt::Key_Right);
  Step();
  EXPECT_EQ(face(0.7), aqua);
  EXPECT_EQ(face(-0.7), yellow);
}

// A walled-in ghost finds no way: it turns back and sets the shared flag; the next ghost,
// free in a room, moves and picks a new direction across its way, which clears the flag.
// Alone, the walled-in ghost leaves the flag set.
TEST_F(VorloTest, ABlockedGhostTurnsBackAndTheNextFreeOnePicksANewWay) {
  ASSERT_TRUE(OpenGame());
  // The player above both ghosts: it is added last and stays last.
  const QStringList room = {"xxxxx", "xpxox", "xxxxx", "x   x", "x g x", "x   x", "xxxxx", "xrxxx", "xxxxx"};
  Load(MazeFile(room));
  Key(Qt::Key_Space);
  // The ghosts in series order: the lines from the last, so the walled-in red one first.
  int red = -1, green = -1;
  for (int i = 0; i < Game->Walls->Count(); ++i) {
    if (Game->Walls->ValueColor(i) == Pages::VorloRedGhost) red = i;
    if (Game->Walls->ValueColor(i) == Pages::VorloGreenGhost) green = i;
  }
  ASSERT_LT(red, green);
  ASSERT_EQ(X(green), 250);
  ASSERT_EQ(Y(green), 450);
  Game->GhostDirections[1] = 2;  // the red one against its right wall
  Game->GhostDirections[2] = 1;  // the green one to the left, free
  Step();
  EXPECT_EQ(Game->GhostDirections[1], 1);  // turned back
  EXPECT_EQ(X(red), 150);
  EXPECT_EQ(X(green), 225);
  EXPECT_EQ(Y(green), 450);
  EXPECT_TRUE(Game->GhostDirections[2] == 3 || Game->GhostDirections[2] == 4);
  EXPECT_FALSE(Game->GhostReversed);

  Load(MazeFile({"xxxxx", "xpxox", "xxxxx", "xrxxx", "xxxxx"}));
  Key(Qt::Key_Space);
  Game->GhostDirections[1] = 3;
  Step();
  EXPECT_EQ(Game->GhostDirections[1], 4);
  EXPECT_TRUE(Game->GhostReversed);
}

// A step runs once the interval has passed (interval < now - last tick), and the next
// is scheduled for that moment, not polled for.
TEST_F(VorloTest, StepsArePacedAndScheduled) {
  ASSERT_TRUE(OpenGame());
  Key(Qt::Key_Left);
  ASSERT_FALSE(Game->Waiting);
  Step();
  EXPECT_EQ(Game->StepCount, 1);
  EXPECT_EQ(Game->StepInterval, 240u);  // four ghosts, 60 ms each
  EXPECT_EQ(Game->LastTick, Now);
  EXPECT_TRUE(Game->StepScheduled());
  bool done = true;
  Now += 240;
  Game->IdleStep(done);
  EXPECT_FALSE(done);
  EXPECT_EQ(Game->StepCount, 1);  // not yet: 240 is not less than 240
  Now += 1;
  Game->IdleStep(done);
  EXPECT_EQ(Game->StepCount, 2);
  // On the real clock the scheduled steps come by themselves, about four a second.
  Game->TickCount = [] { return GetTickCount(); };
  Game->LastTick = GetTickCount();
  Game->IdleStep(done);
  const long long before = Game->StepCount;
  QTest::qWait(1100);
  EXPECT_GE(Game->StepCount - before, 3);
  EXPECT_LE(Game->StepCount - before, 6);
  // Leaving the page stops the steps with it.
  QPointer<TJovVorloForm> gone = Game.data();
  Main->TreeView2->setCurrentItem(Main->TreeView2->topLevelItem(0));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull() || !gone->StepScheduled());
}

TEST_F(VorloTest, MazeFileAsTheProgramArgument) {
  const QString path = MazeFile({"xxxxx", "xpogx", "xxxxx"}, "[JovVorloOptions]\r\nZoomed=1\r\nShowLegend=1\r\n");
  SetProgramArguments({QStringLiteral("plotvane"), path});
  ASSERT_TRUE(OpenGame());
  EXPECT_EQ(Game->MazeLines, QStringList({"xxxxx", "xpogx", "xxxxx"}));
  EXPECT_EQ(Game->DotsLeft, 1);
  EXPECT_TRUE(Game->Zoomed1->isChecked());
  EXPECT_TRUE(Game->ShowLegend1->isChecked());
  EXPECT_TRUE(Game->N3Dimensions1->isChecked());
  // The chart keeps its settings: the options are check marks only.
  EXPECT_FALSE(Game->Chart1->Legend()->Visible());
}

TEST_F(VorloTest, DamagedMazeFilesAreRefused) {
  QStringList messages;
  MessageBoxHook = [&](const TMessageBoxRequest& R) {
    messages << R.Text;
    return int(mrOk);
  };
  QFile bin(Dir.filePath("damaged.jov"));
  bin.open(QIODevice::WriteOnly);
  bin.write(QByteArray("[JovVorloMap]\r\n0=xxx\r\n\x00\x01\x02\x03garbage", 30));
  bin.close();
  SetProgramArguments({QStringLiteral("plotvane"), bin.fileName()});
  ASSERT_TRUE(OpenGame());
  QTest::qWait(20);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.at(0).contains(bin.fileName()));
  EXPECT_TRUE(messages.at(0).contains("not a valid settings file"));
  // The default maze is played instead.
  EXPECT_EQ(Game->DotsLeft, 84);

  // Opened from the menu: refused with the message, the game as it was.
  const QStringList cases[] = {
      {"xxxx", "xoox", "xxxx"},                               // no player
      {"x" + QString(300, QLatin1Char('o')) + "p"},           // a line too long
  };
  messages.clear();
  for (const QStringList& lines : cases) Load(MazeFile(lines));
  EXPECT_EQ(messages.size(), 2);
  if (messages.size() == 2) {
    EXPECT_TRUE(messages.at(0).contains("no player"));
    EXPECT_TRUE(messages.at(1).contains("longer than 255"));
  }
  EXPECT_EQ(Game->DotsLeft, 84);
  EXPECT_EQ(Game->MazeLines.size(), 13);
  // A file without maze lines gives the default maze back.
  Load(MazeFile({}));
  EXPECT_EQ(Game->DotsLeft, 84);
}

TEST_F(VorloTest, SaveWritesTheMazeAndTheOptions) {
  ASSERT_TRUE(OpenGame());
  Load(MazeFile({"xxxxx", "xpoox", "xxxxx"}));
  // The file's options are check marks only: "ShowLegend" is True by default.
  EXPECT_TRUE(Game->ShowLegend1->isChecked());
  EXPECT_FALSE(Game->Chart1->Legend()->Visible());
  Click(Game->SpeedButton5);
  EXPECT_FALSE(Game->ShowLegend1->isChecked());
  EXPECT_FALSE(Game->SpeedButton5->isChecked());
  Click(Game->SpeedButton5);  // legend on
  EXPECT_TRUE(Game->ShowLegend1->isChecked());
  EXPECT_TRUE(Game->SpeedButton5->isChecked());
  EXPECT_TRUE(Game->Chart1->Legend()->Visible());
  Key(Qt::Key_Right);
  Step();  // eats a dot: the file keeps the maze as loaded
  const QString target = Dir.filePath("saved.jov");
  ModalDialogHook = [&](QDialog* D) {
    if (auto* f = qobject_cast<QFileDialog*>(D)) f->selectFile(target);
    return int(QDialog::Accepted);
  };
  Click(Game->SpeedButton2);
  ModalDialogHook = nullptr;
  TIniFile saved(target);
  EXPECT_EQ(saved.ReadString("JovVorloMap", "1", ""), "xpoox");
  EXPECT_EQ(saved.ReadSection("JovVorloMap").size(), 3);
  EXPECT_TRUE(saved.ReadBool("JovVorloOptions", "ShowLegend", false));
  EXPECT_TRUE(saved.ReadBool("JovVorloOptions", "View3D", false));
  EXPECT_FALSE(saved.ReadBool("JovVorloOptions", "Zoomed", true));
}

TEST_F(VorloTest, MenuKeysAndButtons) {
  ASSERT_TRUE(OpenGame());
  Key(Qt::Key_3);
  EXPECT_FALSE(Game->Chart1->View3D());
  EXPECT_FALSE(Game->N3Dimensions1->isChecked());
  Key(Qt::Key_A);
  EXPECT_FALSE(Game->Chart1->AxisVisible());
  Key(Qt::Key_Z);
  EXPECT_TRUE(Game->FollowZoom);
  // Following the player: four cells each way around it.
  EXPECT_EQ(Game->Chart1->BottomAxis()->Minimum(), 550 - 400);
  EXPECT_EQ(Game->Chart1->LeftAxis()->Maximum(), 150 + 400);
  Game->Chart1->UndoZoom();
  EXPECT_FALSE(Game->FollowZoom);
  // "New" asks first; No keeps the game.
  Key(Qt::Key_Left);
  Step();
  const double x = X(Game->PlayerIndex);
  MessageBoxHook = [](const TMessageBoxRequest& R) {
    EXPECT_EQ(R.Text, "Re-Start Game ?");
    return int(mrNo);
  };
  Click(Game->SpeedButton3);
  EXPECT_EQ(X(Game->PlayerIndex), x);
  MessageBoxHook = [](const TMessageBoxRequest&) { return int(mrYes); };
  Click(Game->SpeedButton3);
  EXPECT_EQ(X(Game->PlayerIndex), 550);
  EXPECT_TRUE(Game->Waiting);
}
