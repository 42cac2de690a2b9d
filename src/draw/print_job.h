// What the print system made of a job handed to a printer. Qt hands the pages to CUPS and does
// not say whether CUPS took them, nor whether they were printed; this asks CUPS itself (where
// the program was built with it), watching the job until the server says it completed.
#pragma once

#include <QString>
#include <string>

namespace melnoka::ui {

// How a job handed over ended, as far as the print system tells.
struct JobOutcome {
  enum Kind {
    Printed,   // completed (or the print system cannot be asked)
    Refused,   // refused, cancelled or aborted: `reason` in the print system's words
    Stopped,   // the printer is stopped: the job stays in its queue
    Waiting,   // still queued when the watch gave up: `reason` says on what it waits
  };
  Kind kind = Printed;
  std::string reason;
};

class PrintJobWatch {
 public:
  // Notes the jobs the printer holds before this one is sent.
  explicit PrintJobWatch(const QString& printerName);

  // Right after the pages were handed over: follows the job until the server says it completed,
  // was cancelled or aborted, or its printer is stopped. A job still waiting after a while (a
  // held one sooner) is reported as waiting.
  JobOutcome Follow() const;

 private:
  QString printer_;   // the queue, without an instance name
  int lastJob_ = 0;   // the highest job number of this user on the queue before the job
  bool known_ = false;  // the jobs could be listed
};

}  // namespace melnoka::ui
