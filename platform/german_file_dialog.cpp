#include "german_file_dialog.h"

#include "german_desktop.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QTreeView>

namespace {

// Qt's German sizes keep the plural for a single byte ("1 Bytes").
QString GermanFileSize(qint64 bytes) {
    return bytes == 1 ? QStringLiteral("1 Byte") : GermanLocale().formattedDataSize(bytes);
}

// The file list's columns, as Qt's file model numbers them.
enum FileColumn { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

// Qt's file model writes sizes and dates in the host's locale, which no
// setting of the program reaches; this view of it writes them in German.
// Everything else, sorting included, is the file model's own.
class GermanFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case SizeColumn:
            // A folder has no size of its own, as in the file model.
            return files->isDir(file) ? QString() : GermanFileSize(files->size(file));
        case DateColumn:
            return GermanLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

}  // namespace

void MakeFileDialogGerman(QFileDialog& dialog, bool saving) {
    // The dialog's own words, German even without Qt's German texts.
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Datei&name:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Da&teityp:"));
    dialog.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("&Speichern") : QStringLiteral("&Öffnen"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    // A label shows its mnemonic only when it names the field it leads to;
    // Qt's dialog gives the file type label none, which left its "&" showing.
    auto* typeLabel = dialog.findChild<QLabel*>(QStringLiteral("fileTypeLabel"));
    auto* typeList = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (typeLabel && typeList) typeLabel->setBuddy(typeList);

    dialog.setProxyModel(new GermanFileList(&dialog));  // the dialog owns it

    // Qt sizes the columns for English samples; each column here takes the
    // width of its longest text (header included) as the folder fills, and
    // the name takes what room is left.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
        for (int column : {SizeColumn, TypeColumn, DateColumn})
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}
