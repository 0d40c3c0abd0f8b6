// The page set-up of the preview: the paper, among the sizes the printer takes, and the
// orientation. Qt 6.4's own page set-up dialog keeps the paper it was opened with on a
// CUPS printer with a PPD, whatever the user picks; this one sets what is picked.
#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;

namespace bandoro {

class DialogoPagina : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(DialogoPagina)

public:
    DialogoPagina(QPrinter &impressora, QWidget *pai = nullptr);

    // Sets the picked paper and orientation on the printer, and closes.
    void accept() override;

private:
    QPrinter &impressora_;
    QComboBox *cbPapel_ = nullptr;
    QComboBox *cbOrientacao_ = nullptr;
};

} // namespace bandoro
