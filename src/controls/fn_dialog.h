// FNDialog: the file name picker. It shows as one button ("..." by default) that fills the
// control; GetFileName opens the system's open or save dialog set up from its properties.
// The main window's commands use the static form with the engine's picker settings.
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "core/user_port.h"

namespace melnoka::ui {

// What the file dialog is asked to show.
struct FileDialogRequest {
  QString Title;
  QString FilterLabel;  // what the dialog lists, e.g. "Melnoka Files (*.fut;*.txt;*.dat)"
  QString Filter;       // the same in the toolkit's form, e.g. "Melnoka Files (*.fut *.txt *.dat)"
  QString Directory;    // the initial folder, ending in the separator
  bool Save = false;
  QWidget* Owner = nullptr;
};

// The request for one GetFileName call: "SAVE" in any letter case asks for the save
// dialog, any other mode for the open dialog.
FileDialogRequest BuildFileRequest(const melnoka::FilePickerSettings& settings, const std::string& mode);

// A name chosen to save under, with the suffix of the first file type ("*.fut;*.txt" gives
// ".fut") added when its file name has none.
QString WithSuffix(const QString& chosen, const std::string& fileTypes);
// The name the dialog chose as the bytes of the file system: a file or folder whose name is
// not UTF-8 (shown with replacement characters) is found again by its bytes.
std::string FileNameBytes(const QString& chosen);

// Shows a file dialog and returns the chosen full name, or "" when cancelled.
using FileDialogHook = std::function<QString(const FileDialogRequest&)>;

class FNDialog : public QWidget {
  Q_OBJECT

 public:
  explicit FNDialog(QWidget* parent = nullptr);

  QColor BackColor() const { return backColor_; }
  void setBackColor(const QColor& c);
  QColor ForeColor() const { return foreColor_; }
  void setForeColor(const QColor& c) { foreColor_ = c; }  // no visible effect
  bool Enabled() const { return isEnabled(); }
  QString FileTypes() const { return QString::fromStdString(settings_.FileTypes); }
  void setFileTypes(const QString& t) { settings_.FileTypes = t.toStdString(); }
  QString Title() const { return QString::fromStdString(settings_.Title); }
  void setTitle(const QString& t) { settings_.Title = t.toStdString(); }
  QString FileTypesName() const { return QString::fromStdString(settings_.FileTypesName); }
  void setFileTypesName(const QString& t) { settings_.FileTypesName = t.toStdString(); }
  QString DefaultDir() const { return QString::fromStdString(settings_.DefaultDir); }
  void setDefaultDir(const QString& d) { settings_.DefaultDir = d.toStdString(); }
  QString Caption() const { return pushButton->text(); }
  void setCaption(const QString& text) { pushButton->setText(text); }
  QIcon Picture() const { return pushButton->icon(); }
  void setPicture(const QIcon& icon) { pushButton->setIcon(icon); }

  const melnoka::FilePickerSettings& Settings() const { return settings_; }

  // Opens the dialog; returns the chosen full name or "" when the user cancelled.
  QString GetFileName(const QString& mode);

  // The same for the engine's file requests, owned by `owner` (may be null). The dialog starts
  // in the folder of the last file chosen, where that folder still exists, and a name to save
  // under gets its suffix.
  static std::string GetFileName(const melnoka::FilePickerSettings& settings, const std::string& mode,
                                 QWidget* owner);

  // Replaces the system dialog (tests); an empty hook brings the real dialog back.
  static void SetDialogHook(FileDialogHook hook);

  // True when the last Click came from the keyboard (space on the focused button).
  bool LastClickFromKeyboard() const { return keyboardClick_; }

  QPushButton* pushButton = nullptr;

 signals:
  void Click();
  void DblClick();  // declared for containers, never raised
  void KeyDown(int keyCode, int shift);
  void KeyPress(int keyAscii);
  void KeyUp(int keyCode, int shift);
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  melnoka::FilePickerSettings settings_;
  QColor backColor_;
  QColor foreColor_ = QColor(0, 0, 0);
  bool forwarding_ = false;
  bool inMouseRelease_ = false;
  bool clickedDuringRelease_ = false;
  bool keyboardClick_ = false;
};

}  // namespace melnoka::ui
