/*
 * Gives assistive technology a tree for the board: a parent for the widget that hands out a child
 * object for each number or sign cell shown. Qt asks for children by position while the board
 * works with cell indexes, so the view's AccessibleCells and AccessibleChildOf convert between the
 * two. Children are made on first request, registered with Qt and found again by id. They hold
 * only the view and a cell index, so their answers follow the board's present state.
 */
#include "ui/board_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <map>

#include "ui/board_view.h"
#include "draw/qt_text.h"

namespace melnoka::ui {

namespace {

// One cell of the board; it reads the board afresh on every question.
class CellAccessible : public QAccessibleInterface {
 public:
  CellAccessible(BoardView* view, int cell) : view_(view), cell_(cell) {}

  // A child can outlast its cell's time on the board, so text, rect and state ask this first. It
  // turns false once the view is destroyed (the QPointer is then null) or the cell is no longer a
  // number or sign cell shown.
  bool isValid() const override { return view_ && view_->AccessibleChildOf(cell_) >= 0; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return view_->AccessibleName(cell_);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // Rounds outward so the whole cell is covered: a span from 10.4 to 20.2 becomes x 10, width
    // 11.
    const QRect r = view_->CellRect(cell_).toAlignedRect();
    return QRect(view_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) {
      st.invalid = true;
      return st;
    }
    st.focusable = true;
    st.selectable = true;
    const bool selected = view_->Selected() == cell_;
    st.selected = selected;
    st.focused = selected && view_->hasFocus();
    if (!view_->isVisible()) st.invisible = true;
    return st;
  }

 private:
  QPointer<BoardView> view_;
  int cell_;
};

class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardView* view)
      : QAccessibleWidget(view, QAccessible::Grouping, QCoreApplication::translate("BoardAccessible", "Board")) {}
  // Registering handed the children to Qt's accessibility cache, so they are released through
  // their ids and not with delete.
  ~BoardAccessible() override {
    for (const auto& [cell, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(View()->AccessibleCells().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<int> cells = View()->AccessibleCells();
    if (index < 0 || index >= static_cast<int>(cells.size())) return nullptr;
    return Cell(cells[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Comparing pointers works because Cell() returns the same registered object for a cell each
    // time. The key is a board index and still has to be turned into a child position.
    for (const auto& [cell, id] : cells_)
      if (QAccessible::accessibleInterface(id) == child) return View()->AccessibleChildOf(cell);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int cell = View()->CellAt(View()->mapFromGlobal(QPoint(x, y)));
    // A point beside the cells gives -1 from CellAt, and AccessibleChildOf answers that with -1
    // too, so no child is made for it.
    return View()->AccessibleChildOf(cell) >= 0 ? Cell(cell) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int cell = View()->Selected();
    if (!View()->hasFocus() || View()->AccessibleChildOf(cell) < 0) return nullptr;
    return Cell(cell);
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    // The board hands its focus on to the selected cell.
    if (focusChild()) st.focused = false;
    return st;
  }

 private:
  BoardView* View() const { return static_cast<BoardView*>(widget()); }
  // Makes the child on the first request and reuses it afterwards. The entry stays when the cell
  // stops being shown.
  QAccessibleInterface* Cell(int cell) const {
    auto it = cells_.find(cell);
    if (it == cells_.end()) {
      QAccessibleInterface* made = new CellAccessible(View(), cell);
      it = cells_.emplace(cell, QAccessible::registerAccessibleInterface(made)).first;
    }
    return QAccessible::accessibleInterface(it->second);
  }
  // Keyed by board cell index, not child position; mutable because the const queries fill it.
  mutable std::map<int, QAccessible::Id> cells_;
};

}  // namespace

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
  // The static_cast rests on this class name. Null for other objects leaves them to Qt's other
  // factories.
  if (className == QLatin1String("melnoka::ui::BoardView") && object && object->isWidgetType())
    return new BoardAccessible(static_cast<BoardView*>(object));
  return nullptr;
}

}  // namespace melnoka::ui
