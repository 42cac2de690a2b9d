#include "ui/statistics_window.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/play.h"
#include "draw/qt_text.h"
#include "edit/statistics.h"

namespace melnoka::ui {

namespace {

QTableWidget* Table(const QStringList& headings, int rows, QWidget* parent) {
  auto* t = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
  t->setHorizontalHeaderLabels(headings);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

void Put(QTableWidget* t, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setItem(row, column, item);
}

QString SizeText(int n) { return QStringLiteral("%1 \u00d7 %1").arg(n); }

}  // namespace

StatisticsWindow::StatisticsWindow(const melnoka::ProgramState& s, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("StatisticsWindow"));
  setWindowTitle(tr("Statistics"));
  auto* layout = new QVBoxLayout(this);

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
  layout->addWidget(new QLabel(bySize.empty() ? tr("No puzzle solved yet.") : tr("Solved puzzles by size:"), this));
  layout->addWidget(sizes);

  const std::vector<SolveRecord> recent = LastSolved(s.Solves, kLastShown);
  last = Table({tr("Date"), tr("Size"), tr("Time"), tr("Puzzle")}, static_cast<int>(recent.size()), this);
  last->setObjectName(QStringLiteral("last"));
  for (int r = 0; r < static_cast<int>(recent.size()); ++r) {
    const SolveRecord& x = recent[static_cast<std::size_t>(r)];
    Put(last, r, 0, ToQt(x.Date));
    Put(last, r, 1, SizeText(x.GridSize));
    Put(last, r, 2, ToQt(ClockText(x.TimeMs)));
    const QString where = x.Puzzle.File.empty()
                              ? tr("made here")
                              : QStringLiteral("%1 #%2").arg(QFileInfo(ToQt(x.Puzzle.File)).fileName()).arg(x.Puzzle.Position);
    Put(last, r, 3, where);
    last->item(r, 3)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    last->item(r, 3)->setToolTip(ToQt(x.Puzzle.File));
  }
  layout->addWidget(new QLabel(tr("Last solved:"), this));
  layout->addWidget(last);
  for (QTableWidget* t : {sizes, last}) t->resizeColumnsToContents();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(520, 480);
}

}  // namespace melnoka::ui
