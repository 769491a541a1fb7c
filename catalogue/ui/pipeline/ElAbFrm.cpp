/*
 * Base dialog of the element windows: it keeps the element and the flow, offers OK and Anuluj, and
 * checks a new element on closing. Derived forms extend the two setters and place or hide the
 * buttons.
 */
#include "pipeline/ElAbFrm.h"

#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

TElemAbstPrzeplFrm::TElemAbstPrzeplFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Element"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    AnulujBtn = new QPushButton(QStringLiteral("Anuluj"), this);
    AnulujBtn->setObjectName(QStringLiteral("AnulujBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(AnulujBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Deletes the element only if the window was made its owner, as LoadCurrentElem does; otherwise it
// belongs to the caller.
TElemAbstPrzeplFrm::~TElemAbstPrzeplFrm()
{
    if (ownsElement_)
        delete element_.data();
}

void TElemAbstPrzeplFrm::SetElement(TElemAbstract* Element)
{
    element_ = Element;
}

void TElemAbstPrzeplFrm::SetCieczPlyw(TCieczPlyw* Flow)
{
    flow_ = Flow;
}

// Adding the buttons to this layout moves them from the dialog into the row.
QWidget* TElemAbstPrzeplFrm::ButtonRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(OKBtn);
    layout->addWidget(AnulujBtn);
    return row;
}

void TElemAbstPrzeplFrm::done(int result)
{
    // A new element goes into the pipeline only with its diameter: OK
    // without one says so, and the window stays with what was typed.
    if (result == Accepted && newElement_ && element_ && element_->d() <= 0) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Element bez średnicy nie może być dodany do rurociągu.\n"
                                            "Podaj średnicę większą od zera."));
        return;
    }
    // Deletion is deferred because done can run inside a button's clicked signal. It follows OK
    // and Cancel alike, so a caller must not keep the window's pointer.
    QDialog::done(result);
    if (newElement_)
        deleteLater();
}
