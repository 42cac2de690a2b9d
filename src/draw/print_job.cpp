#include "draw/print_job.h"

#include <QtGlobal>
#include <chrono>
#include <thread>

#ifdef MELNOKA_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace melnoka::ui {

namespace {

#ifdef MELNOKA_HAVE_CUPS
// How long a job is followed: one the printer works on or that waits its turn, and one held.
constexpr auto kFollowAtMost = std::chrono::seconds(30);
constexpr auto kFollowHeld = std::chrono::seconds(5);

// This user's jobs on the queue, old and new: the highest job number and that job's state.
bool NewestJob(const QByteArray& queue, int& id, ipp_jstate_t& state) {
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
  if (n < 0) return false;
  id = 0;
  for (int i = 0; i < n; ++i)
    if (jobs[i].id > id) {
      id = jobs[i].id;
      state = jobs[i].state;
    }
  cupsFreeJobs(n, jobs);
  return true;
}

// The printer's state ("5" is stopped) and its message, as the server has them now.
bool PrinterStopped(const QByteArray& queue, std::string& message) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
  if (!dest) return false;
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  const char* said = cupsGetOption("printer-state-message", dest->num_options, dest->options);
  message = said ? said : "";
  const bool stopped = state && std::string(state) == "5";
  cupsFreeDests(1, dest);
  return stopped;
}
#endif

}  // namespace

PrintJobWatch::PrintJobWatch(const QString& printerName) : printer_(printerName.section(QLatin1Char('/'), 0, 0)) {
#ifdef MELNOKA_HAVE_CUPS
  // Listing the jobs also leaves CUPS's last status at this request's, so what it says after
  // the job is about the job.
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  known_ = NewestJob(printer_.toLocal8Bit(), lastJob_, state);
#endif
}

JobOutcome PrintJobWatch::Follow() const {
#ifdef MELNOKA_HAVE_CUPS
  // Qt's sending of the job is the last CUPS request of this thread: a refusal (a queue that
  // does not accept jobs, one that is gone) is its status.
  if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    const char* said = cupsLastErrorString();
    return {JobOutcome::Refused, said && *said ? std::string(said) : std::string(ippErrorString(cupsLastError()))};
  }
  if (!known_) return {};
  const QByteArray queue = printer_.toLocal8Bit();
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    if (!NewestJob(queue, id, state)) return {};  // nothing more to be learnt
    // A job no longer listed (a server that keeps no history) has gone its way.
    if (id <= lastJob_) return {};
    std::string message;
    switch (state) {
      case IPP_JSTATE_COMPLETED:
        return {};
      case IPP_JSTATE_CANCELED:
        return {JobOutcome::Refused, QT_TRANSLATE_NOOP("Print", "The print job was cancelled")};
      case IPP_JSTATE_ABORTED:
        return {JobOutcome::Refused, QT_TRANSLATE_NOOP("Print", "The print job was aborted")};
      case IPP_JSTATE_STOPPED:
        PrinterStopped(queue, message);
        return {JobOutcome::Stopped, message};
      default:
        if (PrinterStopped(queue, message)) return {JobOutcome::Stopped, message};
        break;
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    if (state == IPP_JSTATE_HELD && waited >= kFollowHeld) return {JobOutcome::Waiting, QT_TRANSLATE_NOOP("Print", "it is held")};
    if (waited >= kFollowAtMost) {
      if (!message.empty()) return {JobOutcome::Waiting, message};
      return {JobOutcome::Waiting, state == IPP_JSTATE_PROCESSING ? QT_TRANSLATE_NOOP("Print", "it is being printed")
                                                                 : QT_TRANSLATE_NOOP("Print", "its turn has not come")};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
#else
  return {};
#endif
}

}  // namespace melnoka::ui
