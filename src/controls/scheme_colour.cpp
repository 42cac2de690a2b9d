#include "controls/scheme_colour.h"

#include <QPalette>
#include <cmath>

namespace melnoka::ui {

QColor ToQColor(melnoka::Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

namespace {

double Linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

QColor Blend(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

}  // namespace

QColor ReadableTextOn(const QColor& background) {
  const double l = Luminance(background);
  // Contrast with black is (l + 0.05) / 0.05, with white 1.05 / (l + 0.05).
  return (l + 0.05) * (l + 0.05) >= 0.05 * 1.05 ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

void PaintWidget(QWidget* widget, const QColor& background, PaintAs kind) {
  if (!widget) return;
  const QColor text = ReadableTextOn(background);
  const QColor faded = Blend(text, background);
  QPalette pal = widget->palette();
  auto set = [&](QPalette::ColorRole back, QPalette::ColorRole fore) {
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      pal.setColor(group, back, background);
      pal.setColor(group, fore, text);
    }
    pal.setColor(QPalette::Disabled, back, background);
    pal.setColor(QPalette::Disabled, fore, faded);
  };
  switch (kind) {
    case PaintAs::Surface: {
      set(QPalette::Window, QPalette::WindowText);
      // The boxes of option buttons and check boxes (and any field that is not painted itself)
      // are drawn on Base: a shade of the surface, so a dark desktop palette leaves no dark
      // disc in a light window, nor a light one in a dark window.
      const QColor field = Blend(background, text == QColor(0, 0, 0) ? QColor(255, 255, 255) : QColor(0, 0, 0));
      const QColor fieldText = ReadableTextOn(field);
      for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, field);
        pal.setColor(group, QPalette::Text, fieldText);
      }
      pal.setColor(QPalette::Disabled, QPalette::Base, background);
      pal.setColor(QPalette::Disabled, QPalette::Text, Blend(fieldText, background));
      // A window fills itself; a control inside takes the colour through the palette.
      if (widget->isWindow()) widget->setAutoFillBackground(true);
      break;
    }
    case PaintAs::Button:
      set(QPalette::Button, QPalette::ButtonText);
      // A drop-down list shows its items on Base.
      set(QPalette::Base, QPalette::Text);
      break;
    case PaintAs::Field:
      set(QPalette::Base, QPalette::Text);
      // A disabled text box is shaded so it does not pass for an empty field.
      pal.setColor(QPalette::Disabled, QPalette::Base,
                   text == QColor(0, 0, 0) ? background.darker(112) : background.lighter(135));
      break;
  }
  widget->setPalette(pal);
}

}  // namespace melnoka::ui
