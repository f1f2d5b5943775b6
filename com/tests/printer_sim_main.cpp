// Runs the simulated printer by hand: com_printer_sim [port] [free-bytes]
// Serves 127.0.0.1 until interrupted, e.g. for trying the application's
// network connection without a printer.
#include "PrinterSimulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  const int port = argc > 1 ? std::atoi(argv[1]) : 8899;
  if (port < 0 || port > 65535) {
    std::fprintf(stderr, "usage: %s [port] [free-bytes]\n", argv[0]);
    return 2;
  }
  comtest::PrinterSimulator sim;
  if (argc > 2) {
    comtest::PrinterSimulator::Script script;
    script.free_space = std::atoll(argv[2]);
    sim.set_script(script);
  }
  if (!sim.start(static_cast<uint16_t>(port))) {
    std::perror("cannot listen");
    return 1;
  }
  std::printf("simulated printer on 127.0.0.1:%u\n", sim.port());
  std::fflush(stdout);
  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);
  while (!g_stop) pause();
  for (const auto& f : sim.files()) std::printf("stored %s (%zu bytes)\n", f.first.c_str(), f.second.size());
  return 0;
}
