#pragma once
// A window of two panels that take docked windows, one above the other:
// UpPanel fills it, DownPanel (71 pixels) sits at the bottom.
#include "VuxFormU.h"

#include <functional>

class QSplitter;

class TVDivDockHost : public TVuxForm {
    Q_OBJECT
public:
    explicit TVDivDockHost(QWidget* parent = nullptr);

    // Puts form on panel, filling it without a border.
    static void DockInto(QWidget* panel, QWidget* form);
    // The window docked on panel, or nullptr.
    static QWidget* DockedIn(const QWidget* panel);

    // Run as the window closes, before it is freed.
    std::function<void()> OnClose;

    QWidget* UpPanel;
    QWidget* DownPanel;
    QSplitter* Splitter;

protected:
    void FormClose(QObject* sender, TCloseAction& action) override;
};
