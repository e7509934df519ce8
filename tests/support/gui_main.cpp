// Entry point of the window tests: one application for the whole run.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Quit ends the process, so those tests run in a child of their own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
