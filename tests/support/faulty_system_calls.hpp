#pragma once

#include <cerrno>
#include <csignal>
#include <optional>
#include <utility>

#include "posix/system_calls.hpp"

namespace vantaris::testing {

// The real system calls, any kind of which a test can make fail, as a full
// disk or a failing drive would, or follow with a signal, as if one came
// just then. PosixFiles is given it in place of the real calls.
class FaultySystemCalls : public SystemCalls {
public:
    // The kinds of call the file layer makes.
    enum class Call {
        OpenToRead,  // open without O_CREAT
        Read,
        Lstat,
        AccessForWriting,
        Create,  // open with O_CREAT: the temporary file
        Write,
        Fsync,
        Close,
        Rename,
    };

    // From now on every call of this kind fails with `systemError`, until
    // healed. A failing close still closes the descriptor, as close(2) does.
    void failEvery(Call call, int systemError) { failing_ = Failure{call, systemError}; }
    void heal() { failing_.reset(); }
    // The next call of this kind is made, then `signo` is raised.
    void raiseAfter(Call call, int signo) { signalling_ = Signal{call, signo}; }

    int open(const char* path, int flags, mode_t mode) override {
        const Call call = (flags & O_CREAT) != 0 ? Call::Create : Call::OpenToRead;
        return run(call, [&] { return SystemCalls::open(path, flags, mode); });
    }
    ssize_t read(int descriptor, void* buffer, std::size_t size) override {
        return run(Call::Read, [&] { return SystemCalls::read(descriptor, buffer, size); });
    }
    ssize_t write(int descriptor, const void* bytes, std::size_t size) override {
        return run(Call::Write, [&] { return SystemCalls::write(descriptor, bytes, size); });
    }
    int lstat(const char* path, struct stat* status) override {
        return run(Call::Lstat, [&] { return SystemCalls::lstat(path, status); });
    }
    int accessForWriting(const char* path) override {
        return run(Call::AccessForWriting, [&] { return SystemCalls::accessForWriting(path); });
    }
    int fsync(int descriptor) override {
        return run(Call::Fsync, [&] { return SystemCalls::fsync(descriptor); });
    }
    int close(int descriptor) override {
        if (fails(Call::Close)) {
            SystemCalls::close(descriptor);
            errno = failing_->systemError;
            return -1;
        }
        return run(Call::Close, [&] { return SystemCalls::close(descriptor); });
    }
    int rename(const char* from, const char* to) override {
        return run(Call::Rename, [&] { return SystemCalls::rename(from, to); });
    }

private:
    struct Failure {
        Call call;
        int systemError;
    };
    struct Signal {
        Call call;
        int signo;
    };

    bool fails(Call call) const { return failing_ && failing_->call == call; }

    template <typename Real>
    auto run(Call call, Real real) -> decltype(real()) {
        if (fails(call)) {
            errno = failing_->systemError;
            return -1;
        }
        const auto result = real();
        if (signalling_ && signalling_->call == call) {
            const int saved = errno;
            std::raise(std::exchange(signalling_, std::nullopt)->signo);
            errno = saved;
        }
        return result;
    }

    std::optional<Failure> failing_;
    std::optional<Signal> signalling_;
};

}  // namespace vantaris::testing
