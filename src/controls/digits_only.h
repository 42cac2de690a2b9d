// A number box of a dialog: it takes digits only, typed or pasted.
#pragma once

class QLineEdit;

namespace melnoka::ui {

void TakeDigitsOnly(QLineEdit* box);

}  // namespace melnoka::ui
