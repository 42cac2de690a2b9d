// Printing on a real print server: a CUPS server of the test's own (its configuration, spool
// and logs in a temporary folder, on a free port) with a cups-pdf queue. A job the queue takes
// is reported "Done" once the server says it completed, and comes out as a PDF; a job the queue
// refuses is reported as failed with the printer's name and the server's reason, also when a
// print from a file sends it from a thread of its own; a stopped queue and a held job are never
// "Done". Skips, saying why, where no server can be started.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/board.h"
#include "print/print_commands.h"
#include "puzzlefile/reader.h"
#include "support/records.h"
#include "support/scripted_port.h"
#include "support/temp_folder.h"
#include "draw/qt_page_painter.h"
#include "ui/print_dialog.h"
#include "ui/printer_choice.h"

using melnoka::testing::ScriptedPort;
using melnoka::testing::WriteBytes;
using melnoka::ui::PrinterChoice;

namespace {

const std::string kRecord = melnoka::testing::Record("#1", "Cups Example");

// A port of this machine's loopback address: with `free`, one nobody listens on (taken and let
// go again); else whether something now takes connections on it.
bool LoopbackPort(quint16& port, bool free) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = free ? 0 : htons(port);
  socklen_t n = sizeof a;
  bool ok;
  if (free) {
    ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
         ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0;
    port = ntohs(a.sin_port);
  } else {
    ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ::close(fd);
  return ok;
}

// cupsd with everything of its own under one folder. cups-pdf reads the settings of a queue
// from the system's CUPS folder only, so the queue's few lines (where its PDFs go) are put
// there under a name of this run's, and taken away again at the end.
class CupsServer {
 public:
  ~CupsServer() {
    if (cupsd_.state() != QProcess::NotRunning) {
      cupsd_.terminate();
      if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
      cupsd_.waitForFinished(5000);
    }
    if (!pdfSettings_.isEmpty()) QFile::remove(pdfSettings_);
  }

  // "" once the server runs with the queue; else why it cannot.
  QString Start() {
    if (::geteuid() != 0) return "the cups-pdf queue needs its settings in the system's CUPS folder, which only root may write";
    const QString cupsd = Tool("cupsd"), lpadmin = Tool("lpadmin");
    if (cupsd.isEmpty() || lpadmin.isEmpty()) return "cupsd or lpadmin is not installed";
    if (!QFile::exists("/usr/lib/cups/backend/cups-pdf") || !QFile::exists(Ppd())) return "cups-pdf is not installed";
    if (!QDir("/etc/cups").exists()) return "there is no CUPS folder /etc/cups";
    if (!root_.isValid()) return "no temporary folder";
    const QString r = root_.path();
    // The filters run as the user lp: they must reach the spool files.
    QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char* d : {"conf", "spool/tmp", "cache", "state", "log", "out", "pdfspool"}) QDir(r).mkpath(d);
    if (!LoopbackPort(port_, true)) return "no free port";
    WriteBytes((r + "/conf/cups-files.conf").toStdString(),
               QString("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                       "StateDir %1/state\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                       "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                       "SystemGroup root\n")
                   .arg(r)
                   .toStdString());
    WriteBytes((r + "/conf/cupsd.conf").toStdString(),
               QString("LogLevel info\nListen 127.0.0.1:%1\nBrowsing No\nWebInterface No\n"
                       "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                       "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                       "  </Limit>\n</Policy>\n")
                   .arg(port_)
                   .toStdString());
    instance_ = QString("melnoka-test-%1").arg(::getpid());
    pdfSettings_ = "/etc/cups/cups-pdf-" + instance_ + ".conf";
    WriteBytes(pdfSettings_.toStdString(),
               QString("Out %1/out\nAnonDirName %1/out\nSpool %1/pdfspool\nLog %1/log\nGrp root\n").arg(r).toStdString());
    if (!QFile::exists(pdfSettings_)) return "the queue's settings cannot be written to /etc/cups";
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(cupsd, {"-f", "-c", r + "/conf/cupsd.conf", "-s", r + "/conf/cups-files.conf"});
    if (!cupsd_.waitForStarted(10000)) return "cupsd does not start";
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      if (LoopbackPort(port_, false)) break;
      if (cupsd_.state() == QProcess::NotRunning || clock.elapsed() > 20000)
        return "cupsd did not start: " + QString::fromLocal8Bit(cupsd_.readAll()) + Log();
      QThread::msleep(100);
    }
    qputenv("CUPS_SERVER", Server().toLatin1());
    if (!Run(lpadmin, {"-p", Queue(), "-E", "-v", "cups-pdf:/" + instance_, "-P", Ppd()}))
      return "the cups-pdf queue cannot be added";
    return "";
  }

  QString Queue() const { return QStringLiteral("MelnokaPdf"); }
  QString Server() const { return QString("127.0.0.1:%1").arg(port_); }
  QString Out() const { return root_.path() + "/out"; }
  QString Log() const {
    QFile f(root_.path() + "/log/error_log");
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(3000)) : QString();
  }

  // Runs a CUPS command on this server; its output in `output`.
  bool Run(const QString& program, QStringList args, QString* output = nullptr) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    args.prepend(Server());
    args.prepend("-h");
    p.start(program, args);
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return ok;
  }

  static QString Tool(const char* name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
  }

 private:
  static QString Ppd() { return QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"); }
  QTemporaryDir root_;
  QProcess cupsd_;
  quint16 port_ = 0;
  QString instance_, pdfSettings_;
};

CupsServer* server = nullptr;

}  // namespace

class PrintCupsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  std::unique_ptr<melnoka::ProgramState> s;
  ScriptedPort port;
  PrinterChoice printers;

  // Print > Current Puzzle on the test's queue, answering its question with Yes.
  void PrintCurrent() {
    port.messages.clear();
    port.answers = {true};
    melnoka::PrintCurrentPuzzle(*s, [this]() -> std::unique_ptr<melnoka::PagePainter> { return printers.Open(*s); });
  }

  QStringList Pdfs() const { return QDir(server->Out()).entryList({"*.pdf"}, QDir::Files); }

 private slots:
  void initTestCase() {
    s = std::make_unique<melnoka::ProgramState>();
    melnoka::SetStartupValues(*s);
    melnoka::BuildBoard(*s);
    s->Port = &port;
    s->AppPath = folder.path().toStdString() + "/";
    const std::string file = s->AppPath + "cups.fut";
    std::ofstream(file, std::ios::binary) << kRecord;
    std::string title;
    bool failed = true;
    melnoka::ReadPuzzle(*s, file, 1, title, failed);
    QVERIFY(!failed);
    QVERIFY(printers.DeviceNames().contains(server->Queue()));
    printers.Select(server->Queue());
  }

  // The queue takes the job: "Done", the job completes and its PDF holds the puzzle's page.
  void ATakenJobIsDoneAndPrinted() {
    PrintCurrent();
    QCOMPARE(port.messages, std::vector<std::string>{"Done"});
    QString jobs;
    QElapsedTimer clock;
    clock.start();
    while (!(server->Run(CupsServer::Tool("lpstat"), {"-W", "completed", "-o", server->Queue()}, &jobs) &&
             jobs.contains(server->Queue() + "-")) &&
           clock.elapsed() < 90000)
      QTest::qWait(250);
    QVERIFY2(jobs.contains(server->Queue() + "-"), qPrintable("the job did not complete:\n" + server->Log()));
    QVERIFY2(!Pdfs().isEmpty(), qPrintable("no PDF came out:\n" + server->Log()));
    const QString pdf = server->Out() + "/" + Pdfs().front();
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");
    // One page with the grid drawn on it (its texts come out as bare glyphs, so the ink is what
    // is looked at).
    const QString pdftoppm = CupsServer::Tool("pdftoppm");
    if (!pdftoppm.isEmpty()) {
      QProcess render;
      render.start(pdftoppm, {"-r", "30", "-gray", pdf});
      QVERIFY(render.waitForFinished(30000));
      const QImage page = QImage::fromData(render.readAllStandardOutput(), "PGM");
      QVERIFY(!page.isNull());
      int ink = 0;
      for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) ink += qGray(page.pixel(x, y)) < 128;
      QVERIFY2(ink > 100, qPrintable(QString("a blank page (%1 dark pixels)").arg(ink)));
    }
  }

  // The queue refuses jobs: never "Done", but the failure with the queue and the server's reason,
  // and nothing is printed.
  void ARefusedJobIsReportedWithTheReason() {
    const int before = static_cast<int>(Pdfs().size());
    QVERIFY(server->Run(CupsServer::Tool("cupsreject"), {"-r", "closed for the test", server->Queue()}));
    const std::string head = "Printing failed: " + server->Queue().toStdString() + "\r\n";
    PrintCurrent();
    QCOMPARE(port.messages.size(), std::size_t{1});
    const std::string said = port.messages[0];
    QVERIFY2(said.rfind(head, 0) == 0 && said.size() > head.size(), said.c_str());
    QVERIFY2(said.find("not accepting jobs") != std::string::npos, said.c_str());
    // A print from a file hands its job over on a thread of its own: the refusal is found there.
    port.messages.clear();
    melnoka::ui::PrintDialog dialog(*s, printers);
    melnoka::PrintRange range;
    range.File = s->AppPath + "cups.fut";
    dialog.StartPrint(printers.Open(*s), range);
    QSignalSpy ended(&dialog, &melnoka::ui::PrintDialog::PrintEnded);
    QVERIFY(ended.wait(60000));
    QCOMPARE(port.messages.size(), std::size_t{1});
    QVERIFY2(port.messages[0].rfind(head, 0) == 0, port.messages[0].c_str());
    QVERIFY2(port.messages[0].find("not accepting jobs") != std::string::npos, port.messages[0].c_str());
    QTest::qWait(2000);
    QCOMPARE(static_cast<int>(Pdfs().size()), before);
    QVERIFY(server->Run(CupsServer::Tool("cupsaccept"), {server->Queue()}));
  }

  // A stopped queue takes the job but holds it: never "Done", but the stopped printer named.
  void AStoppedQueueIsReportedNotDone() {
    const int before = static_cast<int>(Pdfs().size());
    QVERIFY(server->Run(CupsServer::Tool("cupsdisable"), {server->Queue()}));
    PrintCurrent();
    QCOMPARE(port.messages.size(), std::size_t{1});
    const std::string head = "Printing failed: " + server->Queue().toStdString() + " \u2014 the printer is stopped";
    QVERIFY2(port.messages[0].rfind(head, 0) == 0, port.messages[0].c_str());
    QVERIFY(server->Run(CupsServer::Tool("cancel"), {"-a", server->Queue()}));
    QVERIFY(server->Run(CupsServer::Tool("cupsenable"), {server->Queue()}));
    QCOMPARE(static_cast<int>(Pdfs().size()), before);
  }

  // A held job is followed: cancelled meanwhile, it is reported so; still held after a while,
  // it is reported as waiting. Neither is "Done".
  void AHeldJobIsFollowedUntilItIsCancelledOrStillWaits() {
    QVERIFY(server->Run(CupsServer::Tool("lpadmin"), {"-p", server->Queue(), "-o", "job-hold-until-default=indefinite"}));
    QProcess canceller;
    canceller.start("sh", {"-c", QString("sleep 2; '%1' -h %2 -a %3").arg(CupsServer::Tool("cancel"), server->Server(), server->Queue())});
    PrintCurrent();
    QVERIFY(canceller.waitForFinished(30000));
    QCOMPARE(port.messages,
             std::vector<std::string>{"Printing failed: " + server->Queue().toStdString() + "\r\nThe print job was cancelled"});
    PrintCurrent();
    QCOMPARE(port.messages,
             std::vector<std::string>{"The job is queued on " + server->Queue().toStdString() + " and waiting: it is held"});
    QVERIFY(server->Run(CupsServer::Tool("cancel"), {"-a", server->Queue()}));
    QVERIFY(server->Run(CupsServer::Tool("lpadmin"), {"-p", server->Queue(), "-o", "job-hold-until-default=no-hold"}));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CupsServer cups;
  const QString why = cups.Start();
  if (!why.isEmpty()) {
    std::printf("skipped: %s\n", qPrintable(why));
    return 77;
  }
  server = &cups;
  PrintCupsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "print_cups_test.moc"
