// Entry point of the window tests: one application for the whole run.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr const char* kVariabileCartella = "BORLANDA_TEST_TMPDIR";

// Every temporary folder of the run goes into one folder of its own, which the
// run removes when it ends, by return or by exit(). A death test's child runs
// this program again and ends through exit() or a signal, never removing what
// it made: it finds the folder of its parent and leaves the removal to it.
class CartellaDellaCorsa {
 public:
  CartellaDellaCorsa() {
    if (std::getenv(kVariabileCartella)) return;
    std::string modello = (std::filesystem::temp_directory_path() / "gui_tests-XXXXXX").string();
    if (!mkdtemp(modello.data())) return;
    percorso_ = modello;
    setenv(kVariabileCartella, percorso_.c_str(), 1);
    // Read by QDir::tempPath() and std::filesystem::temp_directory_path() alike.
    setenv("TMPDIR", percorso_.c_str(), 1);
  }
  ~CartellaDellaCorsa() {
    if (percorso_.empty()) return;
    std::error_code e;
    std::filesystem::remove_all(percorso_, e);
  }
  CartellaDellaCorsa(const CartellaDellaCorsa&) = delete;
  CartellaDellaCorsa& operator=(const CartellaDellaCorsa&) = delete;

 private:
  std::filesystem::path percorso_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Quit ends the process, so those tests run in a child of their own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // Static: removed after the application is gone, and on exit() too.
  static CartellaDellaCorsa cartella;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
