#pragma once

#include <windows.h>

#include <optional>

#include "windows/console_events.hpp"
#include "windows/windows_calls.hpp"

namespace vantaris::testing {

// The real Windows calls, any kind of which a test can make fail, as a full
// disk or a failing drive would, or follow with a Ctrl-C, as if one came
// just then. WindowsFiles is given it in place of the real calls.
class FaultyWindowsCalls : public WindowsCalls {
public:
    // The kinds of call the file layer makes.
    enum class Call {
        OpenToRead,  // CreateFileW of an existing file
        Read,
        GetAttributes,
        Create,  // CreateFileW of a new file: the temporary file
        Write,
        Flush,
        Close,
        Move,
    };

    // From now on every call of this kind fails with `systemError` (a
    // Windows error code), until healed. A failing CloseHandle still closes
    // the handle, as CloseHandle does.
    void failEvery(Call call, DWORD systemError) { failing_ = Failure{call, systemError}; }
    // Only the next `times` calls of this kind fail, as while another
    // program holds the file for a moment.
    void failNext(Call call, DWORD systemError, int times) { failing_ = Failure{call, systemError, times}; }
    void heal() { failing_.reset(); }
    // The next call of this kind is made (or fails), then a Ctrl-C is noted.
    void stopAfter(Call call) { stopping_ = call; }

    HANDLE createFile(const wchar_t* path, DWORD access, DWORD sharing, DWORD disposition, DWORD attributes) override {
        const Call call = disposition == OPEN_EXISTING ? Call::OpenToRead : Call::Create;
        return run(call, INVALID_HANDLE_VALUE,
                   [&] { return WindowsCalls::createFile(path, access, sharing, disposition, attributes); });
    }
    BOOL readFile(HANDLE handle, void* buffer, DWORD size, DWORD* count) override {
        return run(Call::Read, FALSE, [&] { return WindowsCalls::readFile(handle, buffer, size, count); });
    }
    BOOL writeFile(HANDLE handle, const void* bytes, DWORD size, DWORD* count) override {
        return run(Call::Write, FALSE, [&] { return WindowsCalls::writeFile(handle, bytes, size, count); });
    }
    DWORD getFileAttributes(const wchar_t* path) override {
        return run(Call::GetAttributes, INVALID_FILE_ATTRIBUTES, [&] { return WindowsCalls::getFileAttributes(path); });
    }
    BOOL flushFileBuffers(HANDLE handle) override {
        return run(Call::Flush, FALSE, [&] { return WindowsCalls::flushFileBuffers(handle); });
    }
    BOOL closeHandle(HANDLE handle) override {
        if (fails(Call::Close)) {
            WindowsCalls::closeHandle(handle);
            ::SetLastError(failed());
            return FALSE;
        }
        return run(Call::Close, FALSE, [&] { return WindowsCalls::closeHandle(handle); });
    }
    BOOL moveFile(const wchar_t* from, const wchar_t* to, DWORD flags) override {
        return run(Call::Move, FALSE, [&] { return WindowsCalls::moveFile(from, to, flags); });
    }

private:
    struct Failure {
        Call call;
        DWORD systemError;
        int times = -1;  // how many more calls fail; -1: every one
    };

    bool fails(Call call) const { return failing_ && failing_->call == call; }

    // The error of a call that fails, counted.
    DWORD failed() {
        const DWORD error = failing_->systemError;
        if (failing_->times > 0 && --failing_->times == 0) failing_.reset();
        return error;
    }

    // A Ctrl-C follows the call whether it failed or not.
    template <typename Result, typename Real>
    Result run(Call call, Result failure, Real real) {
        Result result = failure;
        if (fails(call)) {
            ::SetLastError(failed());
        } else {
            result = real();
        }
        if (stopping_ == call) {
            stopping_.reset();
            const DWORD error = ::GetLastError();
            stops::note(console_codes::kCtrlC);
            ::SetLastError(error);
        }
        return result;
    }

    std::optional<Failure> failing_;
    std::optional<Call> stopping_;
};

}  // namespace vantaris::testing
