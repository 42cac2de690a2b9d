// The overview window: four thumbnails a page of the current puzzle file on a drawing
// that persists, seven box buttons to page through, print or close, and clicks that show a
// puzzle's title or pick it for the main window. Modal.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>

#include "core/program_state.h"
#include "overview/overview_pages.h"

class QLabel;

namespace melnoka::ui {

class BoxControl;
class PrinterChoice;

class OverviewWindow : public QDialog {
  Q_OBJECT

 public:
  // dataDir holds the buttons' icons.
  OverviewWindow(melnoka::ProgramState& s, PrinterChoice& printers, const QString& dataDir, QWidget* parent = nullptr);

  // File > View: page 1, the title with the count, shown modally until it is hidden.
  void Open();

  // Clears the drawing and draws the page whose top left thumbnail is First.
  void DrawOverviewPage(std::int32_t First);
  // Colours from the scheme (done each time the window becomes active).
  void ApplyScheme();

  melnoka::OverviewState& Overview() { return o_; }
  const QImage& Surface() const { return surface_; }

  std::array<BoxControl*, 7> buttons{};
  QLabel* infoLabel = nullptr;

 public slots:
  void OnButton(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PrintScreen();

  melnoka::ProgramState& s_;
  PrinterChoice& printers_;
  melnoka::OverviewState o_;
  QImage surface_;
  QColor back_ = QColor(255, 255, 255);
};

}  // namespace melnoka::ui
