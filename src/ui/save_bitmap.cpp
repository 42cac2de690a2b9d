/*
 * Saves the picture of the board as a bitmap file. The export command is given the texts and a
 * callback that draws the board, turns it into bytes and writes them to the settled name.
 */
#include "ui/save_bitmap.h"

#include <QCoreApplication>
#include <QWidget>

#include "core/text_file.h"
#include "draw/bitmap_export.h"
#include "draw/qt_text.h"
#include "export/export_command.h"

namespace melnoka::ui {

void SaveBitmap(ProgramState& s, WindowColours colours, const QWidget& window) {
  const ExportCommand command{"*.bmp", FromQt(QCoreApplication::translate("Export", "Image Files")),
                              MELNOKA_TEXT("Export", "Image saved to file: %1"), "Save Bitmap As"};
  RunExportCommand(s, command, [&s, colours, &window](const std::string& name, TargetMode mode, int& error) {
    const std::string bytes =
        BitmapBytes(BoardPicture(s, colours, window.devicePixelRatioF(), window.palette(), window.font()));
    // An empty result means there is no picture to write, so it fails before the old file is
    // touched.
    return !bytes.empty() && ReplaceFileAtomically(name, bytes, NewFileAccess::AsTheOldFile, mode, &error);
  });
}

}  // namespace melnoka::ui
