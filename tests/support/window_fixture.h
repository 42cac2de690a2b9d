// A home of its own for one main window in the Qt tests: a temporary folder that holds the
// window's data folder and the program's own settings (window place, last folder), so nothing
// of one test reaches the next; and the start-up every window test goes through.
#pragma once

#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "support/temp_folder.h"
#include "ui/main_window.h"
#include "draw/shipped_files.h"

namespace melnoka::testing {

struct WindowFixture {
  // The data folder is made at once, under the name given.
  explicit WindowFixture(const QString& appFolder = QStringLiteral("app"))
      : app(dir.path() + '/' + appFolder + '/') {
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    // The settings of this window go to this home only.
    qputenv("XDG_CONFIG_HOME", settings.toUtf8());
    QDir().mkpath(app);
  }

  QTemporaryDir dir;  // the home itself
  const QString app;  // the data folder, ending in the separator
  const QString settings = dir.path() + "/config";

  // Starts w over the data folder with the files from `shipped` and shows it; false when the
  // window never came up. A quit does nothing unless the test says what it does.
  bool Show(ui::MainWindow& w, const QString& shipped = ui::ShippedDataDir(),
            std::function<void()> onQuit = [] {}) const {
    w.onQuit = std::move(onQuit);
    w.Start(app.toStdString(), shipped);
    w.show();
    return QTest::qWaitForWindowExposed(&w);
  }
};

// The file helpers of temp_folder.h for the paths a window test builds as QString.
inline std::string ReadBytes(const QString& name) { return ReadBytes(name.toStdString()); }
inline void WriteBytes(const QString& name, const std::string& bytes) { WriteBytes(name.toStdString(), bytes); }

}  // namespace melnoka::testing
