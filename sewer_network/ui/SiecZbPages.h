#pragma once
// The property pages of the network editor: the plan (no selection), a
// node, a pumping station and a pipe. Each is filled from its element at
// every refresh and writes typed values straight into the task; OnChanged
// then refreshes the editor.
#include <QTreeWidget>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TPompa;
class TSiecZbElemAbstr;
class TSiecZbField;
class TSiecZbPompow;
class TSiecZbRura;
class TSiecZbWezel;
class TSiecZbZad;

class TSiecZbPlanPage : public QWidget {
    Q_OBJECT
public:
    explicit TSiecZbPlanPage(QWidget* parent = nullptr);
    void Fill(TSiecZbZad* task);

    TSiecZbField *EditLewa, *EditPrawa, *EditGora, *EditDol, *EditCisnKol, *EditRzOdn;
    QComboBox* CisnUnit; // "[m]" or "[MPa]"
    QCheckBox* RysujMape;
    QPushButton* OpcjeBtn;
    std::function<void()> OnChanged;
    std::function<void()> OnPlanChanged; // edges: repaint and scroll bars

private:
    // Accepts new edges only while left < right and bottom < top.
    bool SetEdges(double left, double right, double top, double bottom);
    TSiecZbZad* task_ = nullptr;
};

// Name, elevation and position fields shared by the node and station pages.
class TSiecZbNodeFields : public QWidget {
    Q_OBJECT
public:
    TSiecZbNodeFields(const QString& levelCaption, QWidget* parent = nullptr);
    // Typed values go to the element (its name) and to the node (ground
    // level, position, lock); the level field is bound by the page.
    void Bind(const std::function<TSiecZbElemAbstr*()>& named, const std::function<TSiecZbWezel*()>& node,
              const std::function<void()>& changed);
    void Fill(const TSiecZbWezel& node, const QString& name, double level);

    QLineEdit* EditNazwa;
    TSiecZbField *EditRzedna, *EditRzTerenu, *EditX, *EditY;
    QToolButton* BlokadaBtn;
};

class TSiecZbNodePage : public QWidget {
    Q_OBJECT
public:
    explicit TSiecZbNodePage(QWidget* parent = nullptr);
    void Fill(TSiecZbWezel* node);

    TSiecZbNodeFields* Fields;
    QGroupBox* Wyniki;
    TSiecZbField *EditCisnM, *EditCisnMPa, *EditHCisn, *EditPrzeplyw;
    std::function<void()> OnChanged;

private:
    TSiecZbWezel* node_ = nullptr;
};

// The station's pumps with their duty points; pumps dragged from any pump
// list are dropped here; a check box switches a pump on or off.
class TSiecZbPumpListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TSiecZbPumpListView(QWidget* parent = nullptr);
    void Fill(TSiecZbPompow* station);

    std::function<void(TPompa*)> OnDropPump;
    std::function<void()> OnSwitchesChanged;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool filling_ = false;
};

class TSiecZbStationPage : public QWidget {
    Q_OBJECT
public:
    explicit TSiecZbStationPage(QWidget* parent = nullptr);
    void Fill(TSiecZbPompow* station);

    TSiecZbNodeFields* Fields;
    TSiecZbPumpListView* Pompy;
    QGroupBox* Wyniki;
    TSiecZbField *EditQ, *EditCisnM, *EditCisnMPa, *EditHCisn;
    std::function<void()> OnChanged;
    std::function<void(TPompa*)> OnOpenPump;

private:
    TSiecZbPompow* station_ = nullptr;
};

class TSiecZbPipePage : public QWidget {
    Q_OBJECT
public:
    explicit TSiecZbPipePage(QWidget* parent = nullptr);
    void Fill(TSiecZbRura* pipe);

    QLineEdit* EditNazwa;
    TSiecZbField *EditDlOdcinka, *EditDlRur, *EditRzPocz, *EditRzKonc, *EditRoznica;
    QPushButton* OporyBtn;
    QGroupBox* Wyniki;
    TSiecZbField *EditPrzeplyw, *EditStrata;
    std::function<void()> OnChanged;
    std::function<void()> OnOpory;

private:
    TSiecZbRura* pipe_ = nullptr;
};
