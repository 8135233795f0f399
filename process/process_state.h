#pragma once
// The game-process part of the launcher's state record.

struct ProcessState {
  // When 1 or more, the process scan shows this many invented rows instead of reading the system.
  int fakeProcessCount = 0;
};

extern ProcessState& processState;
