// The main window and the complete search: the rating of the puzzle on the board beside its
// title, rated again whenever what the puzzle poses changes (after every change while Edit
// Puzzle is on); Solve > Complete by Search and Show Two Solutions; Create > Single Puzzle with
// its size and difficulty.
#include <QAction>
#include <QLabel>

#include "creator/generator.h"
#include "solver/commands.h"
#include "solver/difficulty.h"
#include "ui/language.h"
#include "ui/main_window.h"
#include "ui/board_view.h"
#include "ui/form_geometry.h"

namespace melnoka::ui {

namespace {

// What the puzzle on the board poses, place by place: its givens, signs and hinted lists.
std::string PosedPlaces(const ProgramState& s) {
  std::string posed = std::to_string(s.Board.size);
  for (int i = 0; i <= s.Board.LastCell(); ++i) {
    const CellId c(i);
    posed += PosedText(s.Board[c], s.Board.KindOf(c));
    posed += '|';
  }
  return posed;
}

}  // namespace

void MainWindow::BuildRatingLine(QWidget* central) {
  // The window says what the search finds where the rules of a solve stop short.
  s_->SaysWhyRulesStop = true;
  ratingLine = new form::FormSized<QLabel>(QSize(2055, form::kTitleHeight), central);
  ratingLine->setObjectName(QStringLiteral("ratingLine"));
  ratingLine->setAlignment(Qt::AlignCenter);
  ratingLine->setToolTip(tr("Difficulty"));
  ratingLine->setFrameShape(QFrame::Panel);
  ratingLine->setFrameShadow(QFrame::Sunken);
}

void MainWindow::ShowRating() {
  ProgramState& s = *s_;
  std::string posed = PosedPlaces(s);
  if (posed == ratedPuzzle_ && s.EditingPuzzle == ratedWhileEditing_) return;
  if (posed != ratedPuzzle_ && differencesMarked_) {
    // The marks of two solutions belong to the puzzle they were found for.
    UnmarkTwoSolutions(s);
    differencesMarked_ = false;
    boardView->update();
  }
  ratedPuzzle_ = std::move(posed);
  ratedWhileEditing_ = s.EditingPuzzle;
  const Rating r = RatePuzzle(s.Board, GridView::AsPosed);
  ratingLine->setText(Translated(RatingLine(r, s.EditingPuzzle)));
}

void MainWindow::BindRatingCommands() {
  commands_["completeBySearch"] = [this] { CompleteBySearch(*s_); };
  commands_["showTwoSolutions"] = [this] {
    if (MarkTwoSolutions(*s_)) differencesMarked_ = true;
  };
  askSinglePuzzle = [this](SingleChoice& choice) {
    if (!singleDialog_) singleDialog_ = new SinglePuzzleDialog(this);
    return singleDialog_->Ask(choice);
  };
  commands_["singlePuzzle"] = [this] {
    SingleChoice choice;
    choice.size = s_->GridSize;
    choice.difficulty = KeptDifficulty();
    if (!askSinglePuzzle(choice)) return;
    std::optional<Difficulty> want;
    Difficulty d = Difficulty::Gentle;
    if (DifficultyFromName(choice.difficulty.toStdString(), d) && d != Difficulty::Beyond) want = d;
    CreateSinglePuzzle(*s_, choice.size, want);
  };
}

}  // namespace melnoka::ui
