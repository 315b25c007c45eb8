#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/files.h"

int main(int argc, char** argv) {
  // No test may find the developer's own saves, whatever it starts.
  const platform::TemporaryFolder home;
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
    setenv(name, (home / name).c_str(), 1);
  }
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
