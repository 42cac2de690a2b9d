// Create > Single Puzzle: one small dialog that asks for the grid size and the difficulty, and
// keeps the last difficulty asked for in the program's settings.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace melnoka::ui {

// What the dialog asks for: a grid size (3..9) and "Any" or the name of a difficulty.
struct SingleChoice {
  int size = 4;
  QString difficulty = QStringLiteral("Any");
};

// The difficulties a created puzzle of N x N can have, after "Any".
QStringList DifficultyChoices(int N);

// The difficulty kept from the last time ("Any" before any).
QString KeptDifficulty();
void KeepDifficulty(const QString& difficulty);

class SinglePuzzleDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SinglePuzzleDialog(QWidget* parent = nullptr);

  // Shown modally with the choice in its controls; true on "Create", the choice then as it was
  // made (and its difficulty kept).
  bool Ask(SingleChoice& choice);

  QComboBox* sizeChooser = nullptr;        // "3x3" .. "9x9"
  QComboBox* difficultyChooser = nullptr;  // "Any" and the difficulties of the size
  QPushButton* createButton = nullptr;
  QPushButton* cancelButton = nullptr;

 private:
  // The difficulties of the chosen size; the one chosen stays where the size has it.
  void FillDifficulties(const QString& chosen);
};

}  // namespace melnoka::ui
