#include "platform/host/TerminationSignals.h"

#include <atomic>
#include <csignal>

namespace mg {
namespace {

std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch a lock-free flag");

extern "C" void OnTerminationSignal(int signal) { received.store(signal, std::memory_order_relaxed); }

void InstallFor(int signal) {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void TerminationSignals::Install() {
  InstallFor(SIGINT);
  InstallFor(SIGTERM);
}

int TerminationSignals::Received() { return received.load(std::memory_order_relaxed); }

void TerminationSignals::Clear() { received.store(0, std::memory_order_relaxed); }

const char* TerminationSignals::Name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "a signal";
  }
}

}  // namespace mg
