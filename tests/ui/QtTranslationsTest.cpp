// Qt's own windows (the file windows, the message boxes) speak the
// player's language: the game installs Qt's translations for the system's
// locale as it starts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTranslator>

#include "app/PokerApp.h"

namespace poker::testing {
namespace {

struct LanguageCase {
  const char* name;
  QLocale locale;
  const char* cancel;   // a message box's Cancel button
  const char* lookIn;   // the file window's folder line
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class QtTranslations : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(QtTranslations, QtsOwnWindowsSpeakTheLocalesLanguage) {
  const std::unique_ptr<QTranslator> installed =
      installQtTranslations(*QCoreApplication::instance(), GetParam().locale);

  QMessageBox box(QMessageBox::Warning, QStringLiteral("Carregar"), QStringLiteral("texto"),
                  QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text().toStdString(), GetParam().cancel);

  QFileDialog files;
  files.setOption(QFileDialog::DontUseNativeDialog);
  auto* lookIn = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(lookIn, nullptr);
  EXPECT_EQ(lookIn->text().toStdString(), GetParam().lookIn);

  if (installed) QCoreApplication::removeTranslator(installed.get());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, QtTranslations,
    ::testing::Values(
        LanguageCase{"BrazilianPortuguese", QLocale(QLocale::Portuguese, QLocale::Brazil), "Cancelar",
                     "Procurar em:"},
        LanguageCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), "Cancel", "Look in:"},
        LanguageCase{"C", QLocale::c(), "Cancel", "Look in:"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace poker::testing
