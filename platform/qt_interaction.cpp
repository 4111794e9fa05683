#include "interaction.h"

#include "application.h"
#include "console_run.h"
#include "dialogs.h"
#include "forms.h"
#include "german_file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {

QString Q(const AnsiString& text) { return QString::fromStdString(text); }

QWidget* DialogParent() { return QApplication::activeWindow(); }

int ResultOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL;
    }
}

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0xF0) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The buttons speak German whether or not Qt's German texts could be loaded,
// with the access keys of a German desktop: J and N answer, alone or with Alt.
QString GermanText(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes: return QStringLiteral("&Ja");
    case QMessageBox::No: return QStringLiteral("&Nein");
    case QMessageBox::Cancel: return QStringLiteral("Abbrechen");
    default: return QStringLiteral("OK");
    }
}

// A box shows its text as written: file names and cell texts may hold "<"
// and "&", which Qt would otherwise take for markup and hide or bold.
void ShowAsPlainText(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

void AddButton(QMessageBox& box, QMessageBox::StandardButton button) {
    box.addButton(button)->setText(GermanText(button));
}

std::vector<QMessageBox::StandardButton> ButtonsOf(int flags) {
    switch (flags & 0xF) {
    case MB_OKCANCEL: return {QMessageBox::Ok, QMessageBox::Cancel};
    case MB_YESNOCANCEL: return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MB_YESNO: return {QMessageBox::Yes, QMessageBox::No};
    default: return {QMessageBox::Ok};
    }
}

// "Beschreibung|*.ext|..." as Qt's name filters "Beschreibung (*.ext)".
QStringList NameFilters(const AnsiString& filter) {
    const QStringList parts = Q(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(u';', u' '));
    return filters;
}

}  // namespace

int QtInteraction::MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
    QMessageBox box(IconOf(flags), Q(caption), Q(text), QMessageBox::NoButton, DialogParent());
    ShowAsPlainText(box);
    const auto buttons = ButtonsOf(flags);
    for (auto button : buttons) AddButton(box, button);
    const std::size_t defaultIndex = static_cast<std::size_t>((flags & 0xF00) >> 8);
    box.setDefaultButton(buttons[std::min(defaultIndex, buttons.size() - 1)]);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) return buttons.size() == 1 ? IDOK : IDCANCEL;
    return ResultOf(box.standardButton(clicked));
}

void QtInteraction::ShowException(const AnsiString& message) {
    QMessageBox box(QMessageBox::Critical, Q(Application->Title), Q(message), QMessageBox::NoButton, DialogParent());
    ShowAsPlainText(box);
    AddButton(box, QMessageBox::Ok);
    box.exec();
}

bool QtInteraction::ExecuteFileDialog(TOpenDialog& dialog) {
    QFileDialog fileDialog(DialogParent(), Q(dialog.ShownTitle()));
    fileDialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters = NameFilters(dialog.Filter);
    if (!filters.isEmpty()) {
        fileDialog.setNameFilters(filters);
        const qsizetype index = std::clamp<qsizetype>(dialog.FilterIndex - 1, 0, filters.size() - 1);
        fileDialog.selectNameFilter(filters[index]);
    }
    // The save dialog adds the default extension to any name typed without
    // one; the open dialog does so below only when no file of the typed name
    // exists, so that a file without extension can still be opened.
    if (dialog.IsSaveDialog() && !dialog.DefaultExt.empty()) fileDialog.setDefaultSuffix(Q(dialog.DefaultExt));
    const QFileInfo preset(Q(dialog.FileName));
    QString folder = Q(dialog.InitialDir);
    if (folder.isEmpty() && !dialog.FileName.empty() && preset.dir().exists()) folder = preset.absolutePath();
    if (folder.isEmpty()) folder = QDir::currentPath();
    fileDialog.setDirectory(folder);
    if (!dialog.FileName.empty()) fileDialog.selectFile(preset.fileName());
    if (dialog.IsSaveDialog()) {
        fileDialog.setAcceptMode(QFileDialog::AcceptSave);
        fileDialog.setFileMode(QFileDialog::AnyFile);
        // The save dialog asks its own German question (TSaveDialog).
        fileDialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
        fileDialog.setFileMode(QFileDialog::AnyFile);  // a name that does not exist is taken too
    }
    fileDialog.setOption(QFileDialog::ReadOnly, false);
    MakeFileDialogGerman(fileDialog, dialog.IsSaveDialog());
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
    QString chosen = QFileInfo(fileDialog.selectedFiles().front()).absoluteFilePath();
    if (!dialog.DefaultExt.empty() && !QFileInfo(chosen).fileName().contains(u'.') && !QFileInfo::exists(chosen))
        chosen += u'.' + Q(dialog.DefaultExt);
    dialog.FileName = chosen.toStdString();
    return true;
}

int QtInteraction::ShowModal(TForm& form) { return form.RunModalLoop(); }

// The desktop's opener, xdg-open, hands the file to the viewer the desktop
// has for it and fails when there is none. Some openers return at once,
// others only when their viewer closes: an opener still running after a
// short wait has found its viewer, and is left to run on its own.
bool QtInteraction::HelpCommand(const AnsiString& helpFile, int, long) {
    constexpr int kOpenerWaitMs = 2000;
    const QFileInfo file(Q(helpFile));
    if (helpFile.empty() || !file.isFile()) return false;
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({file.absoluteFilePath()});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(kOpenerWaitMs)) {
        const bool shown = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return shown;
    }
    // Never deleted while the viewer runs, so the viewer is not killed.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}

int QtInteraction::RunProgram(const ProgramRun& run) { return RunProgramInConsole(run); }
