#pragma once
// "Schemat": the mounting tab with the installation's data above, the
// clickable schematic at the lower left and the element's description at
// the right.
#include <QObject>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;
class TPPZ_HalvForm;

// The schematic of the task, drawn by the task itself; a click picks an
// element, a double click opens the picked pipe's pipeline.
class THalvSchemaView : public QWidget {
    Q_OBJECT
public:
    explicit THalvSchemaView(TPPZ_HalvForm* form, QWidget* parent);

    QSize sizeHint() const override { return {440, 340}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TPPZ_HalvForm* form_;
};

class THalvUniSchemaPage : public QObject {
    Q_OBJECT
public:
    THalvUniSchemaPage(TPPZ_HalvForm* form, QWidget* page, QWidget* opis);

    void Refresh();

    QTabWidget* MontazTabs;
    QLabel* Overlay[3];
    // The picture labels of each mounting tab: the suction tank, the
    // selected unit's W1 (none with the submersible pump) and W2, W3, W4,
    // W5 and the delivery tank, each by its element.
    enum TPictureLabel { plZs, plW1, plW2, plW3, plW4, plW5, plZt, plCount };
    QLabel* PictureLabels[3][plCount];
    THalvSchemaView* Schema;
    QLineEdit* EditQwp;
    QLineEdit* EditQw;
    QLineEdit* EditRzS;
    QLineEdit* EditRzT;
    QLineEdit* EditRzDna;
    QLineEdit* EditHg;
    QLineEdit* EditZd;
    QLineEdit* EditTemp;
    QLineEdit* EditPbar;
    QLineEdit* EditRzPompy;
    QLineEdit* EditZsPompy;
    QLineEdit* EditHzs;
    QLabel* LabQPompy;
    QLabel* LabQPompowni;

private:
    QWidget* CreateFields(QWidget* parent);
    QWidget* CreateMontazTab(const char* title, const char* picture, int index);
    void CreatePictureLabels(QLabel* image, int index);

    TPPZ_HalvForm* form_;
};
