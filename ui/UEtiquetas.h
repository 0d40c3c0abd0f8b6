// Printing drawer labels for a resistor kit: the values (an E series between two values, or
// a typed list), the sheet and its first free label. The window counts the labels and sheets
// as the choices change, or says why they cannot be made, and "Visualizar" opens the print
// preview, where the sheets are printed or saved as PDF.
#pragma once

#include "core/Etiquetas.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bandoro {

class ListaEscolha;
struct DescricaoControle;

class TfrEtiquetas : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY(TfrEtiquetas)

public:
    explicit TfrEtiquetas(QWidget *pai = nullptr);

    // The labels as chosen; none while the choices are refused.
    const std::optional<PlanoEtiquetas> &Plano() const { return plano_; }

private:
    void cbFolhaChange();
    void Atualiza();
    void bnVisualizarClick();

    static const DescricaoControle Controles[];

    std::optional<PlanoEtiquetas> plano_;
    ListaEscolha *cbValores_ = nullptr;
    QLineEdit *edDe_ = nullptr;
    QLineEdit *edAte_ = nullptr;
    QLineEdit *edLista_ = nullptr;
    ListaEscolha *cbFolha_ = nullptr;
    ListaEscolha *cbInicio_ = nullptr;
    QLabel *lbContagem_ = nullptr;
    QPushButton *bnVisualizar_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
};

} // namespace bandoro
