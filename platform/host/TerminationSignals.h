#pragma once
// SIGINT and SIGTERM as a request to quit. The handler only records the signal; the host
// loop reads it each frame and stops, so the normal quit path runs (saves already taken
// are written) whatever the mode. The SDL backend keeps SDL from installing its own
// handlers, which only post an event that a headless run never pumps.
// Errors: none.
namespace mg {

class TerminationSignals {
 public:
  /// Installs the handlers for the process, also where the parent left a signal ignored (a
  /// script that started the game in the background must still be able to stop it). Each
  /// handler fires once: a second signal has the default effect, so a quit that hangs can
  /// still be interrupted.
  static void Install();
  /// The signal number that asked to quit, or 0.
  static int Received();
  /// Forgets a received signal.
  static void Clear();
  /// "SIGINT", "SIGTERM", or "a signal" for any other.
  static const char* Name(int signal);
};

}  // namespace mg
