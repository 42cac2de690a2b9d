/*
 * Runs a file dialog from picker settings, and turns the mouse and key events of a button into
 * signals. The static GetFileName builds a request, lets the last used folder override the default
 * one, shows the hook or a QFileDialog, adds a suffix when saving and returns the name as file
 * system bytes; the member form passes it the control's own settings. On the event side,
 * eventFilter sees the button's events first and shares flags with the clicked handler, so a mouse
 * click is reported after MouseUp and a keyboard click at once.
 */
#include "controls/fn_dialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <sys/stat.h>

#include "controls/key_codes.h"
#include "controls/program_settings.h"
#include "draw/twips.h"

namespace melnoka::ui {

namespace {

FileDialogHook& Hook() {
  static FileDialogHook hook;
  return hook;
}

QString FromLocal(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }

QString ShowDialog(const FileDialogRequest& request) {
  if (Hook()) return Hook()(request);
  QFileDialog dialog(request.Owner, request.Title, request.Directory);
  if (!request.Filter.isEmpty()) dialog.setNameFilter(request.Filter);
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The callers make their own checks: the dialog neither asks before overwriting nor
  // insists that the file exists.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

}  // namespace

FileDialogRequest BuildFileRequest(const melnoka::FilePickerSettings& settings, const std::string& mode) {
  FileDialogRequest r;
  r.Title = FromLocal(settings.Title);
  const QString types = FromLocal(settings.FileTypes);
  const QString name = FromLocal(settings.FileTypesName);
  r.FilterLabel = name + " (" + types + ")";
  // The toolkit separates the patterns of one entry by blanks.
  QString patterns = types;
  patterns.replace(';', ' ');
  // "*.fut; *.txt;" ends up as "*.fut *.txt". A list of nothing but separators becomes empty, and
  // the request then carries no filter.
  patterns = patterns.simplified();
  if (!patterns.isEmpty()) r.Filter = name + " (" + patterns + ")";
  r.Directory = FromLocal(settings.DefaultDir);
  const QString sep = QString(QDir::separator());
  if (!r.Directory.endsWith(sep) && !r.Directory.endsWith('/')) r.Directory += sep;
  r.Save = QString::fromStdString(mode).compare("SAVE", Qt::CaseInsensitive) == 0;
  return r;
}

QString WithSuffix(const QString& chosen, const std::string& fileTypes) {
  const QString first = FromLocal(fileTypes).section(';', 0, 0).trimmed();
  // Only a plain pattern such as "*.fut" yields a suffix: "*.*" has a second star, and "*." has
  // nothing after its dot.
  if (!first.startsWith(QStringLiteral("*.")) || first.size() < 3 || first.indexOf('*', 1) >= 0) return chosen;
  // Any dot in the file name counts as a suffix, so "plan.v2" stays as it is while "plan" becomes
  // "plan.fut". Dots in folder names do not matter.
  if (QFileInfo(chosen).fileName().contains('.') || chosen.endsWith('/')) return chosen;
  return chosen + first.mid(1);
}

std::string FileNameBytes(const QString& chosen) {
  const QByteArray plain = QFile::encodeName(chosen);
  struct stat st {};
  // The folder search below is only for a name that holds replacement characters and does not
  // exist as written. With lstat a dangling link also counts as existing.
  if (chosen.isEmpty() || ::lstat(plain.constData(), &st) == 0 || !chosen.contains(QChar::ReplacementCharacter))
    return plain.toStdString();
  // A name that is not UTF-8 comes out of the dialog with its odd bytes replaced: each part of
  // the path is looked for among the names of its folder, read as bytes.
  const QStringList parts = chosen.split(QLatin1Char('/'));
  std::string path;
  // "/a/b" splits into "", "a" and "b", so the path grows from "" to "/a" to "/a/b". Each folder
  // is opened by the bytes already found for it, which is why the parts go from left to right.
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) path += '/';
    const QString& part = parts[i];
    std::string bytes = QFile::encodeName(part).toStdString();
    if (part.contains(QChar::ReplacementCharacter)) {
      std::string found;
      int matches = 0;
      if (DIR* dir = ::opendir(path.empty() ? "." : path.c_str())) {
        while (const dirent* e = ::readdir(dir))
          if (QFile::decodeName(QByteArray(e->d_name)) == part) {
            found = e->d_name;
            ++matches;
          }
        ::closedir(dir);
      }
      // Different byte names can decode to the same text. With several matches, or none, the part
      // keeps its plain encoding rather than picking a file by chance.
      if (matches == 1) bytes = found;
    }
    path += bytes;
  }
  return path;
}

void FNDialog::SetDialogHook(FileDialogHook hook) { Hook() = std::move(hook); }

std::string FNDialog::GetFileName(const melnoka::FilePickerSettings& settings, const std::string& mode,
                                  QWidget* owner) {
  // The dialog may move the process's current folder; it is put back afterwards.
  std::error_code ec;
  const std::filesystem::path before = std::filesystem::current_path(ec);
  FileDialogRequest request = BuildFileRequest(settings, mode);
  request.Owner = owner;
  ProgramSettings remembered;
  const QString last = remembered.value(QStringLiteral("files/lastFolder")).toString();
  if (!last.isEmpty() && QFileInfo(last).isDir()) request.Directory = QDir(last).absolutePath() + '/';
  QString chosen = ShowDialog(request);
  if (!chosen.isEmpty()) {
    // The dialog never saw this suffix, so a check for an existing file has to use the returned
    // name.
    if (request.Save) chosen = WithSuffix(chosen, settings.FileTypes);
    remembered.setValue(QStringLiteral("files/lastFolder"), QFileInfo(chosen).absolutePath());
  }
  // Empty when the current folder could not be read above. The folder is put back before
  // FileNameBytes runs, because that looks up a relative name from the current folder.
  if (!before.empty()) {
    std::error_code ignored;
    std::filesystem::current_path(before, ignored);
  }
  return FileNameBytes(chosen);
}

QString FNDialog::GetFileName(const QString& mode) {
  return QFile::decodeName(QByteArray::fromStdString(GetFileName(settings_, mode.toStdString(), window())));
}

FNDialog::FNDialog(QWidget* parent) : QWidget(parent) {
  pushButton = new QPushButton(QStringLiteral("..."), this);
  pushButton->installEventFilter(this);
  // Without tracking, Qt sends move events only while a button is held, and MouseMove would miss
  // plain hovering.
  pushButton->setMouseTracking(true);
  pushButton->setGeometry(rect());
  backColor_ = pushButton->palette().color(QPalette::Button);
  connect(pushButton, &QPushButton::clicked, this, [this] {
    // During a forwarded mouse release the click is only noted; eventFilter emits Click once
    // MouseUp is out. Any other click, including one made by code, counts as a keyboard click.
    if (inMouseRelease_) {
      clickedDuringRelease_ = true;
      return;
    }
    keyboardClick_ = true;
    emit Click();
  });
}

void FNDialog::setBackColor(const QColor& c) {
  backColor_ = c;
  QPalette pal = pushButton->palette();
  pal.setColor(QPalette::Button, c);
  pushButton->setPalette(pal);
}

void FNDialog::resizeEvent(QResizeEvent* event) {
  pushButton->setGeometry(rect());
  QWidget::resizeEvent(event);
}

bool FNDialog::eventFilter(QObject* watched, QEvent* event) {
  // The release sent on below passes through this filter again; forwarding_ lets it reach the
  // button instead of being forwarded without end.
  if (watched != pushButton || forwarding_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* e = static_cast<QMouseEvent*>(event);
      emit MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), PixelsToTwips(e->position().x()),
                     PixelsToTwips(e->position().y()));
      break;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      emit MouseMove(ButtonOf(e->buttons()), ShiftOf(e->modifiers()), PixelsToTwips(e->position().x()),
                     PixelsToTwips(e->position().y()));
      break;
    }
    case QEvent::MouseButtonRelease: {
      // The button takes the release first so it looks released before the container
      // acts (which usually opens a dialog); then MouseUp, then Click.
      auto* e = static_cast<QMouseEvent*>(event);
      const int button = ButtonOf(e->button());
      const int shift = ShiftOf(e->modifiers());
      const double x = PixelsToTwips(e->position().x()), y = PixelsToTwips(e->position().y());
      // Slots run by the button's release or by MouseUp may delete this control, so self is tested
      // before members are touched again.
      QPointer<FNDialog> self(this);
      inMouseRelease_ = true;
      clickedDuringRelease_ = false;
      forwarding_ = true;
      QCoreApplication::sendEvent(pushButton, event);
      if (!self) return true;
      forwarding_ = false;
      inMouseRelease_ = false;
      emit MouseUp(button, shift, x, y);
      if (self && clickedDuringRelease_) {
        keyboardClick_ = false;
        emit Click();
      }
      // The button has already had this release; passing it on would deliver it twice.
      return true;
    }
    case QEvent::KeyPress: {
      auto* e = static_cast<QKeyEvent*>(event);
      emit KeyDown(KeyCodeOf(e), ShiftOf(e->modifiers()));
      const int ascii = KeyAsciiOf(e);
      // Return gives KeyDown and then KeyPress 13, while F1 gives KeyDown 112 alone, as it types
      // no character.
      if (ascii >= 0) emit KeyPress(ascii);
      break;
    }
    case QEvent::KeyRelease: {
      auto* e = static_cast<QKeyEvent*>(event);
      // Auto-repeat releases are dropped, so a held key gives repeated KeyDown signals but one
      // KeyUp at the end.
      if (!e->isAutoRepeat()) emit KeyUp(KeyCodeOf(e), ShiftOf(e->modifiers()));
      break;
    }
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace melnoka::ui
