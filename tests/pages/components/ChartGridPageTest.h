// What the tests of the chart grid pages share: a cell typed into as a user does, and
// the messages shown meanwhile.
#pragma once

#include <QLineEdit>

#include "ComponentPageTest.h"
#include "JovChartGrid.h"

class ChartGridPageTest : public ComponentPageTest {
 protected:
  // F2 on the cell, all selected, the keys, Enter; answers the messages shown.
  static QStringList Type(TChartGrid* Grid, int ACol, int ARow, const QString& Text) {
    QStringList messages;
    MessageBoxHook = [&](const TMessageBoxRequest& R) {
      messages << R.Text;
      return int(mrOk);
    };
    Grid->setFocus();
    Grid->SetCurrent(ACol, ARow);
    QTest::keyClick(Grid, Qt::Key_F2);
    if (auto* edit = qobject_cast<QLineEdit*>(Grid->CellEditor())) {
      edit->selectAll();
      QTest::keyClicks(edit, Text);
      QTest::keyClick(edit, Qt::Key_Return);
      QCoreApplication::processEvents();  // the delegate commits on Return through a queued call
    } else {
      messages << QStringLiteral("(no cell editor)");
    }
    if (Grid->EditorOpen()) Grid->StopEditing(true);
    MessageBoxHook = nullptr;
    return messages;
  }
  // The grid column showing List of Series; -1 when none.
  static int ColumnOf(TChartGrid* Grid, TChartValueList* List) {
    for (int c = 0; c < Grid->ColCount(); ++c)
      if (Grid->Column(c).List == List && Grid->Column(c).Kind == TChartGrid::ckValue) return c;
    return -1;
  }
  static int ColumnOfKind(TChartGrid* Grid, TChartGrid::TColumnKind Kind) {
    for (int c = 0; c < Grid->ColCount(); ++c)
      if (Grid->Column(c).Kind == Kind) return c;
    return -1;
  }
};
