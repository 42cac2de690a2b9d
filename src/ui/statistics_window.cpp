/*
 * Shows the solves kept in the program state as three read-only tables: totals by size, totals by
 * difficulty, and the latest solves. The constructor does all the work once and keeps no reference
 * to the state, so solves added later don't appear in an open window. Each table is created with
 * its final number of rows, filled cell by cell, and only then measured, because the fixed sizes
 * of the two summary tables are worked out from their contents.
 */
#include "ui/statistics_window.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/play.h"
#include "draw/qt_text.h"
#include "edit/statistics.h"

namespace melnoka::ui {

namespace {

// The row count is fixed here, so the callers fetch their records first. The last column takes the
// spare width until FitColumns turns that off.
QTableWidget* Table(const QStringList& headings, int rows, QWidget* parent) {
  auto* t = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
  t->setHorizontalHeaderLabels(headings);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

// The table takes ownership of the item. Columns after the first are right-aligned as numbers, so
// a caller with words in such a column sets the alignment again afterwards.
void Put(QTableWidget* t, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setItem(row, column, item);
}

// Both %1 markers are replaced by the one argument: 9 gives "9 × 9".
QString SizeText(int n) { return QStringLiteral("%1 \u00d7 %1").arg(n); }

// A table of a few rows is as high as its rows, so the list of the last solves has the room.
void FitRows(QTableWidget* t) {
  // The frame counts twice, for the top and bottom edges: a header of 24, three rows of 30 and a
  // frame of 1 make 24 + 2 + 90 = 116. The rows must have their final heights before this is
  // called.
  int height = t->horizontalHeader()->sizeHint().height() + 2 * t->frameWidth();
  for (int r = 0; r < t->rowCount(); ++r) height += t->rowHeight(r);
  t->setFixedHeight(height);
  // The horizontal bar is off too, since it would take its height from the rows.
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// ... and as wide as its columns.
void FitColumns(QTableWidget* t) {
  // Stretching has to end first: a stretched last column would report the spare width of the table
  // instead of the width of its text.
  t->horizontalHeader()->setStretchLastSection(false);
  t->resizeColumnsToContents();
  int width = 2 * t->frameWidth();
  for (int c = 0; c < t->columnCount(); ++c) width += t->columnWidth(c);
  t->setFixedWidth(width);
}

}  // namespace

StatisticsWindow::StatisticsWindow(const melnoka::ProgramState& s, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("StatisticsWindow"));
  setWindowTitle(tr("Statistics"));
  auto* layout = new QVBoxLayout(this);
  // By size on the left, by difficulty beside it, the last solves below.
  auto* summary = new QGridLayout;
  layout->addLayout(summary);

  // With no solves this is empty: the table then has a header and no rows, and the caption says
  // that nothing was solved.
  const std::vector<SizeStatistics> bySize = StatisticsBySize(s.Solves);
  sizes = Table({tr("Size"), tr("Solved"), tr("Best"), tr("Median")}, static_cast<int>(bySize.size()), this);
  sizes->setObjectName(QStringLiteral("sizes"));
  for (int r = 0; r < static_cast<int>(bySize.size()); ++r) {
    const SizeStatistics& z = bySize[static_cast<std::size_t>(r)];
    Put(sizes, r, 0, SizeText(z.GridSize));
    Put(sizes, r, 1, QString::number(z.Solved));
    Put(sizes, r, 2, ToQt(ClockText(z.BestMs)));
    Put(sizes, r, 3, ToQt(ClockText(z.MedianMs)));
  }
  const QString sizeCaption = bySize.empty() ? tr("No puzzle solved yet.") : tr("Solved puzzles by size:");
  summary->addWidget(new QLabel(sizeCaption, this), 0, 0);
  summary->addWidget(sizes, 1, 0, Qt::AlignTop);

  // The difficulties by their names, which stay as they are in every language, and the solves
  // of unknown difficulty.
  const QString unknown = tr("Unknown");
  const QString unknownTip = tr("Solved before the difficulty was kept, or a puzzle without exactly one solution");
  // A difficulty that is not set is the unknown one. The same text serves the difficulty table and
  // the list of last solves.
  const auto difficultyText = [&](const std::optional<Difficulty>& d) {
    return d ? QString::fromLatin1(DifficultyName(*d)) : unknown;
  };
  const std::vector<DifficultyStatistics> byDifficulty = StatisticsByDifficulty(s.Solves);
  difficulties = Table({tr("Difficulty"), tr("Solved"), tr("Best"), tr("Median"), tr("Best by size")},
                       static_cast<int>(byDifficulty.size()), this);
  difficulties->setObjectName(QStringLiteral("difficulties"));
  for (int r = 0; r < static_cast<int>(byDifficulty.size()); ++r) {
    const DifficultyStatistics& d = byDifficulty[static_cast<std::size_t>(r)];
    Put(difficulties, r, 0, difficultyText(d.Rated));
    // This has to follow Put, as the table has no item in the cell before it.
    if (!d.Rated) difficulties->item(r, 0)->setToolTip(unknownTip);
    Put(difficulties, r, 1, QString::number(d.Solved));
    Put(difficulties, r, 2, ToQt(ClockText(d.BestMs)));
    Put(difficulties, r, 3, ToQt(ClockText(d.MedianMs)));
    // One entry for each size solved at this difficulty: sizes 4 and 5 give "4 × 4" and "5 × 5",
    // each followed by its best time. The cell joins them with a dot, the tip with line breaks.
    QStringList best;
    for (const SizeStatistics& z : d.BySize)
      best << SizeText(z.GridSize) + QStringLiteral("  ") + ToQt(ClockText(z.BestMs));
    // Where the sizes are more than the column has room for, its tip has them all, one a line.
    Put(difficulties, r, 4, best.join(QStringLiteral(" \u00b7 ")));
    difficulties->item(r, 4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    difficulties->item(r, 4)->setToolTip(best.join('\n'));
  }
  auto* difficultyCaption = new QLabel(tr("Solved puzzles by difficulty:"), this);
  summary->addWidget(difficultyCaption, 0, 1);
  summary->addWidget(difficulties, 1, 1, Qt::AlignTop);
  summary->setColumnStretch(1, 1);
  // With no solves the whole right side is hidden, and the caption on the left speaks for both
  // tables.
  difficultyCaption->setVisible(!byDifficulty.empty());
  difficulties->setVisible(!byDifficulty.empty());

  // The table has as many rows as records came back, so a short history leaves no blank rows.
  const std::vector<SolveRecord> recent = LastSolved(s.Solves, kLastShown);
  last = Table({tr("Date"), tr("Size"), tr("Difficulty"), tr("Time"), tr("Puzzle")}, static_cast<int>(recent.size()),
               this);
  last->setObjectName(QStringLiteral("last"));
  for (int r = 0; r < static_cast<int>(recent.size()); ++r) {
    const SolveRecord& x = recent[static_cast<std::size_t>(r)];
    Put(last, r, 0, ToQt(x.Date));
    Put(last, r, 1, SizeText(x.GridSize));
    Put(last, r, 2, difficultyText(SolveDifficulty(x)));
    last->item(r, 2)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!SolveDifficulty(x)) last->item(r, 2)->setToolTip(unknownTip);
    Put(last, r, 3, ToQt(ClockText(x.TimeMs)));
    // A solve from the file "puzzles/easy.fut" at position 7 reads "easy.fut #7", and the tip
    // holds the name with its folder. Without a file name the cell says "made here" and the tip
    // stays empty.
    const QString where = x.Puzzle.File.empty()
                              ? tr("made here")
                              : QStringLiteral("%1 #%2").arg(QFileInfo(ToQt(x.Puzzle.File)).fileName()).arg(x.Puzzle.Position);
    Put(last, r, 4, where);
    last->item(r, 4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    last->item(r, 4)->setToolTip(ToQt(x.Puzzle.File));
  }
  layout->addWidget(new QLabel(tr("Last solved:"), this));
  layout->addWidget(last);
  // Done only now that all the cells are filled. FitRows below adds up these row heights, so it
  // can't come earlier.
  for (QTableWidget* t : {sizes, difficulties, last}) {
    t->resizeColumnsToContents();
    t->resizeRowsToContents();
  }
  // The list of last solves is left out: it takes the height that remains and scrolls. Only the
  // size table gets a fixed width, so the difficulty table beside it takes the rest of the row.
  for (QTableWidget* t : {sizes, difficulties}) FitRows(t);
  FitColumns(sizes);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so pressing it arrives as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The keyboard starts on Close, not on a cell of a table, whose frame would look like a choice.
  buttons->button(QDialogButtonBox::Close)->setFocus();
  resize(760, 600);
}

}  // namespace melnoka::ui
