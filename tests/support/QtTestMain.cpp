// The tests' main. The core's tests start no Qt application at all; the
// pictures' tests start a Gui one, the skin's and the platform's a widgets
// one, on the offscreen platform unless the environment names another.
#include <gtest/gtest.h>

#if defined(POKER_TEST_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(POKER_TEST_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#if defined(POKER_TEST_WIDGETS) || defined(POKER_TEST_GUI)
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
