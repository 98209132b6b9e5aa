/*
 * Routes console control events to one process-wide callback, which the constructor sets before
 * installing the system handler and the destructor clears after removing it.
 */
#include "windows/control_handler.hpp"

#include <windows.h>

#include <atomic>

#include "windows/console_events.hpp"

namespace vantaris {

namespace {

std::atomic<ControlHandler::OnStop> current{nullptr};

BOOL WINAPI onControlEvent(DWORD event) { return handleControlEvent(event) ? TRUE : FALSE; }

}  // namespace

bool handleControlEvent(unsigned long event) {
    const int number = stops::note(event);
    if (number == 0) return false;
    // Loaded once into a local, so a destructor clearing the pointer on another thread cannot null
    // it between test and call.
    if (const ControlHandler::OnStop onStop = current.load()) onStop(number);
    if (number == kHangUpNumber) ::Sleep(INFINITE);
    return true;
}

ControlHandler::ControlHandler(OnStop onStop) {
    current.store(onStop);
    ::SetConsoleCtrlHandler(onControlEvent, TRUE);
}

ControlHandler::~ControlHandler() {
    ::SetConsoleCtrlHandler(onControlEvent, FALSE);
    current.store(nullptr);
}

}  // namespace vantaris
