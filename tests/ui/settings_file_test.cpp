// The window settings file ($XDG_CONFIG_HOME/Melnoka/Melnoka.conf) is looked at before it is
// opened: what is not a settings file of this user's is moved aside with a message, never read
// (a named pipe would hold start-up) nor written through (a link would have its file replaced,
// a device node would become a regular file); a link to this user's settings file elsewhere
// keeps working, the file it leads to being written.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "controls/program_settings.h"

using melnoka::ui::ProgramSettings;
namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void Write(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void whatIsNotASettingsFileIsMovedAsideAndNeverWrittenThrough_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "fifo" << "It is a named pipe";
    QTest::newRow("folder") << "folder" << "It is a folder";
    QTest::newRow("link to notes") << "notes" << "It is a link to a file that is not a settings file";
    QTest::newRow("link to a device") << "device" << "It is a link to a device";
    QTest::newRow("link to nothing") << "dangling" << "It is a link to a file that is not there";
  }

  void whatIsNotASettingsFileIsMovedAsideAndNeverWrittenThrough() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const std::string folder = home.path().toStdString() + "/Melnoka", name = folder + "/Melnoka.conf";
    QCOMPARE(QFile::encodeName(ProgramSettings::FileName()).toStdString(), name);
    fs::create_directories(folder);
    const std::string notes = home.path().toStdString() + "/notes.txt", device = home.path().toStdString() + "/device";
    Write(notes, "my notes\n");
    if (kind == "fifo") QCOMPARE(::mkfifo(name.c_str(), 0600), 0);
    if (kind == "folder") fs::create_directory(name);
    if (kind == "notes") fs::create_symlink(notes, name);
    if (kind == "dangling") fs::create_symlink(home.path().toStdString() + "/gone", name);
    if (kind == "device") {
      // A node of the same kind as /dev/null, in the test's own folder.
      if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) QSKIP("no device node can be made here");
      fs::create_symlink(device, name);
    }
    ProgramSettings settings;
    QCOMPARE(settings.value("window/geometry", "none").toString(), QString("none"));
    QCOMPARE(ProgramSettings::TakeNotice(), "Window settings file:\r\n" + name +
                                                "\r\ncould not be used and was moved aside as " + name +
                                                ".unusable\r\n" + reason.toStdString());
    settings.setValue("files/lastFolder", "/srv");
    QCOMPARE(ProgramSettings().value("files/lastFolder").toString(), QString("/srv"));
    QVERIFY(ProgramSettings::TakeNotice().empty());
    QVERIFY(fs::is_regular_file(fs::symlink_status(name)));
    QCOMPARE(Read(notes), std::string("my notes\n"));
    if (kind == "device") QVERIFY(fs::is_character_file(device));
    if (kind == "fifo") QVERIFY(fs::is_fifo(name + ".unusable"));
  }

  // A link to the user's own settings file (kept with other dotfiles) is followed: the file it
  // leads to gets the new settings and the link stays.
  void aLinkToTheUsersOwnSettingsFileIsWrittenThrough() {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const std::string folder = home.path().toStdString() + "/Melnoka", name = folder + "/Melnoka.conf";
    const std::string kept = home.path().toStdString() + "/dotfiles.conf";
    fs::create_directories(folder);
    Write(kept, "[files]\nlastFolder=/home\n");
    fs::create_symlink(kept, name);
    ProgramSettings settings;
    QCOMPARE(settings.value("files/lastFolder").toString(), QString("/home"));
    settings.setValue("files/lastFolder", "/srv");
    QVERIFY(ProgramSettings::TakeNotice().empty());
    QVERIFY(fs::is_symlink(name));
    QVERIFY(Read(kept).find("lastFolder=/srv") != std::string::npos);
  }
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
