#pragma once

namespace vantaris {

// Catches the console's stop events (windows/console_events.hpp) for as long
// as it lives. Each is noted in stops::arrived(), then handed to `onStop`
// with its number, on the thread the system runs the handler on. Ctrl-C and
// Ctrl-Break are then taken as handled. After a closed window, a log-off or a
// shut-down the system ends the process as soon as the handler returns, so
// the handler waits instead: the program ends itself in the time the system
// gives it.
class ControlHandler {
public:
    using OnStop = void (*)(int number);
    explicit ControlHandler(OnStop onStop);
    ~ControlHandler();
    ControlHandler(const ControlHandler&) = delete;
    ControlHandler& operator=(const ControlHandler&) = delete;
};

// What the installed handler does with a control event: whether it took the
// event as a stop (and, for a closed window, a log-off or a shut-down, it
// does not return). Called by the system; open to tests.
bool handleControlEvent(unsigned long event);

}  // namespace vantaris
