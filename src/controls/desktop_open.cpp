/*
 * Sends an address to the one process-wide hook while that is set, else to QDesktopServices, and
 * returns the answer of whichever took it.
 */
#include "controls/desktop_open.h"

#include <QDesktopServices>

namespace melnoka::ui {

namespace {

std::function<bool(const QUrl&)>& Hook() {
  static std::function<bool(const QUrl&)> hook;
  return hook;
}

}  // namespace

bool OpenWithDesktop(const QUrl& address) {
  if (Hook()) return Hook()(address);
  return QDesktopServices::openUrl(address);
}

void SetDesktopOpenHook(std::function<bool(const QUrl&)> hook) { Hook() = std::move(hook); }

}  // namespace melnoka::ui
