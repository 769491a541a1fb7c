// The pipeline window's menu: ".kop" files, the report printed or
// previewed.
#include "pipeline/r_opor.h"

#include "FileDialogCompleter.h"
#include "hydraulics/ElemUnit.h"
#include "pipeline/KopRaport.h"
#include "QRPrinter.h"
#include "QuickRep.h"
#include "RCPreviewU.h"
#include "VuxFormU.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>

namespace {
const QString kKopFilter = QStringLiteral("Pliki kop (*.kop);;Wszystkie pliki (*.*)");
}

// Builds the file menu and the open dialog, which is created once and used again for each opening.
void TRura::BuildMenu()
{
    MainMenu = new QMenuBar(this);
    PlikMenu = MainMenu->addMenu(QStringLiteral("&Plik"));
    PlikMenu->addAction(QStringLiteral("&Otwórz..."), QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] { OtworzClick(); });
    // A save or a print takes the text being typed first, as a Tab would.
    const auto typedFirst = [this](void (TRura::*click)()) {
        // The returned handler outlives this call, so it holds the method pointer by value and not
        // a reference to the local parameter.
        return [this, click] {
            CommitTypedText(this);
            (this->*click)();
        };
    };
    PlikMenu->addAction(QStringLiteral("&Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                        typedFirst(&TRura::ZapiszClick));
    PlikMenu->addAction(QStringLiteral("Zapisz &jako..."), this, typedFirst(&TRura::ZapiszJakoClick));
    PlikMenu->addAction(QStringLiteral("Wydruk raportu"), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                        typedFirst(&TRura::WydrukClick));
    PlikMenu->addAction(QStringLiteral("Podgląd raportu"), this, typedFirst(&TRura::PodgladClick));
    PlikMenu->addAction(QStringLiteral("Koniec"), QKeySequence(Qt::ALT | Qt::Key_F4), this, &QWidget::close);
    OpenDialog = new QFileDialog(this, QStringLiteral("Otwórz"), QString(), kKopFilter);
    OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
    OpenDialog->setDefaultSuffix(QStringLiteral("kop"));
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
    CloseCompleterWithDialog(OpenDialog);
}

// Replaces the shown pipeline's elements with those of a file. The file is first read into a
// separate task, so a file that can't be read or holds another kind of task leaves the current
// pipeline as it was. Returns true only when the elements were taken.
bool TRura::OpenKop(const QString& fileName)
{
    TKopZad* kop = Kop();
    if (!kop)
        return false;
    std::unique_ptr<TZadanie> read;
    try {
        read.reset(TZadanie::LoadFromFile(fileName));
    } catch (const Exception& e) {
        QMessageBox::critical(this, QStringLiteral("Błąd"),
                              QStringLiteral("Nie można odczytać pliku %1:\n%2").arg(fileName, e.Message()));
        return false;
    }
    // LoadFromFile returns a general task, so its actual type is known only now. The smart pointer
    // frees it on every path out.
    auto* source = qobject_cast<TKopZad*>(read.get());
    if (!source) {
        QMessageBox::critical(this, QStringLiteral("Błąd"),
                              QStringLiteral("Plik %1 nie zawiera rurociągu").arg(fileName));
        return false;
    }
    kop->TakeElements(*source); // named after the file, unchanged
    RefreshView();
    return true;
}

// Writes the pipeline under the given name. A failure ends here with a message box and is not
// passed on to the caller.
void TRura::SaveKop(const QString& fileName)
{
    TKopZad* kop = Kop();
    if (!kop)
        return;
    try {
        kop->SaveToFile(fileName);
    } catch (const Exception& e) {
        QMessageBox::critical(this, QStringLiteral("Błąd"), e.Message());
    }
}

void TRura::OtworzClick()
{
    // The file replaces the pipeline shown: its changes are asked about
    // first, as a close does.
    if (!CloseQuery())
        return;
    if (OpenDialog->exec() == QDialog::Accepted && !OpenDialog->selectedFiles().isEmpty())
        OpenKop(OpenDialog->selectedFiles().constFirst());
}

// Saves under the pipeline's own file name, or asks for one through ZapiszJakoClick when it has
// none yet.
void TRura::ZapiszClick()
{
    const QString file = Kop() ? Kop()->FileName() : QString();
    if (file.isEmpty())
        ZapiszJakoClick();
    else
        SaveKop(file);
}

// Saving changes takes the same path as the menu command, so a pipeline without a file name brings
// up the file dialog.
void TRura::SaveChanges()
{
    ZapiszClick();
}

void TRura::ZapiszJakoClick()
{
    QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz plik jako"),
                                                Kop() ? Kop()->FileName() : QString(), kKopFilter);
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    // Only a name without a suffix is extended: "pump" becomes "pump.kop", while "pump.txt" stays
    // as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".kop");
    SaveKop(file);
}

// Guards printing and preview against an empty pipeline, and tells the user itself, so callers
// simply return on false.
bool TRura::CheckElements()
{
    if (Kop() && Kop()->ElList()->GetCount() > 0)
        return true;
    QMessageBox::information(this, QStringLiteral("Informacja"), QStringLiteral("Nie ma żadnego elementu"));
    return false;
}

// The title is set before Prepare, which fills the title band and starts the elements again. Both
// printing and preview need this first, or a second run would not begin at the first element.
void TRura::PrepareReport()
{
    Raport->QRep->SetReportTitle(title_);
    Raport->QRep->Prepare();
}

void TRura::WydrukClick()
{
    if (!CheckElements())
        return;
    PrepareReport();
    Raport->QRep->Print();
}

void TRura::PodgladClick()
{
    if (!CheckElements())
        return;
    PrepareReport();
    // the program's own preview window, not the report's embedded one
    Raport->QRep->Generate();
    // The preview shows the pages held by the report's printer, so they have to be generated
    // before it opens. The QPointer notices when the form has freed itself, and the delete below
    // then does nothing.
    QPointer<TRCPreviewForm> preview = new TRCPreviewForm(Raport, Raport->QRep->QRPrinter());
    preview->setWindowState(Qt::WindowMaximized);
    preview->exec();
    delete preview.data(); // it frees itself when closed
}
