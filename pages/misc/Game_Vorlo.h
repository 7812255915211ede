// The maze game page: the maze, its dots, the ghosts and the player are the points of
// one bubble series; the arrow keys move the player, the ghosts chase it, eating every
// dot wins and losing every life loses. The game advances in steps paced by the tick
// count; each step is scheduled for the moment it is due, so that the game waits
// without using the processor between steps.
#pragma once

#include <QStringList>
#include <functional>

#include "Forms.h"
#include "Series.h"

class QAction;
class QLabel;
class QMenuBar;
class QTimer;
class QToolButton;
class QPushButton;
class QFrame;
class TBubbleSeries;
class TChart;
class TSaveDialog;

namespace Pages {

// The kinds of the board's points: their colours.
constexpr TColor VorloWall = TColor(8421376);
constexpr TColor VorloDot = TColor(8388608);
constexpr TColor VorloRedGhost = TColor(255);
constexpr TColor VorloGreenGhost = TColor(65280);
constexpr TColor VorloPlayer = TColor(65535);

// Longest maze line read from a file: a longer one is refused as damaged.
constexpr int VorloMaxLineLength = 255;

class TJovVorloForm : public TForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TJovVorloForm(TComponent* AOwner);
  ~TJovVorloForm() override;

  QFrame* Panel3;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton6;
  QToolButton* SpeedButton7;
  QPushButton* BitBtn1;
  QFrame* Panel1;
  QLabel* Label2;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label4;
  TChart* Chart2;
  THorizBarSeries* HorizBarSeries1;
  TChart* Chart1;
  TBubbleSeries* Walls;
  QFrame* Panel2;
  QLabel* Label5;
  QLabel* Label7;
  QMenuBar* MainMenu1;
  QAction* New1;
  QAction* Open1;
  QAction* Save1;
  QAction* Zoomed1;
  QAction* N3Dimensions1;
  QAction* ShowAxis1;
  QAction* ShowLegend1;
  TSaveDialog* SaveDialog1;

  // Game state.
  QStringList MazeLines;
  int PlayerIndex = -1;
  int DotsLeft = 0;
  int Score = 0;
  int Lives = 0;
  unsigned char Direction = 0;
  unsigned char GhostDirections[21] = {};  // items 1 to 20
  bool GhostReversed = false;
  bool Waiting = true;
  bool FollowZoom = false;
  unsigned LastTick = 0;
  unsigned StepInterval = 200;
  double StartX = 0, StartY = 0;
  // Steps taken since the page was shown (for the pacing's comparison).
  long long StepCount = 0;

  // The tick count the pacing reads; the system's by default.
  std::function<unsigned()> TickCount;
  // When set, the open dialog's choice (empty: cancelled) instead of the dialog.
  std::function<QString()> OpenFileHook;
  // The file name of the ranking, "jovvorlo.ini" in the settings folder by default.
  QString RankingFile;

  void NewGame();
  void FindPlayer();
  void LoadDefaultMaze();
  void SetScore(int N);
  void SetLives(int N);
  int FindTouching(TChartValueList* BandValues, TChartValueList* ProbeValues, double P, int Index) const;
  int FindTouchingAtX(int Index, double X) const;
  int FindTouchingAtY(int Index, double Y) const;
  int FindNeighbour(int Index, int Dir, double Distance) const;
  void MovePoint(int Index, int Dir, double Distance);
  void Collide(int A, int B);
  void EatDot(int Index);
  void LoseLife(int GhostIndex);
  void GameOver(bool Won);
  void FollowPlayer();
  int RandomDirection(const QList<int>& Allowed);
  // Refuses a damaged file (EIniFileError, EVorloMazeError) and changes nothing then.
  void LoadGame(const QString& FileName);
  void SaveGame(const QString& FileName);
  // The idle step of the game: one step when due, then Done := Waiting.
  void IdleStep(bool& Done);
  // One step of the game, due or not.
  void Step();

  bool IsWall(int Index) const;
  bool IsDot(int Index) const;
  bool IsGhost(int Index) const;
  bool IsPlayer(int Index) const;
  // The number of points of one kind.
  int CountOf(TColor Kind) const;

  void FormShow(TObject* Sender);
  void FormKeyDown(int Key);
  void FormClose();
  void WallsAfterDrawValues(TObject* Sender);
  void Chart1UndoZoom(TObject* Sender);
  void Zoomed1Click();
  void ShowAxis1Click();
  void N3Dimensions1Click();
  void ShowLegend1Click();
  void New1Click();
  void Open1Click();
  void Save1Click();
  void BitBtn1Click();

  // Whether a next step is scheduled.
  bool StepScheduled() const;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void BuildMaze(bool WallsAndDots);
  void MoveGhost(int G, unsigned char& D);
  bool ChooseGhostDirection(int G, unsigned char& D);
  void ScheduleStep();
  void StopSteps();
  void SyncButtons();
  QTimer* FStepTimer;
  // Grows with every new game, so that a step that ends a game stops there.
  int FGameNumber = 0;
  bool FIdleInstalled = false;
};

}  // namespace Pages
