// Turning the colour scheme's entries into widget colours: the background from the scheme,
// the text dark or light, whichever reads better on it.
#pragma once

#include <QColor>
#include <QWidget>

#include "core/program_state.h"

namespace melnoka::ui {

QColor ToQColor(melnoka::Colour c);

// Black or white, whichever contrasts more with the background (by relative luminance).
QColor ReadableTextOn(const QColor& background);

// Which parts of a widget's palette take the background.
enum class PaintAs {
  Surface,  // windows, frames, labels, check boxes, option buttons: Window / WindowText
  Button,   // command buttons and drop-down lists: Button / ButtonText
  Field,    // text boxes: Base / Text
};

// Gives the widget the background and a readable text colour; disabled text is a blend
// of the two so that a disabled control still looks disabled.
void PaintWidget(QWidget* widget, const QColor& background, PaintAs kind);

}  // namespace melnoka::ui
