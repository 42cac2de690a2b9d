// The board as assistive technology sees it: one child per number cell and per sign, named
// in words, the keyboard's cell focused.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace melnoka::ui {

// The factory that gives a BoardView its accessible interface (installed once by the view).
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object);

}  // namespace melnoka::ui
