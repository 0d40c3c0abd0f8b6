// The colour code as an on-screen table, with a button that previews and prints it as the
// one-page chart. Unlike the other windows it keeps its size in device pixels whatever the
// screen's pixel density.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace bandoro {

struct DescricaoControle;

class TfrTabelaCores : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(TfrTabelaCores)

public:
    explicit TfrTabelaCores(QWidget *pai = nullptr);

private:
    void ConstroiTabela(double escala);
    void bnImprimeClick();
    static QString TextoTabela();

    static const DescricaoControle Controles[];

    QLabel *pnlPrinciapl_ = nullptr;
    QPushButton *bnImprime_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
