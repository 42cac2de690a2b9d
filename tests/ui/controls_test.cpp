// The box button and the file name picker: frame placement, the pressed look, the events
// containers rely on, and what the file dialog is asked to show.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "controls/box_control.h"
#include "controls/fn_dialog.h"
#include "controls/scheme_colour.h"
#include "draw/twips.h"

using melnoka::FilePickerSettings;
using melnoka::ui::BoxControl;
using melnoka::ui::BoxFrame;
using melnoka::ui::BoxFrameFor;
using melnoka::ui::BuildFileRequest;
using melnoka::ui::FileDialogRequest;
using melnoka::ui::FNDialog;
using melnoka::ui::WithSuffix;

// Exercises the box button and the file name picker as widgets, together with the plain functions
// that compute their frame lines, picture place, dialog request and suffix. Widget tests grab an
// image and read single pixels, or send mouse and key events and record the signals that come
// back. Sizes in the functions and positions in the signals are in twips, 15 to a pixel here, so
// the 26 by 24 pixel button is 390 by 360. Picker tests put a function in place of the file dialog
// through a static hook, which outlives the test that sets it and has to be taken out again.
class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest takes a slot ending in _data as the row table of the slot named before the ending and
  // does not run it as a test. Values are fetched by column name and type, so a column, its QFETCH
  // and its place in the rows must change together.
  void frameLines_data();
  void frameLines();
  void picturePlace();
  void paintsFrameAndPressedLook();
  void mouseEventsInOrder();
  void otherButtonsAndReleaseOutside();
  void captionCoordinates();
  void keepDownRaisesNothing();
  void keyEvents();
  void automaticTextColour();
  void monochromePictureTakesTheCaptionColour_data();
  void monochromePictureTakesTheCaptionColour();

  void fileRequest_data();
  void fileRequest();
  void pickerReturnsChoiceAndRestoresFolder();
  void pickerButtonFillsControlAndRaisesMouseUp();
  void aNameToSaveUnderGetsItsSuffix_data();
  void aNameToSaveUnderGetsItsSuffix();
  void theDialogStartsWhereTheLastFileWasChosen();
  void aNameThatIsNotUtf8IsKeptAsItsBytes();
};

// ---- box button -----------------------------------------------------------------------

void ControlsTest::frameLines_data() {
  QTest::addColumn<int>("borderWidth");
  QTest::addColumn<int>("drawFrame");
  QTest::addColumn<int>("drawStyle");
  QTest::addColumn<bool>("pressed");
  QTest::addColumn<bool>("enabled");
  // How far the top and left lines move in from the border, in twips: 0 for width 1, 10 for width
  // 2, and still 10 for width 3 in the pressed row.
  QTest::addColumn<double>("d");
  QTest::addColumn<bool>("edges");
  QTest::addColumn<bool>("shadow");
  QTest::newRow("width 1 on the border") << 1 << 1 << 5 << false << true << 0.0 << true << false;
  QTest::newRow("width 2 moves inwards") << 2 << 1 << 5 << false << true << 10.0 << true << false;
  // The one row with shadow lines: framed, style 0, released and enabled. The rows below lose the
  // shadow by being disabled, frameless or pressed.
  QTest::newRow("solid style shows shadow") << 1 << 1 << 0 << false << true << 0.0 << true << true;
  QTest::newRow("disabled hides shadow") << 1 << 1 << 0 << false << false << 0.0 << true << false;
  QTest::newRow("no frame") << 1 << 0 << 0 << false << true << 0.0 << false << false;
  QTest::newRow("pressed") << 3 << 1 << 0 << true << true << 10.0 << false << false;
}

void ControlsTest::frameLines() {
  QFETCH(int, borderWidth);
  QFETCH(int, drawFrame);
  QFETCH(int, drawStyle);
  QFETCH(bool, pressed);
  QFETCH(bool, enabled);
  QFETCH(double, d);
  QFETCH(bool, edges);
  QFETCH(bool, shadow);
  const double W = 390, H = 360;
  const BoxFrame f = BoxFrameFor(W, H, borderWidth, drawFrame, drawStyle, pressed, enabled);
  QCOMPARE(f.Line1.y1, d);
  QCOMPARE(f.Line1.x2, W);
  QCOMPARE(f.Line2.x1, d);
  QCOMPARE(f.Line2.y2, H);
  QCOMPARE(f.Line3.y1, H - 20);
  QCOMPARE(f.Line3.x2, W - 20);
  QCOMPARE(f.Line4.x1, W - 20);
  QCOMPARE(f.Line4.y2, H - 20);
  QCOMPARE(f.Line5.x1, W - 10);
  QCOMPARE(f.Line5.y2, H + 10);
  QCOMPARE(f.Line6.y1, H - 10);
  // The four edge lines show or hide as a group and the two shadow lines as another. Positions are
  // compared for hidden lines too, so they have to be computed in either case.
  for (const auto* line : {&f.Line1, &f.Line2, &f.Line3, &f.Line4}) QCOMPARE(line->visible, edges);
  QCOMPARE(f.Line5.visible, shadow);
  QCOMPARE(f.Line6.visible, shadow);
}

void ControlsTest::picturePlace() {
  double left = 0, top = 0;
  // Half the picture's size is taken as its extent in twips, so 400 by 300 counts as 200 by 150.
  // That puts it at (390 - 200) / 2 - 24 = 71 and (360 - 150) / 2 - 24 = 81.
  melnoka::ui::BoxPicturePlace(390, 360, 400, 300, left, top);
  QCOMPARE(left, (390 - 200) / 2.0 - 24);
  QCOMPARE(top, (360 - 150) / 2.0 - 24);
}

void ControlsTest::paintsFrameAndPressedLook() {
  BoxControl b;
  b.resize(26, 24);
  // Without a caption no text can cover the pixels read below.
  b.setCaption(QString());
  b.setPicBack(QColor(200, 210, 220));
  b.setBorderTop(QColor(255, 0, 0));
  b.setBorderBottom(QColor(0, 0, 255));
  b.setBorderRight(QColor(0, 0, 255));
  b.setBorderLeft(QColor(255, 0, 0));
  QImage img = b.grab().toImage();
  QCOMPARE(img.pixelColor(10, 0), QColor(255, 0, 0));    // top edge on the border
  QCOMPARE(img.pixelColor(0, 10), QColor(255, 0, 0));    // left edge
  QCOMPARE(img.pixelColor(10, 22), QColor(0, 0, 255));   // bottom edge, 20 twips in
  QCOMPARE(img.pixelColor(10, 12), QColor(200, 210, 220));

  b.KeepDown();
  img = b.grab().toImage();
  // The pressed look: one flat border all round, no raised edges.
  QCOMPARE(img.pixelColor(10, 22), QColor(200, 210, 220));
  // Rows 0 and 23 are the first and last, as are columns 0 and 25. They are compared with each
  // other because the test leaves the colour of the pressed border open.
  QCOMPARE(img.pixelColor(10, 23), img.pixelColor(10, 0));
  QCOMPARE(img.pixelColor(25, 10), img.pixelColor(0, 10));

  b.KeepUp();
  // KeepUp has to come first, so that the missing edges are due to DrawFrame alone.
  b.setDrawFrame(0);
  img = b.grab().toImage();
  QCOMPARE(img.pixelColor(10, 0), QColor(200, 210, 220));
  QCOMPARE(img.pixelColor(10, 22), QColor(200, 210, 220));
}

void ControlsTest::mouseEventsInOrder() {
  BoxControl b;
  b.resize(26, 24);
  // With a caption under the pointer, positions would count from the caption's corner instead of
  // the button's.
  b.setCaption(QString());
  QStringList order;
  QList<QVariantList> ups;
  // IsPressed is read while the signal is being raised, so an entry shows the state a container
  // finds in its handler: 1 for pressed, 0 for released.
  connect(&b, &BoxControl::MouseDown, this, [&](int, int, double, double) {
    order << QStringLiteral("down:%1").arg(b.IsPressed());
  });
  connect(&b, &BoxControl::MouseUp, this, [&](int button, int shift, double x, double y) {
    order << QStringLiteral("up:%1").arg(b.IsPressed());
    ups << QVariantList{button, shift, x, y};
  });
  connect(&b, &BoxControl::Click, this, [&] { order << QStringLiteral("click"); });
  b.show();
  QVERIFY(QTest::qWaitForWindowExposed(&b));
  QTest::mousePress(&b, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 4));
  QVERIFY(b.IsPressed());
  QTest::mouseRelease(&b, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 4));
  // The pressed look comes first, and the released look is back before MouseUp.
  QCOMPARE(order, (QStringList{"down:1", "up:0", "click"}));
  QCOMPARE(ups.first(), (QVariantList{1, 1, 45.0, 60.0}));  // twips
  // Moves are reported with no button held as well.
  QSignalSpy move(&b, &BoxControl::MouseMove);
  QTest::mouseMove(&b, QPoint(6, 7));
  // The move can arrive later than the call, so this waits with the event loop running. More than
  // one may come, hence last(); pixel (6, 7) gives 90 and 105 twips.
  QTRY_VERIFY(!move.isEmpty());
  QCOMPARE(move.last().at(0).toInt(), 0);
  QCOMPARE(move.last().at(2).toDouble(), 90.0);
  QCOMPARE(move.last().at(3).toDouble(), 105.0);
}

void ControlsTest::otherButtonsAndReleaseOutside() {
  BoxControl b;
  b.resize(26, 24);
  QSignalSpy up(&b, &BoxControl::MouseUp);
  QSignalSpy click(&b, &BoxControl::Click);
  b.show();
  QVERIFY(QTest::qWaitForWindowExposed(&b));
  QTest::mouseClick(&b, Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));
  QCOMPARE(up.count(), 1);
  // The right button reports as 2 and Ctrl as 2, where the left button and Shift were 1 each. Such
  // a release raises MouseUp but no Click.
  QCOMPARE(up.at(0).at(0).toInt(), 2);
  QCOMPARE(up.at(0).at(1).toInt(), 2);
  QCOMPARE(click.count(), 0);
  // A press that ends outside still reports its release (containers act on it), but it is no click.
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
  // The point lies outside the 26 by 24 button, yet the release belongs to the widget that took
  // the press.
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(60, 60));
  QCOMPARE(up.count(), 2);
  QCOMPARE(click.count(), 0);
  QVERIFY(!b.IsPressed());
  // A disabled button raises nothing.
  b.setEnabled(false);
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(up.count(), 2);
}

void ControlsTest::captionCoordinates() {
  BoxControl b;
  b.resize(120, 40);
  b.setCaption(QStringLiteral("Set"));
  QSignalSpy up(&b, &BoxControl::MouseUp);
  b.show();
  QVERIFY(QTest::qWaitForWindowExposed(&b));
  const QRect caption = b.CaptionRect();
  // Makes sure that the point two pixels in really lies on the caption; on a narrower one the
  // checks below would not test the caption's coordinates.
  QVERIFY(caption.width() > 4);
  const QPoint inside = caption.topLeft() + QPoint(2, 3);
  QTest::mouseClick(&b, Qt::LeftButton, {}, inside);
  // Over the caption the position is the caption's own.
  QCOMPARE(up.at(0).at(2).toDouble(), 30.0);
  // The click was 2 pixels right of and 3 below the caption's corner, so 30 and 45 twips.
  QCOMPARE(up.at(0).at(3).toDouble(), 45.0);
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(1, 1));
  QCOMPARE(up.at(1).at(2).toDouble(), 15.0);
}

void ControlsTest::keepDownRaisesNothing() {
  BoxControl b;
  QSignalSpy up(&b, &BoxControl::MouseUp);
  QSignalSpy down(&b, &BoxControl::MouseDown);
  // A container can hold the pressed look this way without running its own mouse handlers, so both
  // signal counts have to stay at 0.
  b.KeepDown();
  QVERIFY(b.IsPressed());
  b.KeepUp();
  QVERIFY(!b.IsPressed());
  QCOMPARE(up.count() + down.count(), 0);
}

void ControlsTest::keyEvents() {
  BoxControl b;
  QSignalSpy keyDown(&b, &BoxControl::KeyDown);
  QSignalSpy keyPress(&b, &BoxControl::KeyPress);
  QSignalSpy keyUp(&b, &BoxControl::KeyUp);
  b.show();
  QVERIFY(QTest::qWaitForWindowExposed(&b));
  b.setFocus();
  QTest::keyClick(&b, Qt::Key_A);
  QTest::keyClick(&b, Qt::Key_Space);
  QCOMPARE(keyDown.at(0).at(0).toInt(), 65);
  // KeyDown and KeyUp carry the key's code, 65 for the A key, while KeyPress carries the character
  // typed, here a small a because no Shift is held. For the space bar both are 32.
  QCOMPARE(keyPress.at(0).at(0).toInt(), 'a');
  QCOMPARE(keyUp.at(0).at(0).toInt(), 65);
  QCOMPARE(keyDown.at(1).at(0).toInt(), 32);
  QCOMPARE(keyPress.at(1).at(0).toInt(), 32);
}

void ControlsTest::automaticTextColour() {
  using melnoka::ui::ReadableTextOn;
  QCOMPARE(ReadableTextOn(QColor(240, 240, 234)), QColor(0, 0, 0));
  QCOMPARE(ReadableTextOn(QColor(255, 215, 0)), QColor(0, 0, 0));
  QCOMPARE(ReadableTextOn(QColor(36, 40, 50)), QColor(255, 255, 255));
  QCOMPARE(ReadableTextOn(QColor(150, 50, 50)), QColor(255, 255, 255));
  BoxControl b;
  b.setPicBack(QColor(36, 40, 50));
  // No text or border colour has been set yet, so both are derived from the dark face.
  QCOMPARE(b.ForeColor(), QColor(255, 255, 255));
  QCOMPARE(b.BorderTop(), QColor(255, 255, 255));
  // Setting a text colour ends the automatic choice for the text alone: on the light face it stays
  // (1, 2, 3), while the top border still follows and turns black.
  b.setForeColor(QColor(1, 2, 3));
  b.setPicBack(QColor(250, 250, 250));
  QCOMPARE(b.ForeColor(), QColor(1, 2, 3));
  QCOMPARE(b.BorderTop(), QColor(0, 0, 0));
}

void ControlsTest::monochromePictureTakesTheCaptionColour_data() {
  QTest::addColumn<QColor>("face");
  QTest::addColumn<bool>("monochrome");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<QColor>("ink");
  // A dark blue mark: hard to see on a dark face unless it takes the caption colour.
  QTest::newRow("dark face") << QColor(36, 40, 50) << true << true << QColor(255, 255, 255);
  QTest::newRow("light face") << QColor(240, 240, 234) << true << true << QColor(0, 0, 0);
  // The midpoint of face and caption colour, rounded down in each channel: (36 + 255) / 2 = 145,
  // (40 + 255) / 2 = 147, (50 + 255) / 2 = 152.
  QTest::newRow("disabled: half way") << QColor(36, 40, 50) << true << false << QColor(145, 147, 152);
  QTest::newRow("coloured picture") << QColor(36, 40, 50) << false << true << QColor(30, 60, 110);
}

void ControlsTest::monochromePictureTakesTheCaptionColour() {
  QFETCH(QColor, face);
  QFETCH(bool, monochrome);
  QFETCH(bool, enabled);
  QFETCH(QColor, ink);
  QPixmap mark(16, 16);
  // A new pixmap starts with undefined content, and the check on the ground needs real
  // transparency.
  mark.fill(Qt::transparent);
  {
    // The block ends the painter before the pixmap goes into the icon.
    QPainter p(&mark);
    p.fillRect(QRect(4, 4, 8, 8), QColor(30, 60, 110));
  }
  BoxControl b;
  b.resize(26, 24);
  b.setCaption(QString());
  b.setPicBack(face);
  b.setPicture(QIcon(mark), QSize(16, 16));
  b.setMonochromePicture(monochrome);
  b.setEnabled(enabled);
  const QImage img = b.grab().toImage();
  double left = 0, top = 0;
  // The picture's size is passed in hundredths of a millimetre: 16 pixels at 96 to the inch are
  // about 423.3, half of that 211.7. Left becomes about 65.2 twips and top 50.2, which puts the
  // origin at pixel (4, 3).
  melnoka::ui::BoxPicturePlace(390, 360, 16 * 2540.0 / 96, 16 * 2540.0 / 96, left, top);
  const QPoint origin(melnoka::ui::TwipsToPixels(left), melnoka::ui::TwipsToPixels(top));
  QCOMPARE(img.pixelColor(origin + QPoint(8, 8)), ink);  // inside the mark
  QCOMPARE(img.pixelColor(origin + QPoint(1, 1)), face);  // the transparent ground
}

// ---- file name picker -----------------------------------------------------------------

void ControlsTest::fileRequest_data() {
  QTest::addColumn<QString>("mode");
  QTest::addColumn<QString>("dir");
  QTest::addColumn<bool>("save");
  QTest::addColumn<QString>("expectedDir");
  QTest::newRow("SAVE") << "SAVE" << "/data/melnoka" << true << "/data/melnoka/";
  // Case does not matter for the mode, but the whole word does: "SAVEAS" and an empty mode both
  // ask for opening. A folder ends in exactly one slash, so one already there is not doubled, and
  // an empty folder becomes "/".
  QTest::newRow("save, lower case") << "save" << "/data/melnoka/" << true << "/data/melnoka/";
  QTest::newRow("Open") << "Open" << "/data" << false << "/data/";
  QTest::newRow("empty mode") << "" << "" << false << "/";
  QTest::newRow("other text") << "SAVEAS" << "/x" << false << "/x/";
}

void ControlsTest::fileRequest() {
  QFETCH(QString, mode);
  QFETCH(QString, dir);
  QFETCH(bool, save);
  QFETCH(QString, expectedDir);
  FilePickerSettings settings{"Melnoka", "*.fut;*.txt;*.dat", "Melnoka Files", dir.toStdString()};
  const FileDialogRequest r = BuildFileRequest(settings, mode.toStdString());
  QCOMPARE(r.Save, save);
  QCOMPARE(r.Directory, expectedDir);
  QCOMPARE(r.Title, QStringLiteral("Melnoka"));
  // The label shown to the user keeps the semicolons; the filter has blanks between the patterns,
  // as Qt name filters separate them.
  QCOMPARE(r.FilterLabel, QStringLiteral("Melnoka Files (*.fut;*.txt;*.dat)"));
  QCOMPARE(r.Filter, QStringLiteral("Melnoka Files (*.fut *.txt *.dat)"));
}

void ControlsTest::pickerReturnsChoiceAndRestoresFolder() {
  QTemporaryDir other;
  const std::filesystem::path before = std::filesystem::current_path();
  QList<FileDialogRequest> seen;
  QString answer = QStringLiteral("/home/me/Puzzles/new one.fut");
  // The hook gets the request and its result counts as the chosen name. It captures by reference,
  // so a later change to answer is what the next call returns.
  FNDialog::SetDialogHook([&](const FileDialogRequest& r) {
    seen << r;
    std::filesystem::current_path(other.path().toStdString());  // a dialog that moves the folder
    return answer;
  });
  FNDialog picker;
  picker.setTitle(QStringLiteral("Save Puzzle"));
  picker.setFileTypes(QStringLiteral("*.txt"));
  picker.setFileTypesName(QStringLiteral("Text Files"));
  picker.setDefaultDir(QStringLiteral("/srv/puzzles"));
  // The name already ends in .fut, so it comes back unchanged although the file type is *.txt.
  QCOMPARE(picker.GetFileName(QStringLiteral("SAVE")), answer);
  // GetFileName has to put the working folder back, or relative names used afterwards would
  // resolve in whatever folder the dialog moved to.
  QCOMPARE(std::filesystem::current_path(), before);
  QCOMPARE(seen.size(), 1);
  QCOMPARE(seen[0].FilterLabel, QStringLiteral("Text Files (*.txt)"));
  QCOMPARE(seen[0].Owner, picker.window());
  answer.clear();  // cancelled
  // The static form works without a picker widget. Cancelling gives an empty string, and the
  // working folder must be restored on this path as well.
  QCOMPARE(FNDialog::GetFileName(FilePickerSettings{"T", "*.fut", "Melnoka Files", "/srv/puzzles/"}, "OPEN", nullptr),
           std::string());
  QCOMPARE(std::filesystem::current_path(), before);
  // The hook is shared by all pickers and refers to locals of this test, so it is removed before
  // they go out of scope.
  FNDialog::SetDialogHook({});
}

void ControlsTest::pickerButtonFillsControlAndRaisesMouseUp() {
  FNDialog picker;
  QCOMPARE(picker.Caption(), QStringLiteral("..."));
  picker.resize(30, 22);
  picker.show();
  QVERIFY(QTest::qWaitForWindowExposed(&picker));
  // A hidden widget may get its resize event as late as when it is shown, so the first size is
  // checked after that; the visible one below follows at once.
  QCOMPARE(picker.pushButton->geometry(), QRect(0, 0, 30, 22));
  picker.resize(44, 25);
  QCOMPARE(picker.pushButton->geometry(), QRect(0, 0, 44, 25));
  QStringList order;
  connect(&picker, &FNDialog::MouseUp, this, [&](int button, int, double, double) {
    order << QStringLiteral("up:%1:%2").arg(button).arg(picker.pushButton->isDown());
  });
  connect(&picker, &FNDialog::Click, this, [&] { order << QStringLiteral("click"); });
  QTest::mouseClick(picker.pushButton, Qt::LeftButton, {}, QPoint(5, 5));
  // The button looks released before the container acts on MouseUp.
  QCOMPARE(order, (QStringList{"up:1:0", "click"}));
  QVERIFY(!picker.LastClickFromKeyboard());
}

// Generates a main that runs the slots in the order the class declares them, so the tests defined
// below this line run too. The moc include is needed because a Q_OBJECT class sits in a source
// file.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"

void ControlsTest::aNameToSaveUnderGetsItsSuffix_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("types");
  QTest::addColumn<QString>("saved");
  // The first pattern in the list supplies the suffix.
  QTest::newRow("puzzle file") << "/p/mine" << "*.fut;*.txt;*.dat" << "/p/mine.fut";
  QTest::newRow("text") << "/p/mine" << "*.txt" << "/p/mine.txt";
  QTest::newRow("sheet") << "/p/mine" << "*.xls" << "/p/mine.xls";
  QTest::newRow("bitmap") << "/p/mine" << "*.bmp" << "/p/mine.bmp";
  QTest::newRow("pdf") << "/p/mine" << "*.pdf" << "/p/mine.pdf";
  // A suffix already present is kept, even one that is not the first pattern.
  QTest::newRow("a suffix of its own") << "/p/mine.dat" << "*.fut;*.txt;*.dat" << "/p/mine.dat";
  // Dots count only after the last slash.
  QTest::newRow("a dot in the folder only") << "/p.d/mine" << "*.fut" << "/p.d/mine.fut";
  // The pattern *.* names no particular suffix, so nothing is added.
  QTest::newRow("any file") << "/p/mine" << "*.*" << "/p/mine";
}

void ControlsTest::aNameToSaveUnderGetsItsSuffix() {
  QFETCH(QString, chosen);
  QFETCH(QString, types);
  QFETCH(QString, saved);
  QCOMPARE(WithSuffix(chosen, types.toStdString()), saved);
}

// Every file dialog starts in the folder of the file chosen last (in any dialog, also in an
// earlier run); a name to save under gets the suffix of its file type, one to open does not.
void ControlsTest::theDialogStartsWhereTheLastFileWasChosen() {
  QTemporaryDir settings, folder;
  // The first dialog is expected in the folder from the settings, so a choice remembered from
  // earlier must not be found; an empty configuration folder provides for that.
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  QStringList shownIn;
  QString answer = folder.path() + "/picked";
  FNDialog::SetDialogHook([&](const FileDialogRequest& r) {
    shownIn << r.Directory;
    return answer;
  });
  const FilePickerSettings text{"Text", "*.txt", "Text Files", "/srv/puzzles/"};
  QCOMPARE(FNDialog::GetFileName(text, "SAVE", nullptr), (folder.path() + "/picked.txt").toStdString());
  QCOMPARE(FNDialog::GetFileName(text, "OPEN", nullptr), (folder.path() + "/picked").toStdString());
  answer.clear();  // cancelled: the folder stays
  // Another title and file type than before: the remembered folder is shared between them, not
  // kept for each.
  FNDialog::GetFileName(FilePickerSettings{"Melnoka", "*.fut", "Melnoka Files", "/srv/puzzles/"}, "OPEN", nullptr);
  QCOMPARE(shownIn, QStringList({"/srv/puzzles/", folder.path() + "/", folder.path() + "/"}));
  FNDialog::SetDialogHook({});
}

// A file or folder whose name is not UTF-8 shows in the dialog with replacement characters;
// the name handed on is its own bytes again, for a file to open and a new name to save under.
void ControlsTest::aNameThatIsNotUtf8IsKeptAsItsBytes() {
  QTemporaryDir settings, folder;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  const std::string root = QFile::encodeName(folder.path()).toStdString();
  // The byte e9 on its own is not valid UTF-8. A hex escape runs on as long as hex digits follow,
  // so the letter after it matters; the n here ends it.
  const std::string dir = root + "/caf\xe9", file = dir + "/bad\xe9name.fut";
  std::filesystem::create_directory(dir);
  // The file has to exist: decoding loses the byte, and the string alone cannot give it back.
  std::ofstream(file) << "#1\r\n";
  QString answer;
  FNDialog::SetDialogHook([&](const FileDialogRequest&) { return answer; });
  const FilePickerSettings puzzles{"Melnoka", "*.fut", "Melnoka Files", root + "/"};
  answer = QFile::decodeName(QByteArray::fromStdString(file));
  // If decoding kept the name intact, the comparisons below would prove nothing.
  QVERIFY(answer.contains(QChar::ReplacementCharacter));
  QCOMPARE(FNDialog::GetFileName(puzzles, "OPEN", nullptr), file);
  // Here the folder exists but the file does not, so the folder's bytes must be restored while the
  // new name is taken as given.
  answer = QFile::decodeName(QByteArray::fromStdString(dir + "/new.fut"));
  QCOMPARE(FNDialog::GetFileName(puzzles, "SAVE", nullptr), dir + "/new.fut");
  FNDialog::SetDialogHook({});
}
