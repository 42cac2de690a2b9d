// What the print system made of a job handed to a printer. Qt hands the pages to CUPS and does
// not say whether CUPS took them; this asks CUPS itself (where the program was built with it).
#pragma once

#include <QString>
#include <string>

namespace melnoka::ui {

class PrintJobWatch {
 public:
  // Notes the jobs the printer holds before this one is sent.
  explicit PrintJobWatch(const QString& printerName);

  // Right after the pages were handed over: "" when the print system took the job and has not
  // given it up, else the reason in the print system's words.
  std::string Refusal() const;

 private:
  QString printer_;   // the queue, without an instance name
  int lastJob_ = 0;   // the highest job number of this user on the queue before the job
  bool known_ = false;  // the jobs could be listed
};

}  // namespace melnoka::ui
