// Opening a document or an address with the desktop's default handler (a browser for web
// addresses, the mail program for mail addresses), replaceable so tests can watch it.
#pragma once

#include <QUrl>
#include <functional>

namespace melnoka::ui {

// Hands the address to the desktop; false when no handler took it.
bool OpenWithDesktop(const QUrl& address);

// Replaces the desktop's handler (tests); an empty hook brings the desktop back.
void SetDesktopOpenHook(std::function<bool(const QUrl&)> hook);

}  // namespace melnoka::ui
