#include "draw/print_job.h"

#ifdef MELNOKA_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace melnoka::ui {

namespace {

#ifdef MELNOKA_HAVE_CUPS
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

std::string PrintJobWatch::Refusal() const {
#ifdef MELNOKA_HAVE_CUPS
  // Qt's sending of the job is the last CUPS request of this thread: a refusal (a queue that
  // does not accept jobs, one that is gone) is its status.
  if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
    const char* said = cupsLastErrorString();
    return said && *said ? std::string(said) : std::string(ippErrorString(cupsLastError()));
  }
  if (!known_) return "";
  int id = 0;
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  if (!NewestJob(printer_.toLocal8Bit(), id, state)) return "";  // nothing more to be learnt
  // A job no longer listed (a server that keeps no history) has gone its way.
  if (id <= lastJob_) return "";
  if (state == IPP_JSTATE_CANCELED) return "The print job was cancelled";
  if (state == IPP_JSTATE_ABORTED) return "The print job was aborted";
#endif
  return "";
}

}  // namespace melnoka::ui
