/*
 * Wraps posix_spawnp and waitpid: spawnProgram starts a program with its stdout or stderr
 * optionally redirected, waitProgram reaps it and folds how it ended into one number, and
 * runProgram joins them with output sent to /dev/null.
 */
#include "Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace poker::heard {

pid_t spawnProgram(const std::vector<std::string>& argv, int stdoutFd, int stderrFd, std::string& error) {
  if (argv.empty()) {
    error = "no program";
    return -1;
  }
  std::vector<char*> args;
  // posix_spawnp takes non-const pointers; the strings stay alive in argv throughout the call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  if (stderrFd >= 0) posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
  pid_t pid = -1;
  // posix_spawnp returns the error number instead of setting errno, hence strerror(rc).
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    error = argv[0] + ": " + std::strerror(rc);
    return -1;
  }
  return pid;
}

int waitProgram(pid_t pid) {
  int status = 0;
  // Retries only when a signal interrupted the wait.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // SIGTERM (15) gives 143.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

bool runProgram(const std::vector<std::string>& argv, std::string& error) {
  // If /dev/null cannot be opened, devNull is -1 and the program shares this process's stdout.
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const pid_t pid = spawnProgram(argv, devNull, -1, error);
  if (devNull >= 0) close(devNull);
  if (pid < 0) return false;
  const int status = waitProgram(pid);
  if (status == 0) return true;
  error = argv[0] + " ended with status " + std::to_string(status);
  return false;
}

}  // namespace poker::heard
