// Starts the processes that bench_process times. A process's peak memory
// (max RSS) counts that of the process it was forked from, so they are
// started from this small program rather than from the benchmark itself.
// Reads one request a line on stdin: the processor to confine the child to
// (-1: any), the file for its stderr, the program and its arguments, all
// separated by tabs. Answers each on stdout with one line: the exit status
// (-1 when it did not exit), wall milliseconds, CPU milliseconds (user and
// system) and max RSS in KiB.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double milliseconds(const timespec& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6; }
double milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

}  // namespace

int main() {
  static char line[65536];
  while (std::fgets(line, sizeof line, stdin)) {
    line[std::strcspn(line, "\n")] = '\0';
    char* fields[256];
    int count = 0;
    for (char* field = std::strtok(line, "\t"); field && count < 255; field = std::strtok(nullptr, "\t"))
      fields[count++] = field;
    fields[count] = nullptr;
    if (count < 3) return 2;
    const int cpu = std::atoi(fields[0]);
    timespec start {}, stop {};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
      if (cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
      }
      const int null = open("/dev/null", O_RDWR);
      const int err = open(fields[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(null, 0);
      dup2(null, 1);
      dup2(err, 2);
      execv(fields[2], fields + 2);
      _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (pid > 0) wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &stop);
    std::printf("%d %.4f %.4f %ld\n", pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                milliseconds(stop) - milliseconds(start), milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
                usage.ru_maxrss);
    std::fflush(stdout);
  }
  return 0;
}
