#pragma once
// A numeric field of the network windows: shows a value with its decimals
// and unit, takes a typed value when it is left (only when the text was
// edited), and refuses text that is no number by restoring the value.
// Read-only fields have an aqua background and black text.
#include <QLineEdit>
#include <functional>

class QGridLayout;
class QLabel;

// The reach of a network's coordinates [m]: a map in a national grid lies
// millions of metres from its origin.
constexpr double kSiecZbCoordinate = 1e7;

class TSiecZbField : public QLineEdit {
    Q_OBJECT
public:
    explicit TSiecZbField(int decimals, QWidget* parent = nullptr);

    void SetValue(double value);
    double Value() const { return value_; }
    void SetDecimals(int decimals) { decimals_ = decimals; }
    void SetReadOnlyLook(bool readOnly);

    // A typed value; a false answer refuses it.
    std::function<bool(double)> OnAccept;

private:
    void Commit();

    double value_ = 0;
    int decimals_;
};

// One row of a grid: caption, field, unit label (may be empty). The field
// takes coordinates either side of 0 under the caption with its unit.
TSiecZbField* AddFieldRow(QGridLayout* grid, int row, const QString& caption, const QString& unit, int decimals,
                          QWidget* parent);
