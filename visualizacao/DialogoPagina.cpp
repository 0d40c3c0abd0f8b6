/*
 * Lets the user pick the paper and orientation of a printer that the caller owns and that must
 * outlive the dialog. The constructor fills both lists and starts them from the printer's present
 * layout. Only accept writes to the printer, so cancelling leaves it as it was.
 */
#include "visualizacao/DialogoPagina.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace bandoro {

DialogoPagina::DialogoPagina(QPrinter &impressora, QWidget *pai)
    : QDialog(pai), impressora_(impressora)
{
    setWindowTitle(QStringLiteral("Configurar a impressora"));

    cbPapel_ = new QComboBox(this);
    cbPapel_->setObjectName(QStringLiteral("cbPapel"));
    const QPageSize atual = impressora.pageLayout().pageSize();
    QList<QPageSize> papeis = QPrinterInfo(impressora).supportedPageSizes();
    if (papeis.isEmpty()) // a printer that tells no sizes keeps its own
        papeis << atual;
    // Each entry carries its QPageSize, so accept reads the paper itself and not its displayed
    // name. When none is equivalent to the present paper, the list stays on its first entry.
    for (const QPageSize &papel : papeis) {
        cbPapel_->addItem(papel.name(), QVariant::fromValue(papel));
        if (papel.isEquivalentTo(atual))
            cbPapel_->setCurrentIndex(cbPapel_->count() - 1);
    }

    cbOrientacao_ = new QComboBox(this);
    cbOrientacao_->setObjectName(QStringLiteral("cbOrientacao"));
    cbOrientacao_->addItem(QStringLiteral("Retrato"), QPageLayout::Portrait);
    cbOrientacao_->addItem(QStringLiteral("Paisagem"), QPageLayout::Landscape);
    // Found by the stored value, so the order of the two entries does not matter.
    cbOrientacao_->setCurrentIndex(cbOrientacao_->findData(impressora.pageLayout().orientation()));

    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    // QDialog::accept is virtual, so OK reaches the override below, which sets the printer before
    // closing.
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *formulario = new QFormLayout(this);
    formulario->addRow(QStringLiteral("Impressora:"), new QLabel(impressora.printerName(), this));
    formulario->addRow(QStringLiteral("&Papel:"), cbPapel_);
    formulario->addRow(QStringLiteral("&Orientação:"), cbOrientacao_);
    formulario->addRow(botoes);
}

void DialogoPagina::accept()
{
    impressora_.setPageSize(cbPapel_->currentData().value<QPageSize>());
    impressora_.setPageOrientation(cbOrientacao_->currentData().value<QPageLayout::Orientation>());
    QDialog::accept();
}

} // namespace bandoro
