/*
 * Runs an opener program for each permitted link and remembers its process id until it ends.
 * open() returns without waiting for the child, so poll() has to be called again and again, or
 * ended children stay behind as zombies. A refused link, a failed start and a failing exit all
 * lead to the same printed message.
 */
#include "host/browser_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "host/links.h"

namespace tarsel {
namespace {

/// Starts a program that shares nothing with the game, so that a browser neither writes on its terminal
/// nor ends with it.
std::optional<pid_t> spawn(std::string program, std::string argument) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A child inherits the caller's blocked signals, so the mask is emptied for it.
    sigset_t noneBlocked;
    sigemptyset(&noneBlocked);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? std::optional{child} : std::nullopt;
}

}  // namespace

void BrowserLauncher::open(std::string_view link) {
    requested_ = true;
    if (const auto child = mayOpen(link) ? spawn(opener_, std::string(link)) : std::nullopt) {
        // An ended child keeps its process id until poll() waits for it, so a new one cannot clash
        // with a key still here.
        running_.emplace(*child, link);
    } else {
        reportFailure(link);
    }
}

bool BrowserLauncher::poll() {
    std::erase_if(running_, [this](const auto& opener) {
        int status = 0;
        if (::waitpid(opener.first, &status, WNOHANG) == 0) return false;
        // The raw status is nonzero after a failing exit code, 3 giving 768, and after death by a
        // signal.
        if (status != 0) reportFailure(opener.second);
        return true;
    });
    return !running_.empty();
}

void BrowserLauncher::reportFailure(std::string_view link) {
    errors_ << "tarsel: cannot open " << link << '\n';
}

}  // namespace tarsel
