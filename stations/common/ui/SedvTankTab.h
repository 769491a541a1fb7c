#pragma once
// "Zbiornik" of the Sedv and Pelv windows: the tank's values with their
// warnings, the pipe connections by level and diameter, the stack of parts
// edited with "Dodaj", "Usuń", "Góra" and "Dół" (Sedv; the Pelv shell
// follows its type), and the tank drawing. The window gives the task and
// its refresh (TSedvTabHost) and the stack of the task's own tank.
#include "PPS_SedvFamilyZad.h"
#include "SedvTabHost.h"
#include "SectionFit.h"

#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TDXFDrawing;

class TSedvTankTab {
public:
    explicit TSedvTankTab(TSedvTabHost& host) : host_(host) {}

    // The stack lists, the tank's sums and the levels that follow them.
    void RefreshZbiornikTab();
    // The values, warnings and connections from the task.
    void FillZbiornikTab();

    QLabel *TypZbiornika, *LabLiPomp, *LabVRet, *LabZbHdopl, *LabZbHalarm, *LabZbHret, *LabZbHmin, *LabZbHZb,
        *LabMasaZb, *LKomunikatHZB, *LKolizja1, *LKolizja2, *LKolizjaT;
    QWidget* PaintBoxZbiornik;
    // The tank's pipe connections: the level [mm] above the inside of the
    // bottom and the diameter of each pipe, a column per pipe.
    QGridLayout* PanelPrzejscia;
    QLineEdit *EditZbHtlocz, *EditZbHdop1, *EditZbHdop2;
    QComboBox *ComboZbDrt, *ComboZbDrd1, *ComboZbDrd2;
    QListWidget *ElemListBox, *DostElemListBox;
    QPushButton *BtnDodaj, *BtnUsun, *BtnGora, *BtnDol;

protected:
    ~TSedvTankTab() = default;

    QWidget* BuildZbiornikPage();

    // Whether the user edits the tank's stack (Sedv) or it follows the type
    // (Pelv, whose shell is rebuilt before every tank refresh).
    virtual bool EditableStack() const { return true; }
    // The task's tank: the sections of its stack from the bottom, the rings
    // of its type, a ring put in at a stack place (false: the catalogue
    // gives no part), a part taken out or moved one place up or down, its
    // mass, drawing and the collisions of its openings.
    virtual QStringList StackSections() const = 0;
    virtual QStringList RingSections() const = 0;
    virtual bool StackInsert(const QString& section, int index) = 0;
    virtual void StackDelete(int index) = 0;
    virtual void StackMove(int index, bool up) = 0;
    virtual double TankMass() const = 0;
    virtual TDXFDrawing* TankDrawing() const = 0;
    // The drawing made readable in the box (SectionFit).
    virtual TDXFDrawing* ReadableTankDrawing(const TReadableBox& box) = 0;
    virtual TSedvFamilyKolizje TankCollisions() const = 0;

    // A column of the connection panel: its level edit and diameter combo,
    // the pipe size it edits, its height [m] and whether the pipe is there
    // (of a station's own task type T).
    template <class T>
    std::pair<QLineEdit*, QComboBox*> AddConnection(const char* caption, const char* levelName,
                                                    const char* comboName, const QStringList& items,
                                                    qint32 T::*type,
                                                    std::type_identity_t<std::function<double(const T&)>> height,
                                                    std::type_identity_t<std::function<bool(const T&)>> present = {})
    {
        static_assert(std::is_base_of_v<TPPS_SedvFamilyZad, T>);
        TConnection c;
        c.type = [type](TPPS_SedvFamilyZad& t) -> qint32& { return static_cast<T&>(t).*type; };
        c.height = [height](const TPPS_SedvFamilyZad& t) { return height(static_cast<const T&>(t)); };
        if (present)
            c.present = [present](const TPPS_SedvFamilyZad& t) { return present(static_cast<const T&>(t)); };
        return AddConnectionColumn(caption, levelName, comboName, items, std::move(c));
    }

private:
    struct TConnection {
        QLineEdit* level = nullptr;
        QComboBox* combo = nullptr;
        std::function<qint32&(TPPS_SedvFamilyZad&)> type;
        std::function<double(const TPPS_SedvFamilyZad&)> height;
        std::function<bool(const TPPS_SedvFamilyZad&)> present;
    };

    std::pair<QLineEdit*, QComboBox*> AddConnectionColumn(const char* caption, const char* levelName,
                                                          const char* comboName, const QStringList& items,
                                                          TConnection connection);
    QWidget* BuildPrzejscia();
    void FillPrzejscia();
    QWidget* BuildElementEditor();
    // The stacked part of the selected row (the top part is row 0); -1 for none.
    int SelectedElemIndex() const;
    void MoveElem(int rows);
    void UpdateElemButtons();

    TSedvTabHost& host_;
    std::vector<TConnection> connections_;
};
