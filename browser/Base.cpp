// The base form of the example pages: its memo, splitter, control strip and chart,
// built in code; the pages add their own components on top of them.
#include "Base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QVBoxLayout>

#include "EditChar.h"

namespace {
// Builds a page as a vertical splitter with the memo above and, below it, a widget that stacks the
// control strip over the chart. BuildPageFrame makes everything but the chart; the TBaseForm
// constructor adds the chart to Lower and then calls FinishPageFrame, which sizes the splitter and
// lets the form filter the memo's viewport events. Controls reach the strip through AddToStrip,
// whether from the free functions or from the form's own Add methods, which pass Panel1. A double
// click on the memo arrives in eventFilter and opens the chart editor.
constexpr int MemoHeight = 73;
constexpr int PanelHeight = 41;
}  // namespace

// The returned pointers are borrowed: Qt parents under Form own the widgets, so they die with it.
TPageFrame BuildPageFrame(TForm* Form, TColor MemoColor) {
  Form->resize(487, 364);
  QPalette face = Form->palette();
  face.setColor(QPalette::Window, ColorToQColor(clBtnFace));
  Form->setPalette(face);
  // Without this, a form embedded in another widget would not paint the face colour set above.
  Form->setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(Form);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  TPageFrame f{};
  f.Splitter = new QSplitter(Qt::Vertical, Form);
  f.Splitter->setObjectName(QStringLiteral("BaseSplitter1"));
  f.Splitter->setHandleWidth(2);
  f.Splitter->setOpaqueResize(true);
  // Dragging the handle therefore stops at the memo's minimum height instead of hiding it.
  f.Splitter->setChildrenCollapsible(false);
  layout->addWidget(f.Splitter);

  f.Memo = new QPlainTextEdit(f.Splitter);
  f.Memo->setObjectName(QStringLiteral("Memo1"));
  f.Memo->setReadOnly(true);
  f.Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  f.Memo->setMinimumHeight(24);
  QPalette memo = f.Memo->palette();
  memo.setColor(QPalette::Base, ColorToQColor(MemoColor));
  f.Memo->setPalette(memo);

  // Below the splitter: the control strip on top of the chart.
  auto* lower = new QWidget(f.Splitter);
  f.Lower = new QVBoxLayout(lower);
  f.Lower->setContentsMargins(0, 0, 0, 0);
  f.Lower->setSpacing(0);

  f.Strip = new QFrame(lower);
  f.Strip->setObjectName(QStringLiteral("Panel1"));
  f.Strip->setFixedHeight(PanelHeight);
  f.Strip->setFrameShape(QFrame::Panel);
  f.Strip->setFrameShadow(QFrame::Raised);
  auto* strip = new QHBoxLayout(f.Strip);
  strip->setContentsMargins(8, 2, 8, 2);
  strip->setSpacing(10);
  // AddToStrip counts on this stretch staying last; it keeps the controls packed to the left.
  strip->addStretch(1);
  f.Lower->addWidget(f.Strip);
  return f;
}

void FinishPageFrame(TForm* Form, const TPageFrame& Frame) {
  // Index 0 is the memo and 1 the lower part, by order of creation; extra height goes to the lower
  // part.
  Frame.Splitter->setStretchFactor(0, 0);
  Frame.Splitter->setStretchFactor(1, 1);
  Frame.Splitter->setSizes({MemoHeight, Form->height() - MemoHeight});
  // A read-only memo takes double clicks on its viewport.
  Frame.Memo->viewport()->installEventFilter(Form);
}

// Blank lines only set a flag, so a run of them makes one paragraph break, and leading or trailing
// ones leave nothing. For example "A", "b", "", "", "c", "Example: d" becomes "A b", an empty
// line, "c", then "Example: d" on its own line.
QString JoinExplanation(const QStringList& Lines) {
  QString text;
  bool afterEmpty = false;
  for (const QString& line : Lines) {
    const QString piece = line.trimmed();
    if (piece.isEmpty()) {
      afterEmpty = !text.isEmpty();
      continue;
    }
    if (!text.isEmpty()) {
      if (afterEmpty)
        text += QLatin1String("\n\n");
      else
        text += piece.startsWith(QLatin1String("Example:")) ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    text += piece;
    afterEmpty = false;
  }
  return text;
}

// Strip must carry the horizontal layout made by BuildPageFrame, as the cast is unchecked. The
// first control goes in at index 0, the next at 1, so call order is left to right.
void AddToStrip(QFrame* Strip, QWidget* Control) {
  auto* strip = static_cast<QHBoxLayout*>(Strip->layout());
  strip->insertWidget(strip->count() - 1, Control);  // before the closing stretch
}

QCheckBox* AddStripCheckBox(QFrame* Strip, const QString& Name, const QString& Caption, bool Checked) {
  auto* box = new QCheckBox(Caption, Strip);
  box->setObjectName(Name);
  // Set before the caller can connect to the box, so the initial state triggers no page handler.
  box->setChecked(Checked);
  AddToStrip(Strip, box);
  return box;
}

QPushButton* AddStripButton(QFrame* Strip, const QString& Name, const QString& Caption) {
  auto* button = new QPushButton(Caption, Strip);
  button->setObjectName(Name);
  AddToStrip(Strip, button);
  return button;
}

QLabel* AddStripLabel(QFrame* Strip, const QString& Name, const QString& Caption, QWidget* Buddy) {
  auto* label = new QLabel(Caption, Strip);
  label->setObjectName(Name);
  if (Buddy) label->setBuddy(Buddy);
  AddToStrip(Strip, label);
  return label;
}

QComboBox* AddStripComboBox(QFrame* Strip, const QString& Name, const QStringList& Items) {
  auto* combo = new QComboBox(Strip);
  combo->setObjectName(Name);
  combo->addItems(Items);
  AddToStrip(Strip, combo);
  return combo;
}

TBaseForm::TBaseForm(TComponent* AOwner) : TForm(AOwner) {
  const TPageFrame frame = BuildPageFrame(this, TColor(0xD2FFFF));
  BaseSplitter1 = frame.Splitter;
  Memo1 = frame.Memo;
  Panel1 = frame.Strip;

  Chart1 = new TChart(Self());
  Chart1->SetName(QStringLiteral("Chart1"));
  // The strip's parent is the lower widget, which the frame does not hand out itself.
  Chart1->SetParentWidget(frame.Strip->parentWidget());
  Chart1->Widget()->setObjectName(QStringLiteral("Chart1"));
  Chart1->Title()->Text()->SetText(QStringLiteral("TChart"));
  Chart1->SetChart3DPercent(50);
  frame.Lower->addWidget(Chart1->Widget(), 1);
  FinishPageFrame(this, frame);
}

bool TBaseForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::MouseButtonDblClick && Watched == Memo1->viewport()) {
    ShowingExceptions(this, [this] { Memo1DblClick(); });
    // Consumed here, so the memo does not also select a word.
    return true;
  }
  return TForm::eventFilter(Watched, Event);
}

void TBaseForm::Memo1DblClick() { ShowChartEditor(Self(), Chart1); }

void TBaseForm::SetExplanation(const QStringList& Lines) { Memo1->setPlainText(JoinExplanation(Lines)); }

void TBaseForm::AddControl(QWidget* Control) { AddToStrip(Panel1, Control); }

QCheckBox* TBaseForm::AddCheckBox(const QString& Name, const QString& Caption, bool Checked) {
  return AddStripCheckBox(Panel1, Name, Caption, Checked);
}

QPushButton* TBaseForm::AddButton(const QString& Name, const QString& Caption) {
  return AddStripButton(Panel1, Name, Caption);
}

QLabel* TBaseForm::AddLabel(const QString& Name, const QString& Caption, QWidget* Buddy) {
  return AddStripLabel(Panel1, Name, Caption, Buddy);
}

QComboBox* TBaseForm::AddComboBox(const QString& Name, const QStringList& Items) {
  return AddStripComboBox(Panel1, Name, Items);
}
