// The fixture of the axes pages: a page opened from its node under the "Axes" branch
// (captions such as "Custom" stand under other branches too), the axis the chart editor
// was opened on, typing into an edit, and counting the pixels of one colour.
#pragma once

#include <QLineEdit>

#include "EditChar.h"
#include "JovCustomShapeEditor.h"
#include "PageTest.h"
#include "PagePixels.h"

// Pixels near Color (per channel within Tolerance) inside Box, clipped to the picture.
inline int CountNear(const QImage& Img, const QRect& Box, TColor Color, int Tolerance = 40) {
  int n = 0;
  const QRect r = Box.intersected(Img.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += NearColor(Img.pixelColor(x, y), Color, Tolerance);
  return n;
}

class AxesPageTest : public PageTest {
 protected:
  // Opens the node Caption under the top "Axes" branch of the "All features" tree.
  TBaseForm* OpenAxes(const QString& Caption) {
    QTreeWidget* tree = Main->TreeView2;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      QTreeWidgetItem* node = *it;
      if (node->text(0) != Caption) continue;
      QTreeWidgetItem* top = node;
      while (top->parent() && top->parent()->parent()) top = top->parent();
      if (top->text(0) != QLatin1String("Axes") && node->text(0) != QLatin1String("Axes")) continue;
      tree->setCurrentItem(node);
      Page = qobject_cast<TBaseForm*>(Main->CurrentForm());
      EXPECT_NE(Page, nullptr) << Caption;
      if (Page) Page->Chart1->Widget()->grab();
      return Page;
    }
    ADD_FAILURE() << "Axes > " << Caption;
    return nullptr;
  }
  // The axis the chart editor showed when Action opened it (closed at once).
  static TChartAxis* AxisEditorOpenedBy(const std::function<void()>& Action, int* Count = nullptr) {
    TChartAxis* axis = nullptr;
    int count = 0;
    ModalDialogHook = [&](QDialog* Dialog) {
      ++count;
      if (auto* e = Dialog->findChild<TChartEditForm*>()) {
        Dialog->show();
        axis = e->TheAxis();
        Click(e->BClose);
      }
      const int result = Dialog->result();
      Dialog->hide();
      return result;
    };
    Action();
    ModalDialogHook = nullptr;
    if (Count) *Count = count;
    return axis;
  }
  // How many modal dialogs Action opened (each closed at once).
  static int DialogsOpenedBy(const std::function<void()>& Action) {
    int count = 0;
    ModalDialogHook = [&count](QDialog* Dialog) {
      ++count;
      Dialog->hide();
      return int(QDialog::Rejected);
    };
    Action();
    ModalDialogHook = nullptr;
    return count;
  }
  // The shape the shape editor dialog was opened on by Action (closed at once); Count
  // receives the number of dialogs.
  static TJovCustomShape* ShapeEditedBy(const std::function<void()>& Action, int* Count = nullptr) {
    TJovCustomShape* shape = nullptr;
    int count = 0;
    ModalDialogHook = [&](QDialog* Dialog) {
      ++count;
      // The editor takes its shape when it is shown.
      Dialog->show();
      if (auto* e = Dialog->findChild<TFormJovShape*>()) shape = e->Shape();
      Dialog->hide();
      return int(QDialog::Rejected);
    };
    Action();
    ModalDialogHook = nullptr;
    if (Count) *Count = count;
    return shape;
  }
  static void TypeInto(QLineEdit* Edit, const QString& Text) {
    Edit->setFocus();
    Edit->selectAll();
    if (Text.isEmpty()) QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
    QTest::keyClick(Edit, Qt::Key_Tab);
  }
  // The messages the system showed while Action ran (each answered with OK).
  static QStringList MessagesShownBy(const std::function<void()>& Action) {
    QStringList messages;
    MessageBoxHook = [&](const TMessageBoxRequest& R) {
      messages << R.Text;
      return int(mrOk);
    };
    Action();
    MessageBoxHook = nullptr;
    return messages;
  }
  QImage Picture() const { return ChartPixels(Page->Chart1); }
};
