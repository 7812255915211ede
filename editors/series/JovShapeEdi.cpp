// The shape series' editor.
#include "JovShapeEdi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "JovBrushDlg.h"
#include "JovEdiFont.h"
#include "JovEdiGrad.h"
#include "JovSeriesEditHelp.h"

// Builds a three-tab form for one shape series and writes each change to the series as it is made,
// with no OK step. The constructor creates the controls and connects their handlers, FormCreate
// embeds the font editor, and FormShow finds the series in the form's tag and loads the controls
// from it. Loading fires some of the same signals as the user's input, so the handlers that store
// a control's value test FShowing, which is false until loading ends. FSeries is a guarded pointer
// that turns null when the series is destroyed, so handlers test it too.
TChartShapeEditor::TChartShapeEditor(TComponent* AOwner) : TForm(AOwner) {
  setObjectName(QStringLiteral("ChartShapeEditor"));
  SetCaption(QStringLiteral("Shape"));
  PageControl1 = NewPageControl(QStringLiteral("PageControl1"), this);
  TabStyle = AddTabSheet(PageControl1, QStringLiteral("TabStyle"), QStringLiteral("Style"));
  TabPosition = AddTabSheet(PageControl1, QStringLiteral("TabPosition"), QStringLiteral("Position"));
  TabText = AddTabSheet(PageControl1, QStringLiteral("TabText"), QStringLiteral("Text"));
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(PageControl1);

  // The order of the names is the order of TChartShapeStyle: the index is cast to the enum when
  // the user picks and back when the form loads. Picking "Horiz. Line", index 3, stores
  // TChartShapeStyle(3), so a new name must go where its enum value is.
  CBStyle = NewComboFlat(QStringLiteral("CBStyle"),
                         {QStringLiteral("Rectangle"), QStringLiteral("Circle"), QStringLiteral("Vertical Line"),
                          QStringLiteral("Horiz. Line"), QStringLiteral("Triangle"), QStringLiteral("Invert. Triangle"),
                          QStringLiteral("Line"), QStringLiteral("Diamond"), QStringLiteral("Cube"),
                          QStringLiteral("Cross"), QStringLiteral("Diagonal Cross"), QStringLiteral("Star"),
                          QStringLiteral("Pyramid"), QStringLiteral("Invert. Pyramid")},
                         TabStyle);
  // Fourteen is the number of styles, so the whole list drops down without scrolling.
  CBStyle->setMaxVisibleItems(14);
  LStyle = NewBuddyLabel(QStringLiteral("LStyle"), QStringLiteral("&Style:"), CBStyle, TabStyle);
  CBTrans = NewCheckBox(QStringLiteral("CBTrans"), QStringLiteral("Tra&nsparent"), TabStyle);
  CBRound = NewCheckBox(QStringLiteral("CBRound"), QStringLiteral("&Round Rectangle"), TabStyle);
  BShapePen = NewPenButton(QStringLiteral("BShapePen"), QStringLiteral("Bor&der..."), TabStyle);
  BShapeColor = NewColorButton(QStringLiteral("BShapeColor"), QStringLiteral("&Color..."), TabStyle);
  BBrush = NewButton(QStringLiteral("BBrush"), QStringLiteral("&Pattern..."), TabStyle);
  BGradient = NewButton(QStringLiteral("BGradient"), QStringLiteral("&Gradient..."), TabStyle);
  auto* style = new QGridLayout(TabStyle);
  style->addWidget(LStyle, 0, 0);
  style->addWidget(CBStyle, 0, 1);
  style->addWidget(CBTrans, 1, 0, 1, 2);
  style->addWidget(CBRound, 2, 0, 1, 2);
  style->addWidget(BShapePen, 0, 2);
  style->addWidget(BShapeColor, 1, 2);
  style->addWidget(BBrush, 2, 2);
  style->addWidget(BGradient, 3, 2);
  style->setColumnStretch(3, 1);
  style->setRowStretch(4, 1);

  // As with the styles, the index is cast straight to TChartShapeXYStyle, so the order of these
  // names must follow the enum.
  CBXYStyle = NewComboFlat(QStringLiteral("CBXYStyle"),
                           {QStringLiteral("Pixels"), QStringLiteral("Axis"), QStringLiteral("Axis Origin")},
                           TabPosition);
  LUnits = NewBuddyLabel(QStringLiteral("LUnits"), QStringLiteral("&Units:"), CBXYStyle, TabPosition);
  auto newEdit = [this](const char* Name) {
    auto* e = new QLineEdit(TabPosition);
    e->setObjectName(QString::fromLatin1(Name));
    e->setMaximumWidth(90);
    return e;
  };
  EX0 = newEdit("EX0");
  EY0 = newEdit("EY0");
  EX1 = newEdit("EX1");
  EY1 = newEdit("EY1");
  LLeft = NewBuddyLabel(QStringLiteral("LLeft"), QStringLiteral("&Left:"), EX0, TabPosition);
  LTop = NewBuddyLabel(QStringLiteral("LTop"), QStringLiteral("&Top:"), EY0, TabPosition);
  LRight = NewBuddyLabel(QStringLiteral("LRight"), QStringLiteral("&Right"), EX1, TabPosition);
  LBottom = NewBuddyLabel(QStringLiteral("LBottom"), QStringLiteral("&Bottom:"), EY1, TabPosition);
  auto* position = new QGridLayout(TabPosition);
  position->addWidget(LUnits, 0, 0);
  position->addWidget(CBXYStyle, 0, 1, 1, 3);
  position->addWidget(LLeft, 1, 0);
  position->addWidget(EX0, 1, 1);
  position->addWidget(LTop, 1, 2);
  position->addWidget(EY0, 1, 3);
  position->addWidget(LRight, 2, 0);
  position->addWidget(EX1, 2, 1);
  position->addWidget(LBottom, 2, 2);
  position->addWidget(EY1, 2, 3);
  position->setColumnStretch(4, 1);
  position->setRowStretch(3, 1);

  MemoText = new QPlainTextEdit(TabText);
  MemoText->setObjectName(QStringLiteral("MemoText"));
  MemoText->setMaximumHeight(70);
  LText = NewBuddyLabel(QStringLiteral("LText"), QStringLiteral("Te&xt:"), MemoText, TabText);
  RGAlign = NewRadioGroup(QStringLiteral("RGAlign"), QString(),
                          {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, TabText,
                          RGAlignButtons);
  RGVertAlign = NewRadioGroup(QStringLiteral("RGVertAlign"), QString(),
                              {QStringLiteral("Top"), QStringLiteral("Center"), QStringLiteral("Bottom")}, TabText,
                              RGVertAlignButtons);
  // An empty host for the font controls; FormCreate fills it.
  PFont = new QWidget(TabText);
  PFont->setObjectName(QStringLiteral("PFont"));
  auto* text = new QGridLayout(TabText);
  text->addWidget(LText, 0, 0);
  text->addWidget(MemoText, 1, 0, 1, 2);
  text->addWidget(RGAlign, 2, 0);
  text->addWidget(RGVertAlign, 2, 1);
  text->addWidget(PFont, 0, 2, 4, 1);
  text->setColumnStretch(0, 1);
  text->setRowStretch(3, 1);

  // The activated signal comes from the user's choice and not from setCurrentIndex. A new style
  // can also change whether rounded corners apply, hence the call to RoundRule.
  connect(CBStyle, &QComboBox::activated, this, GuardedSlot(this, [this] {
            if (!FShowing || !FSeries || CBStyle->currentIndex() < 0) return;
            FSeries->SetStyle(TChartShapeStyle(CBStyle->currentIndex()));
            RoundRule(false);
          }));
  connect(CBXYStyle, &QComboBox::activated, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries && CBXYStyle->currentIndex() >= 0)
              FSeries->SetXYStyle(TChartShapeXYStyle(CBXYStyle->currentIndex()));
          }));
  // The toggled signal also fires on setChecked, so without the FShowing test loading the form
  // would write to the series.
  connect(CBTrans, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetTransparent(CBTrans->isChecked());
          }));
  connect(CBRound, &QCheckBox::toggled, this, GuardedSlot(this, [this] {
            if (FShowing && FSeries) FSeries->SetRoundRectangle(CBRound->isChecked());
          }));
  connect(BBrush, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (!FSeries) return;
            ShowBrushEditor(Self(), FSeries->Brush());
            // Repaints the colour button so that it doesn't go on showing its look from before the
            // pattern was edited.
            BShapeColor->update();
          }));
  connect(BGradient, &QPushButton::clicked, this, GuardedSlot(this, [this] {
            if (FSeries) ShowGradientEditor(Self(), FSeries->Gradient());
          }));
  // The four edits stand for two corners, so they write only while the series holds exactly two
  // points. With another count FormShow leaves them blank and typing stores nothing.
  const auto active = [this] { return FShowing && FSeries && FSeries->Count() == 2; };
  // Values are stored while typing. If X0 is 5 and the user types 12, the series gets 1, then 12;
  // going on to "12x" stores nothing more, and leaving the edit then puts 5 back and shows the
  // error.
  ConnectFloatEdit(
      EX0, this, active, [this] { return FSeries->X0(); }, [this](double V) { FSeries->SetX0(V); });
  ConnectFloatEdit(
      EY0, this, active, [this] { return FSeries->Y0(); }, [this](double V) { FSeries->SetY0(V); });
  ConnectFloatEdit(
      EX1, this, active, [this] { return FSeries->X1(); }, [this](double V) { FSeries->SetX1(V); });
  ConnectFloatEdit(
      EY1, this, active, [this] { return FSeries->Y1(); }, [this](double V) { FSeries->SetY1(V); });
  // setPlainText fires this signal too, so both flags must keep it quiet while the form loads.
  // After that each edit hands over the whole text as lines.
  connect(MemoText, &QPlainTextEdit::textChanged, this, GuardedSlot(this, [this] {
            if (FCreating || !FShowing || !FSeries) return;
            TStringList lines;
            lines.SetText(MemoText->toPlainText());
            FSeries->SetText(&lines);
          }));
  connect(RGAlignButtons, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            // Maps button ids to alignments, so the buttons needn't follow the order of
            // TAlignment: id 1, "Center", gives taCenter. FormShow does the reverse and must
            // change along with this table.
            static const TAlignment order[] = {taLeftJustify, taCenter, taRightJustify};
            const int i = RGAlignButtons->checkedId();
            if (FShowing && FSeries && i >= 0 && i < 3) FSeries->SetAlignment(order[i]);
          }));
  connect(RGVertAlignButtons, &QButtonGroup::idClicked, this, GuardedSlot(this, [this] {
            const int i = RGVertAlignButtons->checkedId();
            // Unlike the horizontal group, the id is cast directly, so Top, Center and Bottom must
            // keep the order of TJovVertAlign.
            if (FShowing && FSeries && i >= 0 && i < 3) FSeries->SetVertAlign(TJovVertAlign(i));
          }));
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

void TChartShapeEditor::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  FCreating = true;
  FontEditor = EmbedFontEditor(PFont);
}

// Rounded corners are offered for a rectangle only. With Only2D a chart in 3D view also disables
// the box, while a series without a chart counts as 2D. With no series the box is disabled.
void TChartShapeEditor::RoundRule(bool Only2D) {
  bool can = FSeries && FSeries->Style() == chasRectangle;
  if (Only2D && can) {
    TCustomAxisPanel* chart = FSeries->ParentChart();
    can = !chart || !chart->View3D();
  }
  CBRound->setEnabled(can);
}

// Can run again for another series, so it first closes the gate that loading must not pass and
// opens it as the last step.
void TChartShapeEditor::FormShow(TObject* Sender) {
  Q_UNUSED(Sender)
  FShowing = false;
  SetAlign(alClient);
  FSeries = qobject_cast<TChartShape*>(FormTag(this));
  TChartShape* S = FSeries.data();
  // Without a shape in the tag FShowing stays false, so the value handlers remain idle.
  if (!S) return;
  CBStyle->setCurrentIndex(int(S->Style()));
  CBTrans->setChecked(S->Transparent());
  if (S->Count() == 2) {
    EX0->setText(FloatToStr(S->X0()));
    EY0->setText(FloatToStr(S->Y0()));
    EX1->setText(FloatToStr(S->X1()));
    EY1->setText(FloatToStr(S->Y1()));
  } else {
    for (QLineEdit* e : {EX0, EY0, EX1, EY1}) e->clear();
  }
  MemoText->setFont(S->Font()->ToQFont());  // the text as the shape shows it
  // The list's text ends with a line break that the memo would show as an empty line. One is cut:
  // "A\nB\n" shows as "A\nB", while "A\n\n" keeps its blank last line.
  MemoText->setPlainText(S->Text()->Text().chopped(S->Text()->Text().endsWith(QLatin1Char('\n')) ? 1 : 0));
  const int align = S->Alignment() == taLeftJustify ? 0 : S->Alignment() == taRightJustify ? 2 : 1;
  RGAlignButtons->button(align)->setChecked(true);
  // The clamp keeps the id within the three buttons, since button() answers null for an unknown
  // id.
  RGVertAlignButtons->button(std::clamp(int(S->VertAlign()), 0, 2))->setChecked(true);
  CBRound->setChecked(S->RoundRectangle());
  RoundRule(true);
  CBXYStyle->setCurrentIndex(int(S->XYStyle()));
  BShapePen->LinkPen(S->Pen());
  // FontEditor is null until FormCreate has run.
  if (FontEditor) FontEditor->RefreshControls(S->Font());
  BShapeColor->LinkProperty(S, QStringLiteral("SeriesColor"));
  ApplyTranslationHook(this);
  FCreating = false;
  FShowing = true;
}

// Registration lets the form be found by its class name and created through its invokable
// constructor.
void InitializeJovShapeEdi() { RegisterClass(&TChartShapeEditor::staticMetaObject); }

void FinalizeJovShapeEdi() { UnRegisterClass(&TChartShapeEditor::staticMetaObject); }
