# Parsing the Qt and layer headers is most of a unit's compile time: each target
# precompiles the ones its units share.
set(PLOTVANE_PCH_QT <algorithm> <cmath> <functional> <memory> <vector> <QString> <QImage> <QPainter>
    <QTimer> <QCheckBox> <QComboBox> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit>
    <QPlainTextEdit> <QPushButton> <QRadioButton> <QScrollBar> <QSpinBox> <QTabWidget> <QVBoxLayout>)
function(plotvane_pch target)
  if(PLOTVANE_PCH)
    target_precompile_headers(${target} PRIVATE ${PLOTVANE_PCH_QT} ${ARGN})
  endif()
endfunction()
