// Upload throughput of the network link against the simulated printer, next
// to the ceiling of the exchange itself: a bare loop on the same loopback that
// sends 4112-byte blocks and waits for a one-line answer to each.
#include "ComWifi.h"
#include "PrinterSimulator.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace {

// 50 MiB, the same amount both ways: the ceiling loop sends kFileSize/4096 = 12800 blocks.
constexpr size_t kFileSize = 50u * 1024 * 1024;
constexpr int kBlock = 4112;

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Gives an empty string if mkstemp fails, and the benchmark then skips; seed 1 makes every run
// send the same bytes.
std::string make_file() {
  char tmpl[] = "/tmp/combench-XXXXXX";
  int fd = mkstemp(tmpl);
  if (fd < 0) return std::string();
  close(fd);
  std::mt19937 rng(1);
  std::string bytes(kFileSize, '\0');
  // Each byte is the low byte of one generator output.
  for (char& c : bytes) c = static_cast<char>(rng());
  std::ofstream(tmpl, std::ios::binary) << bytes;
  return tmpl;
}

// The bare exchange: one block out, one short line back, on loopback.
double ping_pong_mib_s(size_t blocks) {
  // Port 0 lets the system choose a free port; getsockname reads it back for the client.
  int lfd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(lfd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  listen(lfd, 1);
  socklen_t len = sizeof addr;
  getsockname(lfd, reinterpret_cast<sockaddr*>(&addr), &len);
  // recv may return part of a block, so the server loops until kBlock bytes are in before sending
  // one "N<i> ok" line; it stops if the client closes.
  std::thread server([lfd, blocks] {
    int fd = accept(lfd, nullptr, nullptr);
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::string buf(kBlock, '\0');
    for (size_t i = 0; i < blocks; ++i) {
      size_t got = 0;
      while (got < static_cast<size_t>(kBlock)) {
        ssize_t n = recv(fd, &buf[got], kBlock - got, 0);
        if (n <= 0) {
          close(fd);
          return;
        }
        got += static_cast<size_t>(n);
      }
      std::string ack = "N" + std::to_string(i) + " ok\r\n";
      send(fd, ack.data(), ack.size(), MSG_NOSIGNAL);
    }
    close(fd);
  });
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // TCP_NODELAY sends each block and answer at once; the 8192-byte send buffer holds about two
  // blocks.
  int one = 1, sndbuf = 8192;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof sndbuf);
  connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  std::string block(kBlock, 'x');
  char line[128];
  auto t0 = std::chrono::steady_clock::now();
  for (size_t i = 0; i < blocks; ++i) {
    send(fd, block.data(), block.size(), MSG_NOSIGNAL);
    size_t got = 0;
    // Reads until the last byte received is '\n'; the client sends the next block only after that.
    while (got == 0 || line[got - 1] != '\n') {
      ssize_t n = recv(fd, line + got, sizeof line - got, 0);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
  }
  double s = seconds_since(t0);
  close(fd);
  server.join();
  close(lfd);
  // Counts 4096 bytes per block, so 12800 blocks make 50 MiB, the same size as the upload.
  return blocks * 4096.0 / (1024.0 * 1024.0) / s;
}

// Each iteration uploads the whole file through the link, then runs the bare loop; each keeps its
// best value.
void BM_UploadVsPingPong(benchmark::State& state) {
  const std::string path = make_file();
  comtest::PrinterSimulator sim;
  if (path.empty() || !sim.start()) {
    state.SkipWithError("no temporary file or loopback");
    return;
  }
  com::ComWifi link("127.0.0.1", sim.port(), "", false);
  if (link.connect(1000, true) != com::COM_SUCCESS) {
    state.SkipWithError("cannot connect to the simulator");
    return;
  }
  double upload = 0, ceiling = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    com::com_errno rc = link.com_send_file(path, "0:/user/bench.zlg", nullptr, nullptr, 99, "", 5000);
    // The link's end pause is taken off the time, so only the transfer counts.
    double s = seconds_since(t0) - link.timing().end_pause_ms / 1000.0;
    if (rc != com::COM_SUCCESS) {
      state.SkipWithError("upload failed");
      break;
    }
    // The machine may be shared: each side keeps its best run.
    upload = std::max(upload, kFileSize / (1024.0 * 1024.0) / s);
    ceiling = std::max(ceiling, ping_pong_mib_s(kFileSize / 4096));
  }
  state.counters["upload_MiB_s"] = upload;
  state.counters["pingpong_MiB_s"] = ceiling;
  // The ratio is 0 if no ceiling was measured.
  state.counters["ratio"] = ceiling > 0 ? upload / ceiling : 0;
  std::printf("upload %.1f MiB/s, ping-pong ceiling %.1f MiB/s, ratio %.0f %% (target >= 70 %%)\n",
              upload, ceiling, ceiling > 0 ? 100 * upload / ceiling : 0.0);
  link.disconnect();
  std::remove(path.c_str());
}

}  // namespace

// Five timed rounds, each of both measurements, reported in milliseconds.
BENCHMARK(BM_UploadVsPingPong)->Iterations(5)->Unit(benchmark::kMillisecond);
