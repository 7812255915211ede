// The dragged-line page: one line is drawn from code; when the user lets go of it after
// dragging it, the label shows where its ends are now.
#include <QLabel>

#include "Base.h"
#include "JovTools.h"
#include "Series.h"

namespace Pages {

// Places one line by code and reports its position after each drag. The constructor hooks the
// tool's event, and FormCreate fills the series first because the line's height is worked out from
// the sample values. The handler then reads the ends back from the tool's selected line, in axis
// values.
class TDrawLineOnDragged : public TBaseForm {
  Q_OBJECT
 public:
  Q_INVOKABLE explicit TDrawLineOnDragged(TComponent* AOwner);

  TFastLineSeries* Series1;
  TDrawLineTool* ChartTool1;
  QLabel* LabelLinePos;

  void FormCreate(TObject* Sender);
  void ChartTool1DraggedLine(TObject* Sender);
};

TDrawLineOnDragged::TDrawLineOnDragged(TComponent* AOwner) : TBaseForm(AOwner) {
  SetExplanation({
      QStringLiteral("The draw-line tool's OnDraggedLine event fires when the user lets go of a line that"),
      QStringLiteral("was dragged, whole or by one end. Drag the blue line: the label shows the values of"),
      QStringLiteral("its start and its end. Lines can also be added from code through the Lines property."),
      QStringLiteral("Example:  ChartTool1->OnDraggedLine = [](TObject*) { ... };"),
  });
  Chart1->SetView3D(false);
  Chart1->Legend()->SetVisible(false);
  Chart1->Title()->SetVisible(false);

  Series1 = AddSeries<TFastLineSeries>(QStringLiteral("Series1"), clRed);
  ChartTool1 = new TDrawLineTool(Self());
  ChartTool1->SetName(QStringLiteral("ChartTool1"));
  Chart1->Tools()->AddTool(ChartTool1);
  ChartTool1->OnDraggedLine = [this](TObject* Sender) { ChartTool1DraggedLine(Sender); };

  // This text stays until the first drag, as FormCreate adds the line without writing its position
  // here.
  LabelLinePos = AddLabel(QStringLiteral("LabelLinePos"), QStringLiteral("0,0"));
  LabelLinePos->setMinimumWidth(360);

  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
}

void TDrawLineOnDragged::FormCreate(TObject* Sender) {
  Q_UNUSED(Sender)
  Series1->FillSampleValues(20);
  // The limits exist only once the series is filled, so this has to follow FillSampleValues.
  const double max = Series1->YValues()->MaxValue(), min = Series1->YValues()->MinValue();
  auto* line = static_cast<TDrawLine*>(ChartTool1->Lines()->Add());
  line->SetX0(5);
  // The line starts a fifth of the range below the top and ends a fifth above the bottom. With
  // values from 0 to 100 it falls from 80 at x 5 to 20 at x 15, whatever the random samples are.
  line->SetY0(max - (max - min) / 5);
  line->SetX1(15);
  line->SetY1(min + (max - min) / 5);
  ChartTool1->Pen()->SetColor(clBlue);
}

void TDrawLineOnDragged::ChartTool1DraggedLine(TObject* Sender) {
  Q_UNUSED(Sender)
  TDrawLine* line = ChartTool1->Selected();
  // Without a selected line there is nothing to report, and the label keeps its last text.
  if (!line) return;
  // At most two decimals are written and trailing zeros are dropped: 12.346 becomes 12.35 and 12.5
  // stays 12.5.
  const QString f = QStringLiteral("#.##");
  LabelLinePos->setText(QStringLiteral("Start: (x: ") + FormatFloat(f, line->X0()) + QStringLiteral(" y: ") +
                        FormatFloat(f, line->Y0()) + QStringLiteral(") ") + QStringLiteral("End: (x: ") +
                        FormatFloat(f, line->X1()) + QStringLiteral(" y: ") + FormatFloat(f, line->Y1()) +
                        QStringLiteral(")"));
}

}  // namespace Pages

#include "PageUnit.h"
PAGE_UNIT(Tools_DrawLineDragged, Pages::TDrawLineOnDragged)

#include "Tools_DrawLineDragged.moc"
