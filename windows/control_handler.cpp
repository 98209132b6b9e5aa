/*
 * Turns console control events into numbered stops and hands them to a single process-wide
 * callback while a ControlHandler exists.
 */
#include "windows/control_handler.hpp"

#include <windows.h>

#include <atomic>

#include "windows/console_events.hpp"

namespace vantaris {

namespace {

std::atomic<ControlHandler::OnStop> current{nullptr};

BOOL WINAPI handleControlEvent(DWORD event) {
    const int number = stops::note(event);
    if (number == 0) return FALSE;
    if (const ControlHandler::OnStop onStop = current.load()) onStop(number);
    // Windows runs this on its own thread and may end the process once a close event's handler
    // returns, so it never does.
    if (number == kHangUpNumber) ::Sleep(INFINITE);
    return TRUE;
}

}  // namespace

ControlHandler::ControlHandler(OnStop onStop) {
    // Stored before registering, so the first event already finds it.
    current.store(onStop);
    ::SetConsoleCtrlHandler(handleControlEvent, TRUE);
}

ControlHandler::~ControlHandler() {
    ::SetConsoleCtrlHandler(handleControlEvent, FALSE);
    current.store(nullptr);
}

}  // namespace vantaris
