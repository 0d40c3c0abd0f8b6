// The main window and the hub of the program.
//
// The road of one event: a button here creates a fresh working window (UIDCores, UIDValor,
// UTabelaCores) and shows it modally. A click in a calculator window goes to its handler,
// which moves the window's calculator (core/) to the new band position; MostraBanda
// (DesenhoResistor) then paints the band's swatch, name and stripe, lets the window repaint,
// asks the calculator to recompute and shows the texts it computed. No arithmetic lives in a
// widget: the windows only show what the calculators hold.
#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QPushButton;

namespace bandoro {

struct DescricaoControle;

class TfrPrincipal : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY(TfrPrincipal)

public:
    using AbridorLinks = std::function<void(const QUrl &)>;

    // Shows the start-up message (modally) before returning.
    explicit TfrPrincipal(QWidget *pai = nullptr);

    // Links are opened through the desktop by default.
    void DefineAbridorLinks(AbridorLinks abridor) { abreLink_ = std::move(abridor); }

    // Opens a working window, once the event loop runs, by the name `bandoro --janela` gives
    // it: "cor", "valor", "tabela", "smd", "etiquetas" or "foto". False for another name.
    bool AbreJanela(const QString &nome);
    // Opens the photo window on a photo, once the event loop runs: `bandoro FOTO.jpg`.
    void AbreFoto(const QString &caminho);
    QStringList NomesDasJanelas() const;

    static bool FonteSymbolInstalada(QStringList familias);
    static QString TextoSobre();
    static QString TextoInicial(bool symbolInstalada);

protected:
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void FormCreate();
    void bbnSobreClick();
    template <class Janela> void AbreJanelaModal();
    template <class Janela> void PreparaEAbreJanela(const std::function<void(Janela &)> &prepara);
    void OfereceMenuDeJanelas();
    void DestacaLink(QLabel *rotulo, bool destacado);
    void CentralizaNoPainel(QLabel *rotulo);

    static const DescricaoControle Controles[];

    AbridorLinks abreLink_;
    bool janelaDeTrabalhoAberta_ = false;
    QFrame *pnMensagem_ = nullptr;
    QLabel *lbSite_ = nullptr;
    QLabel *lbEmail_ = nullptr;
    QLabel *lblLattes_ = nullptr;
    QLabel *lblLinkedin_ = nullptr;
    QPushButton *bnFechar_ = nullptr;
    QPushButton *bnValor_ = nullptr;
    QPushButton *bnCor_ = nullptr;
    QPushButton *bbnSobre_ = nullptr;
    QPushButton *bnTabela_ = nullptr;
    // Each working window's name and the action that opens it.
    std::vector<std::pair<QString, QAction *>> acoesDasJanelas_;
    // Each link label and what it opens.
    std::vector<std::pair<QLabel *, QUrl>> links_;
};

} // namespace bandoro
