// Melnoka > Statistics: for each size the puzzles solved, the best and the median time, and the
// list of the last puzzles solved.
#pragma once

#include <QDialog>

#include "core/program_state.h"

class QTableWidget;

namespace melnoka::ui {

class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  // How many of the last solves the list shows.
  static constexpr int kLastShown = 20;

  StatisticsWindow(const melnoka::ProgramState& s, QWidget* parent = nullptr);

  QTableWidget* sizes = nullptr;  // one row for each size solved
  QTableWidget* last = nullptr;   // the last solves, newest first
};

}  // namespace melnoka::ui
