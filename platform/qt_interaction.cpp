#include "interaction.h"

#include "application.h"
#include "console_run.h"
#include "dialogs.h"
#include "forms.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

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
    const auto buttons = ButtonsOf(flags);
    for (auto button : buttons) box.addButton(button);
    const std::size_t defaultIndex = static_cast<std::size_t>((flags & 0xF00) >> 8);
    box.setDefaultButton(buttons[std::min(defaultIndex, buttons.size() - 1)]);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) return buttons.size() == 1 ? IDOK : IDCANCEL;
    return ResultOf(box.standardButton(clicked));
}

void QtInteraction::ShowException(const AnsiString& message) {
    QMessageBox box(QMessageBox::Critical, Q(Application->Title), Q(message), QMessageBox::Ok, DialogParent());
    box.exec();
}

bool QtInteraction::ExecuteFileDialog(TOpenDialog& dialog) {
    QFileDialog fileDialog(DialogParent(), Q(dialog.Title));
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
        fileDialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
        fileDialog.setFileMode(QFileDialog::AnyFile);  // a name that does not exist is taken too
    }
    fileDialog.setOption(QFileDialog::ReadOnly, false);
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return false;
    QString chosen = QFileInfo(fileDialog.selectedFiles().front()).absoluteFilePath();
    if (!dialog.DefaultExt.empty() && !QFileInfo(chosen).fileName().contains(u'.') && !QFileInfo::exists(chosen))
        chosen += u'.' + Q(dialog.DefaultExt);
    dialog.FileName = chosen.toStdString();
    return true;
}

int QtInteraction::ShowModal(TForm& form) { return form.RunModalLoop(); }

bool QtInteraction::HelpCommand(const AnsiString& helpFile, int, long) {
    const QFileInfo file(Q(helpFile));
    if (helpFile.empty() || !file.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

int QtInteraction::RunProgram(const ProgramRun& run) { return RunProgramInConsole(run); }
