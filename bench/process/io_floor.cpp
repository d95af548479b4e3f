// The floor that a job's process is measured against: a process that reads
// its input files whole and writes as many bytes as the job's outputs hold,
// and nothing else. Usage: io_floor OUTPUT BYTES INPUT...
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool readWhole(const char* path, unsigned& sum) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  const std::size_t size = static_cast<std::size_t>(st.st_size);
  char* bytes = static_cast<char*>(std::malloc(size + 1));
  std::size_t got = 0;
  for (ssize_t n; got < size && (n = ::read(fd, bytes + got, size - got)) > 0;) got += static_cast<std::size_t>(n);
  ::close(fd);
  if (got > 0) sum += static_cast<unsigned char>(bytes[got - 1]);
  std::free(bytes);
  return got == size;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: io_floor OUTPUT BYTES INPUT...\n");
    return 2;
  }
  unsigned sum = 0;
  for (int i = 3; i < argc; ++i)
    if (!readWhole(argv[i], sum)) {
      std::fprintf(stderr, "io_floor: cannot read %s\n", argv[i]);
      return 1;
    }
  const int out = ::open(argv[1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) return 1;
  static char buffer[65536];
  std::memset(buffer, 'x', sizeof buffer);
  for (std::size_t left = std::strtoull(argv[2], nullptr, 10); left > 0;) {
    const std::size_t n = left < sizeof buffer ? left : sizeof buffer;
    if (::write(out, buffer, n) != static_cast<ssize_t>(n)) return 1;
    left -= n;
  }
  ::close(out);
  return sum == 0xFFFFFFFFu ? 1 : 0;  // the sum is used, so the reads stay
}
