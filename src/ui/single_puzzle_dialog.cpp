/*
 * Asks for the size and difficulty of a puzzle to create. The list of difficulties depends on the
 * size, so it is rebuilt by FillDifficulties on each change of size and once when Ask loads the
 * given choice. Items show a translated "Any" but carry the untranslated name as their data, and
 * that data is what is compared, returned and kept in the settings.
 */
#include "ui/single_puzzle_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "controls/program_settings.h"
#include "creator/generator.h"
#include "solver/difficulty.h"

namespace melnoka::ui {

QStringList DifficultyChoices(int N) {
  QStringList names{QStringLiteral("Any")};
  for (int d = 0; d < kDifficulties; ++d) {
    const auto difficulty = static_cast<Difficulty>(d);
    // A difficulty that cannot occur at this size is left out, so positions in the list differ
    // between sizes and entries have to be found by name.
    if (DifficultyOccurs(N, difficulty)) names << QString::fromLatin1(DifficultyName(difficulty));
  }
  return names;
}

QString KeptDifficulty() {
  return ProgramSettings().value(QStringLiteral("create/difficulty"), QStringLiteral("Any")).toString();
}

void KeepDifficulty(const QString& difficulty) {
  ProgramSettings().setValue(QStringLiteral("create/difficulty"), difficulty);
}

SinglePuzzleDialog::SinglePuzzleDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Single Puzzle"));
  setModal(true);
  sizeChooser = new QComboBox(this);
  sizeChooser->setObjectName(QStringLiteral("sizeChooser"));
  // The number itself is the item's data, so the size is read back without taking "4x4" apart.
  for (int n = 3; n <= 9; ++n) sizeChooser->addItem(QStringLiteral("%1x%1").arg(n), n);
  difficultyChooser = new QComboBox(this);
  difficultyChooser->setObjectName(QStringLiteral("difficultyChooser"));
  createButton = new QPushButton(tr("Create"), this);
  createButton->setDefault(true);
  cancelButton = new QPushButton(tr("Cancel"), this);
  cancelButton->setAutoDefault(false);

  auto* form = new QFormLayout(this);
  // The captions are plain words, never taken for markup.
  auto caption = [this](const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    return label;
  };
  form->addRow(caption(tr("Grid Size"), sizeChooser), sizeChooser);
  form->addRow(caption(tr("Difficulty"), difficultyChooser), difficultyChooser);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(createButton);
  buttons->addWidget(cancelButton);
  form->addRow(buttons);
  form->setSizeConstraint(QLayout::SetFixedSize);

  // Connected after the sizes were added, since adding the first one already changes the current
  // index. The difficulty selected at that moment is passed on so that it survives the rebuild.
  connect(sizeChooser, &QComboBox::currentIndexChanged, this,
          [this] { FillDifficulties(difficultyChooser->currentData().toString()); });
  connect(createButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void SinglePuzzleDialog::FillDifficulties(const QString& chosen) {
  const QStringList names = DifficultyChoices(sizeChooser->currentData().toInt());
  // Clearing and refilling moves the current index several times; with signals blocked no listener
  // sees these passing states.
  difficultyChooser->blockSignals(true);
  difficultyChooser->clear();
  for (const QString& name : names)
    difficultyChooser->addItem(name == QStringLiteral("Any") ? tr("Any") : name, name);
  // A difficulty the size cannot have gives way to any.
  difficultyChooser->setCurrentIndex(std::max(0, difficultyChooser->findData(chosen)));
  difficultyChooser->blockSignals(false);
}

bool SinglePuzzleDialog::Ask(SingleChoice& choice) {
  // Blocked because the change would rebuild the list around the previous difficulty; the call
  // below fills it with the requested one.
  sizeChooser->blockSignals(true);
  // Size 4 is found at index 1. A size outside 3 to 9 gives -1, which max turns into index 0, the
  // 3x3 grid.
  sizeChooser->setCurrentIndex(std::max(0, sizeChooser->findData(choice.size)));
  sizeChooser->blockSignals(false);
  FillDifficulties(choice.difficulty);
  // On Cancel the caller's choice stays untouched and the kept difficulty does not change.
  if (exec() != QDialog::Accepted) return false;
  choice.size = sizeChooser->currentData().toInt();
  choice.difficulty = difficultyChooser->currentData().toString();
  KeepDifficulty(choice.difficulty);
  return true;
}

}  // namespace melnoka::ui
