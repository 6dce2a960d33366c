/*
 * Runs the body in a forked child and carries the string it returns back through a pipe; the
 * parent reads to end of file before it waits, since a child with more output than the pipe holds
 * would otherwise block for good.
 */
#include "forked.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace reliability {

ChildResult runForked(const std::function<std::string()> &body) {
  ChildResult result;
  int fds[2];
  if (pipe(fds) != 0) {
    result.status = "no pipe";
    return result;
  }
  // Text still buffered here would be copied by fork and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    result.status = "no fork";
    return result;
  }
  if (pid == 0) {
    close(fds[0]);
    const std::string output = body();
    size_t written = 0;
    while (written < output.size()) {
      const ssize_t n = write(fds[1], output.data() + written, output.size() - written);
      if (n <= 0)
        _exit(3);
      written += static_cast<size_t>(n);
    }
    close(fds[1]);
    std::fflush(nullptr);
    _exit(0);
  }
  // While the parent holds a write end open, read cannot report end of file.
  close(fds[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof(buffer))) > 0)
    result.output.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
    result.exitedCleanly = true;
  else if (WIFEXITED(status))
    result.status = "exit " + std::to_string(WEXITSTATUS(status));
  else if (WIFSIGNALED(status))
    result.status = "signal " + std::to_string(WTERMSIG(status));
  return result;
}

} // namespace reliability
