#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace tarsel {

/// Discards stderr while it lives. System libraries print a complaint for each device that they try in
/// vain, and the game says what matters in one line of its own.
class QuietStderr {
public:
    QuietStderr() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace tarsel
