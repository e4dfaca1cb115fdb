#pragma once
// Starting another program and waiting for it, with POSIX alone.
#include <sys/types.h>

#include <string>
#include <vector>

namespace poker::heard {

// Starts argv[0] (looked up on PATH) with the given arguments and this
// process's environment. stdoutFd / stderrFd: where its output goes, -1 to
// share this process's. The process id, or -1 with a reason in `error`.
pid_t spawnProgram(const std::vector<std::string>& argv, int stdoutFd, int stderrFd, std::string& error);

// Waits for the process to end: its exit status, or 128 + the signal that
// ended it, or -1 when it cannot be waited for.
int waitProgram(pid_t pid);

// Runs the program to its end with its output discarded: true when it
// exited with status 0, otherwise false with a reason in `error`.
bool runProgram(const std::vector<std::string>& argv, std::string& error);

}  // namespace poker::heard
