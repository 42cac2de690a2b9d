// Melnoka > Statistics: for each size and for each difficulty the puzzles solved, the best and
// the median time (and, within a difficulty, the best of each size), and the list of the last
// puzzles solved.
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

  QTableWidget* sizes = nullptr;         // one row for each size solved
  QTableWidget* difficulties = nullptr;  // one row for each difficulty solved, then the unknown
  QTableWidget* last = nullptr;          // the last solves, newest first
};

}  // namespace melnoka::ui
