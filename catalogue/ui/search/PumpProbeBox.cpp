/*
 * Takes a pump name from a drop or from the keyboard and passes it to OnProbe. Both ways meet in
 * Drop, which also puts the prompt to search back in place of the previous result. The reason
 * arrives later, through ShowReason.
 */
#include "search/PumpProbeBox.h"

#include "buffer/PumpListWidget.h"
#include "PompaDragObject.h"
#include "pump/Pompa.h"

#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const char* const kNacisnijSzukaj = "Naciśnij  <Szukaj> na zakładce <Dobór pompy>";

} // namespace

TPumpProbeBox::TPumpProbeBox(QWidget* parent) : QGroupBox(QStringLiteral("Sprawdanie przyczyny odrzucenia pompy"), parent)
{
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Przeciągnij  na żółte pole nazwę pompy z bazy"), this));
    LabSprawdzPompa = new QLineEdit(this);
    LabSprawdzPompa->setObjectName(QStringLiteral("LabSprawdzPompa"));
    LabSprawdzPompa->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
    LabSprawdzPompa->setMinimumHeight(20);
    LabSprawdzPompa->setAcceptDrops(true);
    LabSprawdzPompa->installEventFilter(this);
    // The signal also comes when the field is left untouched, hence the isModified test. Drop's
    // setText clears that flag, so Enter followed by leaving the field reports the name once.
    connect(LabSprawdzPompa, &QLineEdit::editingFinished, this, [this] {
        if (LabSprawdzPompa->isModified())
            Drop(LabSprawdzPompa->text().trimmed());
    });
    LabWynikTestu = new QLabel(QString::fromUtf8(kNacisnijSzukaj), this);
    LabWynikTestu->setObjectName(QStringLiteral("LabWynikTestu"));
    LabWynikTestu->setStyleSheet(QStringLiteral("background: aqua; color: black;"));
    LabWynikTestu->setMinimumHeight(20);
    LabWynikTestu->setWordWrap(true);
    v->addWidget(LabSprawdzPompa);
    v->addWidget(LabWynikTestu);
}

void TPumpProbeBox::Drop(const QString& pumpName)
{
    // OnProbe may be unset; the field and the prompt are updated all the same.
    if (OnProbe)
        OnProbe(pumpName);
    LabSprawdzPompa->setText(pumpName);
    LabWynikTestu->setText(QString::fromUtf8(kNacisnijSzukaj));
}

void TPumpProbeBox::ShowReason(const QString& reason)
{
    LabWynikTestu->setText(reason);
}

bool TPumpProbeBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != LabSprawdzPompa)
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (PumpDragOf(drag->mimeData()))
            drag->acceptProposedAction();
        // Returned for foreign drags too, so that the line edit does not accept dragged text by
        // its own rules.
        return true;
    }
    if (event->type() != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (TPompaDragObject* drag = PumpDragOf(drop->mimeData())) {
        Drop(drag->Pompa()->GetNazwa());
        drop->acceptProposedAction();
    }
    // A drop that carries no pump is swallowed here; passed on, its text would be inserted into
    // the field.
    return true;
}
