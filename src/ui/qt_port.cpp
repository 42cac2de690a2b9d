/*
 * Carries what the commands say to the person, either to Qt dialogs or to a substitute port.
 * Messages, questions and file requests first bring the window up to date through sync_, then go
 * to dialogue_ if there is one, else to a modal box or picker. Status, caption, position and
 * colours open nothing: they are stored in notices, from which the window draws, and are passed on
 * to dialogue_ as well. Once BeginClosing has set closing_, the dialogs are answered at once
 * without being shown.
 */
#include "ui/qt_port.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "controls/fn_dialog.h"
#include "core/text_value.h"
#include "draw/qt_text.h"
#include "ui/language.h"

namespace melnoka::ui {

namespace {

QString BoxText(const std::string& text) {
  QString t = ToQt(text);
  // A CR LF pair becomes a single line feed, the line break Qt uses in its texts.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

}  // namespace

QtPort::QtPort(ProgramState& state, QWidget* owner, std::function<void()> sync, UserPort* dialogue)
    : s_(state), owner_(owner), sync_(std::move(sync)), dialogue_(dialogue) {}

QtPort::~QtPort() {
  // The override cursor belongs to the whole application, so one still set here would outlive the
  // port.
  if (busy_) QApplication::restoreOverrideCursor();
}

void QtPort::Sync() {
  if (sync_) sync_();
}

void QtPort::MessageOk(const std::string& text) {
  if (closing_) return;
  Sync();
  if (dialogue_) {
    dialogue_->MessageOk(text);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageTitle), BoxText(text), QMessageBox::Ok, owner_);
  box.setTextFormat(Qt::PlainText);  // messages name files and titles, which are shown as they are
  box.exec();
}

bool QtPort::AskYesNo(const std::string& text) {
  // While closing, a question counts as answered No, so a command does not go ahead with something
  // nobody agreed to.
  if (closing_) return false;
  Sync();
  if (dialogue_) return dialogue_->AskYesNo(text);
  QMessageBox box(QMessageBox::Question, QString::fromLatin1(kMessageTitle), BoxText(text),
                  QMessageBox::Yes | QMessageBox::No, owner_);
  box.setDefaultButton(QMessageBox::Yes);
  box.setTextFormat(Qt::PlainText);
  return box.exec() == QMessageBox::Yes;
}

void QtPort::MessageOk(const Text& text) { MessageOk(FromQt(Translated(text))); }

bool QtPort::AskYesNo(const Text& text) { return AskYesNo(FromQt(Translated(text))); }

void QtPort::ShowStatus(const Text& text) { ShowStatus(FromQt(Translated(text))); }

void QtPort::SetBusyText(const Text& text) { SetBusyText(FromQt(Translated(text))); }

void QtPort::ShowCaption(const Text& text) { ShowCaption(FromQt(Translated(text))); }

std::string QtPort::GetFileName(const FilePickerSettings& settings, const std::string& mode) {
  // An empty name is the same answer as a cancelled request, which callers have to handle anyway.
  if (closing_) return "";
  Sync();
  if (dialogue_) return dialogue_->GetFileName(settings, mode);
  // The engine names its pickers with marked texts, in English.
  FilePickerSettings shown = settings;
  // The translation goes into a copy, made after the dialogue_ branch, so a substitute port sees
  // the English texts as the engine gave them.
  shown.Title = FromQt(QCoreApplication::translate("Files", settings.Title.c_str()));
  shown.FileTypesName = FromQt(QCoreApplication::translate("Files", settings.FileTypesName.c_str()));
  if (picker) return picker(shown, mode);
  return FNDialog::GetFileName(shown, mode, owner_);
}

void QtPort::ShowStatus(const std::string& text) {
  notices.status = text;
  if (dialogue_) dialogue_->ShowStatus(text);
}

void QtPort::SetBusyText(const std::string& text) {
  notices.busyText = text;
  if (dialogue_) dialogue_->SetBusyText(text);
}

void QtPort::ShowBusyOverlay(bool shown) {
  notices.busyOverlay = shown;
  if (dialogue_) dialogue_->ShowBusyOverlay(shown);
}

void QtPort::ShowCaption(const std::string& text) {
  notices.caption = text;
  if (dialogue_) dialogue_->ShowCaption(text);
}

void QtPort::ShowPosition(std::int32_t position) {
  notices.position = DecimalText(position);
  // Counted even when the text stays the same: setting position 5 twice leaves "5" but raises the
  // count by two, so a repeated set can still be told from none.
  ++notices.positionsSet;
  if (dialogue_) dialogue_->ShowPosition(position);
}

void QtPort::ShowCount(std::int32_t count) {
  notices.count = FromQt(QCoreApplication::translate("melnoka::ui::MainWindow", " of%1").arg(ToQt(WithBlank(count))));
  if (dialogue_) dialogue_->ShowCount(count);
}

void QtPort::ShowNoPosition() {
  notices.position.clear();
  // Clearing the position counts as setting it, so the change is noticed like any other.
  ++notices.positionsSet;
  notices.count.clear();
  if (dialogue_) dialogue_->ShowNoPosition();
}

void QtPort::ShowPuzzleInfo(std::int32_t size, std::int32_t signs, std::int32_t givens) {
  notices.info = {DecimalText(size), DecimalText(signs), DecimalText(givens)};
  if (dialogue_) dialogue_->ShowPuzzleInfo(size, signs, givens);
}

void QtPort::ColourWindow(const std::array<std::uint32_t, 14>& colours) {
  notices.colours = colours;
  notices.coloured = true;
  if (dialogue_) dialogue_->ColourWindow(colours);
}

void QtPort::SetBusyPointer(bool busy) {
  notices.busyPointer = busy;
  if (dialogue_) dialogue_->SetBusyPointer(busy);
  // Qt keeps override cursors on a stack. Acting on changes alone keeps one push to one pop: busy,
  // busy, idle pushes once and pops once.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::BusyCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtPort::BeginClosing() {
  closing_ = true;
  // A command may be stopped halfway with the busy pointer on, so it is taken back here. This does
  // nothing to the cursor if it was not set.
  SetBusyPointer(false);
}

}  // namespace melnoka::ui
