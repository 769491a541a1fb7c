#include "PrintSystem.h"

#include <QPrinterInfo>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

TSystemPrinters AskQtPrintSupport()
{
    return {QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
}

struct TAsking {
    std::mutex mutex;
    std::condition_variable answered;
    TPrintServiceQuery query = AskQtPrintSupport;
    bool qtService = true;
    bool started = false;
    bool done = false;
    int round = 0; // an asking forgotten by SetPrintServiceQuery answers no one
    TSystemPrinters printers;
};

// Never freed: an asking the service keeps waiting may outlive the program.
TAsking& Asking()
{
    static auto* asking = new TAsking;
    return *asking;
}

// Qt's print support asks the service again for every printer it makes
// (its default, its list). Once the service kept the program waiting, this
// thread's CUPS client is pointed at no server: it finds no printer at once
// and every print goes to a PDF file. The client reads the variable when a
// thread first uses it, so the asking thread, waiting already, is not touched.
void StopAskingTheService()
{
    qputenv("CUPS_SERVER", "/nonexistent/tarsil-no-print-service");
}

} // namespace

TSystemPrinters SystemPrinters()
{
    TAsking& asking = Asking();
    std::unique_lock lock(asking.mutex);
    if (!asking.started) {
        asking.started = true;
        std::thread([&asking, query = asking.query, round = asking.round] {
            TSystemPrinters printers = query();
            const std::lock_guard answer(asking.mutex);
            if (round != asking.round)
                return;
            asking.printers = std::move(printers);
            asking.done = true;
            asking.answered.notify_all();
        }).detach();
        const bool answered = asking.answered.wait_for(lock, std::chrono::milliseconds(kPrintServiceWaitMs),
                                                       [&asking] { return asking.done; });
        if (!answered && asking.qtService)
            StopAskingTheService();
    }
    return asking.printers;
}

bool PrintServiceAnswered()
{
    TAsking& asking = Asking();
    const std::lock_guard lock(asking.mutex);
    return asking.done;
}

void SetPrintServiceQuery(TPrintServiceQuery query)
{
    TAsking& asking = Asking();
    const std::lock_guard lock(asking.mutex);
    asking.qtService = !query;
    asking.query = query ? std::move(query) : AskQtPrintSupport;
    ++asking.round;
    asking.started = asking.done = false;
    asking.printers = {};
}
