#pragma once
// A Halv station window opened from the main window's menu on the sample
// data, a sewage station with the data a user types first; a pump can be
// searched for and chosen as the user does on the pump-choice tab.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class QLineEdit;
class TInitForm;
class TPPS_HalvForm;
class TPPS_HalvZad;
class TTarsilGlowneOkno;

class HalvWindowTest : public ::testing::Test {
protected:
    HalvWindowTest();
    ~HalvWindowTest() override;
    void SetUp() override;
    void TearDown() override;

    // The main window started on a copy of the sample data's JVW.INI;
    // skips the test when the build has not written the sample data.
    void StartMainWindow();
    // "Przepompownia HALVORN" from the menu: the window on its kind page.
    void OpenFromMenu();
    // The station from the menu, its kind chosen and the first data typed.
    void OpenWindow();
    // Closed as the user closes it, unmodified.
    void CloseWindow();
    // The main window at 1600 x 1000 and the station window at the size
    // it opens at there, laid out.
    void ShowAtItsOpeningSize();
    // Types a value into an edit and leaves it.
    static void Type(QLineEdit* edit, double value);
    // "Szukaj", then the first pump found.
    void ChooseFirstPump();

    std::unique_ptr<QTemporaryDir> program_;
    std::unique_ptr<TTarsilGlowneOkno> window_;
    std::unique_ptr<TInitForm> init_;
    TPPS_HalvForm* form_ = nullptr;
    TPPS_HalvZad* task_ = nullptr;
};
