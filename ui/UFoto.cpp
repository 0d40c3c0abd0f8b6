/*
 * Runs the photo window: it passes images from a file, the clipboard, a drop or the camera to the
 * reading session and shows what comes back. The session holds the readings and corrections, and
 * the widgets are redrawn from it by Mostra after each change. A reading is asynchronous: Comecou
 * tells that it began and Recebe that it ended. Camera frames go both to the view and to the
 * session until Congela, a failure or another photo ends the live state. Leu, emitted after the
 * widgets are updated, tells others that the result changed.
 */
#include "ui/UFoto.h"

#include "config/Versao.h"
#include "contratos/Camera.h"
#include "core/TextoResultado.h"
#include "report/CorQt.h"
#include "ui/Copia.h"
#include "ui/Formulario.h"
#include "ui/Modulos.h"
#include "ui/RotuloValor.h"
#include "ui/SessaoFoto.h"
#include "ui/UIDCores.h"
#include "ui/VistaFoto.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "core/ValorExato.h"

#include <cmath>

namespace bandoro {

namespace {

// From here on a reading is called sure; below half, unsure.
constexpr int CertezaAlta = 80;
// Both limits are compared with the rounded percentage, the number the user sees.
constexpr int CertezaMedia = 50;
// The camera used last, offered first next time, also after the program is started again.
QByteArray UltimaCamera()
{
    // Gives an empty array when no camera has been stored yet.
    return QSettings(QStringLiteral("Bandoro"), QStringLiteral("Bandoro"))
        .value(QStringLiteral("foto/camera"))
        .toByteArray();
}

// Must use the same names and key as UltimaCamera, or the choice would be stored where it is not
// looked for.
void LembraCamera(const QByteArray &id)
{
    QSettings(QStringLiteral("Bandoro"), QStringLiteral("Bandoro"))
        .setValue(QStringLiteral("foto/camera"), id);
}

int Porcento(double confianca)
{
    // Rounds to the nearest whole: 0.796 gives 80. The texts and the warning both use this, so a
    // reading shown as 80 % is also treated as 80 %.
    return int(std::lround(confianca * 100));
}

// «certeza alta — 86 %».
QString TextoCerteza(double confianca)
{
    const int porcento = Porcento(confianca);
    // 80 and above is "alta", 50 to 79 is "média" and the rest "baixa"; 0.496 rounds to 50 and so
    // counts as "média".
    const char *palavra = porcento >= CertezaAlta    ? "alta"
                          : porcento >= CertezaMedia ? "média"
                                                     : "baixa";
    return QStringLiteral("certeza %1 — %2 %").arg(QString::fromUtf8(palavra)).arg(porcento);
}

QString NomeDaCor(TIndiceCor cor)
{
    return QString::fromUtf8(NomeDoIndice(cor));
}

// «47 kΩ ±5% — Amarelo, Violeta, Laranja, Dourado (12 %)»: an alternative on its button.
QString TextoAlternativa(const CandidatoFoto &candidato)
{
    // A candidate carries colours and a confidence; the value and tolerance are worked out from
    // the colours each time.
    const Leitura leitura = LeCores(candidato.cores);
    QString texto = QString::fromStdString(TextoComPrefixo(leitura.valor));
    if (leitura.tolerancia)
        texto +=
            QStringLiteral(" ±%1%").arg(QString::fromStdString(FormataExato(*leitura.tolerancia)));
    QStringList nomes;
    for (TIndiceCor cor : candidato.cores)
        nomes << NomeDaCor(cor);
    // The two texts go in with one call, so that neither is searched for the marker of the other;
    // the number follows.
    return QStringLiteral("%1 — %2 (%3 %)")
        .arg(texto, nomes.join(QStringLiteral(", ")))
        .arg(Porcento(candidato.confianca));
}

// The image types Qt reads here, for the file dialog's filter.
QString FiltroImagens()
{
    // Builds the form the dialog expects, patterns parted by spaces within brackets, such as
    // "Imagens (*.bmp *.png)".
    QStringList padroes;
    for (const QByteArray &formato : QImageReader::supportedImageFormats())
        padroes << QStringLiteral("*.") + QString::fromLatin1(formato);
    return QStringLiteral("Imagens (%1)").arg(padroes.join(u' '));
}

QIcon AmostraDaCor(TIndiceCor cor)
{
    QPixmap amostra(16, 16);
    amostra.fill(CorQt(CorDoIndice(cor)));
    QPainter pintor(&amostra);
    pintor.setPen(Qt::black);
    // A one-pixel outline of width 15 covers columns 0 to 15, the whole edge of the 16-pixel
    // sample. It keeps a pale colour visible against the menu.
    pintor.drawRect(0, 0, 15, 15);
    return QIcon(amostra);
}

QPushButton *Botao(const char *texto, const char *nome, QWidget *pai)
{
    auto *botao = new QPushButton(QString::fromUtf8(texto), pai);
    botao->setObjectName(QString::fromLatin1(nome));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press one
    // the user did not mean.
    botao->setAutoDefault(false);
    return botao;
}

// A label whose text is its accessible name.
QLabel *Rotulo(const char *nome, QWidget *pai)
{
    auto *rotulo = new QLabel(pai);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setWordWrap(true);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return rotulo;
}

} // namespace

// The session is a child of the window and exists before the steps below, as Conecta needs. Their
// order matters: the view and labels come first, the alternatives' layout is passed to Dispoe, and
// the signals are connected once every sender exists.
TfrFoto::TfrFoto(QWidget *pai) : QDialog(pai), sessao_(new SessaoFoto(this))
{
    setWindowTitle(QStringLiteral(BANDORO_NOME_E_VERSAO " - Foto"));
    // Set before the widgets are made: they inherit it, and CriaLeitura derives its own fonts from
    // it.
    setFont(FonteEmPixels({"MS Sans Serif", 11, true}, font()));
    setAcceptDrops(true);
    CriaVista();
    CriaLeitura();
    QLayout *alternativas = CriaAlternativas();
    CriaBotoes();
    Dispoe(alternativas);
    CriaAtalhos();
    Conecta();

    resize(720, 640);
    // Puts the empty state on the widgets. It also clears the help line, so the welcome text has
    // to come after it.
    Mostra();
    MostraMensagem(QStringLiteral("Abra a foto de um resistor (Ctrl+O), arraste-a para cá, "
                                  "cole uma imagem (Ctrl+V) ou use a câmera."));
}

TfrFoto::~TfrFoto() = default;

void TfrFoto::CriaVista()
{
    vista_ = new VistaFoto(this);
    vista_->setObjectName(QStringLiteral("vistaFoto"));
    vista_->setAccessibleName(QStringLiteral("Foto"));
    vista_->setToolTip(QStringLiteral("Clique numa faixa para escolher a cor; arraste um "
                                      "retângulo em volta do resistor, ou, com Shift, uma linha "
                                      "de uma ponta à outra do corpo, para lê-lo ali"));
}

void TfrFoto::CriaLeitura()
{
    lbValor_ = new RotuloValor(this);
    lbValor_->setObjectName(QStringLiteral("lbValor"));
    lbValor_->setFont(FonteEmPixels({"Symbol", 36}, font()));
    lbValor_->setAutoFillBackground(true);
    lbValoresTolerados_ = new RotuloValor(this);
    lbValoresTolerados_->setObjectName(QStringLiteral("lbValoresTolerados"));
    lbValoresTolerados_->setFont(FonteEmPixels({"Symbol", 16, true}, font()));
    lbAviso_ = Rotulo("lbAviso", this);
    // Text and background are both fixed, so that a dark palette cannot put light text on the pale
    // yellow.
    lbAviso_->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: black; "
                                           "border: 1px solid #b38f00; padding: 4px; }"));
    lbAviso_->hide();
    lbResultado_ = Rotulo("lbResultado", this);
    lbCerteza_ = Rotulo("lbCerteza", this);
    lbAjuda_ = Rotulo("lbAjuda", this);
    lbAjuda_->setFont(FonteEmPixels({"Arial", 13}, font()));
}

// Makes the buttons without text; MostraAlternativas fills and shows as many as there are readings
// to offer. The layout returned has no owner until Dispoe adds it to the window's.
QLayout *TfrFoto::CriaAlternativas()
{
    lbOutras_ = new QLabel(QStringLiteral("Outras leituras:"), this);
    lbOutras_->setObjectName(QStringLiteral("lbOutras"));
    auto *alternativas = new QVBoxLayout;
    alternativas->addWidget(lbOutras_);
    for (std::size_t i = 0; i < bnAlternativa_.size(); ++i) {
        bnAlternativa_[i] = Botao("", "", this);
        bnAlternativa_[i]->setObjectName(QStringLiteral("bnAlternativa%1").arg(i + 1));
        bnAlternativa_[i]->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 6px"));
        // The button knows its place in the list, not the reading it shows; EscolheAlternativa
        // looks that up at the click.
        connect(bnAlternativa_[i], &QPushButton::clicked, this,
                [this, i] { EscolheAlternativa(int(i)); });
        alternativas->addWidget(bnAlternativa_[i]);
    }
    return alternativas;
}

void TfrFoto::CriaBotoes()
{
    bnAbrir_ = Botao("&Abrir…", "bnAbrir", this);
    bnAbrir_->setToolTip(QStringLiteral("Abre uma foto (Ctrl+O); Ctrl+V lê a imagem copiada"));
    bnCamera_ = Botao("&Câmera", "bnCamera", this);
    bnCamera_->setToolTip(QStringLiteral("Lê o resistor ao vivo, pela câmera ou pelo microscópio"));
    menuCameras_ = new QMenu(bnCamera_);
    menuCameras_->setObjectName(QStringLiteral("menuCameras"));
    menuCameras_->setAccessibleName(QStringLiteral("Câmeras"));
    // With a menu set, pressing the button opens it, which is why Conecta listens to the menu
    // about to show and not to a click.
    bnCamera_->setMenu(menuCameras_);
    bnCongelar_ = Botao("C&ongelar", "bnCongelar", this);
    bnCongelar_->setToolTip(QStringLiteral("Fixa a imagem da câmera para conferir e corrigir as "
                                           "faixas (Espaço)"));
    // Shown by ComecaAoVivo and hidden again by ParaAoVivo, as there is nothing to freeze outside
    // the live state.
    bnCongelar_->hide();
    bnInverter_ = Botao("&Inverter", "bnInverter", this);
    bnInverter_->setToolTip(QStringLiteral("Lê as faixas a partir da outra ponta"));
    bnUsar_ = Botao("&Usar nas faixas", "bnUsar", this);
    bnUsar_->setToolTip(QStringLiteral("Abre a janela Por Cor com estas faixas"));
    bnFechar_ = Botao("&Fechar", "bnFechar", this);
    bnFechar_->setToolTip(QStringLiteral("Fecha esta janela"));
    bnFechar_->setIcon(QIcon(QStringLiteral(":/glifos/porta.xpm")));
}

void TfrFoto::Dispoe(QLayout *alternativas)
{
    auto *valor = new QHBoxLayout;
    valor->addWidget(lbValor_);
    valor->addWidget(lbValoresTolerados_, 0, Qt::AlignBottom);
    valor->addStretch();
    auto *botoes = new QHBoxLayout;
    for (QPushButton *botao : {bnAbrir_, bnCamera_, bnCongelar_, bnInverter_, bnUsar_})
        botoes->addWidget(botao);
    botoes->addStretch();
    botoes->addWidget(bnFechar_);
    auto *janela = new QVBoxLayout(this);
    // The only item with a stretch, so a taller window gives its extra height to the photo.
    janela->addWidget(vista_, 1);
    janela->addWidget(lbAviso_);
    janela->addLayout(valor);
    janela->addWidget(lbResultado_);
    janela->addWidget(lbCerteza_);
    janela->addWidget(lbAjuda_);
    janela->addLayout(alternativas);
    janela->addLayout(botoes);
    // Each call places one button after the one before it, so the calls must follow the order of
    // the chain.
    setTabOrder(bnAbrir_, bnCamera_);
    setTabOrder(bnCamera_, bnCongelar_);
    setTabOrder(bnCongelar_, bnInverter_);
    setTabOrder(bnInverter_, bnUsar_);
    setTabOrder(bnUsar_, bnFechar_);
}

void TfrFoto::CriaAtalhos()
{
    auto *abrir = new QAction(this);
    abrir->setShortcut(QKeySequence::Open);
    connect(abrir, &QAction::triggered, this, &TfrFoto::bnAbrirClick);
    auto *colar = new QAction(this);
    colar->setShortcut(QKeySequence::Paste);
    connect(colar, &QAction::triggered, this, &TfrFoto::Cola);
    // Only while live: otherwise Espaço is the focused control's.
    congelar_ = new QAction(this);
    congelar_->setShortcut(Qt::Key_Space);
    congelar_->setEnabled(false);
    connect(congelar_, &QAction::triggered, this, &TfrFoto::Congela);
    addActions({abrir, colar, congelar_});
    OfereceCopia(this, {lbValor_, lbValoresTolerados_, lbResultado_}, [this] {
        const std::optional<Leitura> leitura = LeituraAtual();
        return leitura ? QString::fromStdString(TextoResultado(*leitura)) : QString();
    });
}

void TfrFoto::Conecta()
{
    connect(bnAbrir_, &QPushButton::clicked, this, &TfrFoto::bnAbrirClick);
    connect(menuCameras_, &QMenu::aboutToShow, this, &TfrFoto::PreencheMenuCameras);
    connect(bnCongelar_, &QPushButton::clicked, this, &TfrFoto::Congela);
    connect(bnInverter_, &QPushButton::clicked, this, &TfrFoto::bnInverterClick);
    connect(bnUsar_, &QPushButton::clicked, this, &TfrFoto::bnUsarClick);
    connect(bnFechar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(vista_, &VistaFoto::FaixaClicada, this, &TfrFoto::PerguntaCor);
    connect(vista_, &VistaFoto::ResistorClicado, this, &TfrFoto::EscolheResistor);
    // The photo shown goes along with the region, since the rectangle is drawn on that image and
    // not on one the session may hold.
    connect(vista_, &VistaFoto::RegiaoDesenhada, this,
            [this](const QRect &regiao) { sessao_->LeRegiao(vista_->Imagem(), regiao); });
    connect(vista_, &VistaFoto::LinhaDesenhada, this, [this](PontoFoto inicio, PontoFoto fim) {
        sessao_->LeLinha(vista_->Imagem(), inicio, fim);
    });
    connect(sessao_, &SessaoFoto::Comecou, this, &TfrFoto::Comecou);
    connect(sessao_, &SessaoFoto::LeitorFaltou, this, &TfrFoto::LeitorFaltou);
    // The session reports to Recebe and not straight to the outside, so that the widgets are up to
    // date when this window emits its own Leu.
    connect(sessao_, &SessaoFoto::Leu, this, &TfrFoto::Recebe);
}

// The live state is kept in the session alone; asking it avoids a second flag that could disagree.
bool TfrFoto::EstaAoVivo() const
{
    return sessao_->AoVivo();
}

const std::vector<CandidatoFoto> &TfrFoto::Candidatos() const
{
    return sessao_->Candidatos();
}

std::optional<Leitura> TfrFoto::LeituraAtual() const
{
    return sessao_->LeituraAtual();
}

bool TfrFoto::Lendo() const
{
    return sessao_->Lendo();
}

// Live has to end first, or the next frame would take the place of the photo. ParaAoVivo does
// nothing when the camera is off.
void TfrFoto::AbreArquivo(const QString &caminho)
{
    ParaAoVivo();
    sessao_->LeArquivo(caminho);
}

void TfrFoto::LeImagem(const QImage &imagem)
{
    ParaAoVivo();
    sessao_->LeImagem(imagem);
}

void TfrFoto::Comecou()
{
    // Live, a reading starts several times a second and this message would keep replacing the help
    // text.
    if (!sessao_->AoVivo())
        MostraMensagem(QStringLiteral("Lendo a foto…"));
}

void TfrFoto::LeitorFaltou(const QString &erro)
{
    MostraMensagem(QStringLiteral("Não foi possível carregar o leitor de fotos: %1").arg(erro));
    // Emitted although nothing was read, so that whoever waits for the end of the attempt is told.
    Q_EMIT Leu();
}

// Shows the end of a reading, whether it found a resistor, found none or could not open the file.
// The image goes to the view only if its cacheKey differs from the one shown: a region read again
// on the same photo comes back with the same key and the view is left alone.
void TfrFoto::Recebe(const QImage &imagem, const QString &erro)
{
    // Live, the picture has moved on to newer frames: the bands found stay drawn on them.
    if (!sessao_->AoVivo() && !imagem.isNull() && imagem.cacheKey() != vista_->Imagem().cacheKey())
        vista_->DefineImagem(imagem);
    // Goes before the messages below because it rewrites the help line. An opening error takes
    // precedence over the advice for a photo without a resistor.
    Mostra();
    if (!erro.isEmpty())
        MostraMensagem(QStringLiteral("A foto não pôde ser aberta: %1.").arg(erro));
    else if (sessao_->Resistores().empty() && !sessao_->AoVivo())
        MostraMensagem(sessao_->RecusaDaFoto()
                           ? QString::fromStdString(TextoRecusa(*sessao_->RecusaDaFoto()))
                           : QStringLiteral("Não encontrei um resistor com faixas nesta foto. "
                                            "Arraste um retângulo em volta dele, ou, com Shift, "
                                            "uma linha de uma ponta à outra do corpo; ou tente "
                                            "outra foto: luz branca difusa, o resistor ocupando "
                                            "metade da foto, fundo liso."));
    Q_EMIT Leu();
}

void TfrFoto::bnAbrirClick()
{
    // Qt's own dialog, the same on every desktop, which tests can answer.
    QFileDialog dialogo(this, QStringLiteral("Abrir foto"), QString(), FiltroImagens());
    dialogo.setObjectName(QStringLiteral("dialogoAbrirFoto"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // Until a file is accepted nothing stops: cancelling leaves the photo or the live picture as
    // it was.
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        AbreArquivo(dialogo.selectedFiles().constFirst());
}

// Takes an image if the clipboard has one, otherwise the first local file; further files are
// ignored. Anything else gives a message and leaves the photo shown in place.
void TfrFoto::Cola()
{
    const QMimeData *dados = QApplication::clipboard()->mimeData();
    if (dados && dados->hasImage())
        return LeImagem(qvariant_cast<QImage>(dados->imageData()));
    if (dados && dados->hasUrls() && !dados->urls().isEmpty() &&
        dados->urls().constFirst().isLocalFile())
        return AbreArquivo(dados->urls().constFirst().toLocalFile());
    MostraMensagem(QStringLiteral("A área de transferência não tem uma imagem."));
}

// Accepts what dropEvent can read, and the two must keep the same conditions: Qt sends no drop for
// a drag that was not accepted on entering.
void TfrFoto::dragEnterEvent(QDragEnterEvent *evento)
{
    const QMimeData *dados = evento->mimeData();
    if (dados->hasImage() ||
        (dados->hasUrls() && !dados->urls().isEmpty() && dados->urls().constFirst().isLocalFile()))
        evento->acceptProposedAction();
}

void TfrFoto::dropEvent(QDropEvent *evento)
{
    const QMimeData *dados = evento->mimeData();
    // A drag can carry a file and an image together. The file is preferred here, the reverse of
    // Cola, where the image comes first.
    if (dados->hasUrls() && !dados->urls().isEmpty() && dados->urls().constFirst().isLocalFile())
        AbreArquivo(dados->urls().constFirst().toLocalFile());
    else if (dados->hasImage())
        LeImagem(qvariant_cast<QImage>(dados->imageData()));
    evento->acceptProposedAction();
}

// Common end of a correction by colour or direction. The session has already ranked the readings
// again; a resistor can now be left with none, and the message, put after Mostra so as not to be
// cleared, says why the value vanished.
void TfrFoto::Reclassificou()
{
    Mostra();
    if (sessao_->Candidatos().empty())
        MostraMensagem(QStringLiteral("Assim as faixas não formam um código de resistor: "
                                      "confira as cores e o sentido."));
    Q_EMIT Leu();
}

void TfrFoto::bnInverterClick()
{
    // False means there was nothing to invert, and then neither the widgets nor the listeners are
    // disturbed.
    if (sessao_->Inverte())
        Reclassificou();
}

void TfrFoto::EscolheAlternativa(int alternativa)
{
    // The buttons list the readings other than the one shown, best first.
    const std::vector<int> alternativas = sessao_->Alternativas(bnAlternativa_.size());
    // Asks for the same number of readings as MostraAlternativas, so place i means the same
    // reading in both. The bound is tested first, as the list can be shorter than the row of
    // buttons.
    if (alternativa >= int(alternativas.size()) ||
        !sessao_->EscolheCandidato(alternativas[std::size_t(alternativa)]))
        return;
    Mostra();
    Q_EMIT Leu();
}

void TfrFoto::EscolheResistor(int resistor)
{
    if (!sessao_->EscolheResistor(resistor))
        return;
    Mostra();
    Q_EMIT Leu();
}

void TfrFoto::PerguntaCor(int faixa, const QPoint &global)
{
    // Corrections belong to a frame that stays: after «Congelar».
    if (sessao_->AoVivo() || faixa >= int(sessao_->CoresDasFaixas().size()))
        return;
    // Opened with popup, which returns at once, so the menu must outlive this method: the window
    // owns it and it deletes itself on closing.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menuCores"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(QStringLiteral("Cor da faixa"));
    for (int cor = 0; cor < CoresNaFoto; ++cor) {
        QAction *acao = menu->addAction(AmostraDaCor(TIndiceCor(cor)), NomeDaCor(TIndiceCor(cor)));
        // Captures the band and colour by value, since the choice comes after the loop is over. If
        // the readings have changed while the menu was open and the band is gone, CorrigeFaixa
        // returns false and nothing is redrawn.
        connect(acao, &QAction::triggered, this, [this, faixa, cor] {
            if (sessao_->CorrigeFaixa(faixa, TIndiceCor(cor)))
                Reclassificou();
        });
    }
    menu->popup(global);
}

void TfrFoto::bnUsarClick()
{
    // A copy of the reading, so the colours handed to the other window do not depend on the
    // session while that window is open.
    const std::optional<Leitura> leitura = LeituraAtual();
    if (!leitura)
        return;
    TfrIDCores janela(this);
    janela.MostraCores(leitura->cores);
    janela.exec();
}

// Runs at each opening of the menu, so the list is that of the moment and not of the window's
// start.
void TfrFoto::PreencheMenuCameras()
{
    menuCameras_->clear();
    QString erro;
    InterfaceCamera *camera = Camera(erro);
    const QList<CameraDoSistema> cameras = camera ? camera->Cameras() : QList<CameraDoSistema>();
    // Two cases end here: the camera part did not load, and `erro` says why, or it loaded and
    // found nothing. Either text becomes a disabled entry, so that the menu is not empty.
    if (cameras.isEmpty()) {
        menuCameras_->addAction(camera ? QStringLiteral("Nenhuma câmera encontrada") : erro)
            ->setEnabled(false);
        return;
    }
    // The last camera used is marked and under the keyboard, so that Enter takes it again.
    const QByteArray ultima = UltimaCamera();
    for (const CameraDoSistema &camera : cameras) {
        QAction *acao = menuCameras_->addAction(camera.nome);
        acao->setCheckable(true);
        acao->setChecked(camera.id == ultima);
        if (camera.id == ultima)
            menuCameras_->setActiveAction(acao);
        // The id is copied into the action, because the list of cameras is gone when this method
        // returns.
        connect(acao, &QAction::triggered, this, [this, id = camera.id] { LigaCamera(id); });
    }
}

// Loads the camera part on first use and keeps it. After a failure camera_ stays null, so the next
// call tries again; `erro` is written only in that case.
InterfaceCamera *TfrFoto::Camera(QString &erro)
{
    if (!camera_) {
        camera_ = CarregaCamera(erro);
        if (!camera_)
            erro = QStringLiteral("A câmera não pôde ser carregada: %1").arg(erro);
    }
    return camera_;
}

// Makes the video object once and reuses it, which also keeps its signals connected once: a second
// connection would deliver each frame twice. Returns null, with the reason already on the help
// line, when there is no camera part.
VideoAoVivo *TfrFoto::Video()
{
    if (video_)
        return video_;
    QString erro;
    InterfaceCamera *camera = Camera(erro);
    if (!camera) {
        MostraMensagem(erro);
        return nullptr;
    }
    video_ = camera->CriaVideo(this);
    connect(video_, &VideoAoVivo::Quadro, this, &TfrFoto::RecebeQuadro);
    connect(video_, &VideoAoVivo::Falhou, this, &TfrFoto::CameraFalhou);
    return video_;
}

void TfrFoto::LigaCamera(const QByteArray &id)
{
    // Obtained before anything else changes, so a failure leaves the photo and its readings as
    // they are.
    VideoAoVivo *video = Video();
    if (!video)
        return;
    LembraCamera(id);
    // Live must be on before the camera is: RecebeQuadro and CameraFalhou ignore what arrives
    // outside it, and an early failure would pass unseen.
    ComecaAoVivo();
    MostraMensagem(QStringLiteral("Ligando a câmera…"));
    video->LigaCamera(id);
}

// Goes live without choosing a camera and returns the sink that the video object provides. Null
// means the camera part could not be loaded and the live state was not entered.
QVideoSink *TfrFoto::AoVivo()
{
    VideoAoVivo *video = Video();
    if (!video)
        return nullptr;
    ComecaAoVivo();
    return video->LigaSaida();
}

void TfrFoto::ComecaAoVivo()
{
    sessao_->ComecaAoVivo();
    // Until a frame arrives the earlier photo stays on the view; this flag tells RecebeQuadro and
    // Congela that it is still there.
    quadroChegou_ = false;
    congelar_->setEnabled(true);
    bnCongelar_->show();
    // Disabled directly, as Mostra would also rewrite the help line and the readings on show.
    bnInverter_->setEnabled(false);
    bnUsar_->setEnabled(false);
}

// Can be called at any time: outside live it returns at once. Past that test video_ is set,
// because both ways into live obtain it first.
void TfrFoto::ParaAoVivo()
{
    if (!sessao_->AoVivo())
        return;
    // The session leaves live before the camera is turned off, so a frame or failure signalled
    // while it stops is ignored.
    sessao_->ParaAoVivo();
    video_->Desliga();
    congelar_->setEnabled(false);
    bnCongelar_->hide();
}

void TfrFoto::RecebeQuadro(const QImage &quadro)
{
    // Drops a frame that arrives after live has ended, which would otherwise cover the photo being
    // read.
    if (!sessao_->AoVivo())
        return;
    if (!quadroChegou_) {
        // The first frame takes the place of the photo there was.
        quadroChegou_ = true;
        vista_->DefineImagem(quadro);
        sessao_->Esquece();
        Mostra();
    } else {
        vista_->MostraQuadro(quadro);
    }
    // Every live frame is offered, and the session decides which ones to read; the view does not
    // wait for it.
    sessao_->RecebeQuadro(quadro);
}

void TfrFoto::Congela()
{
    if (!sessao_->AoVivo())
        return;
    ParaAoVivo();
    // Frozen before the first frame: the earlier photo is still on the view, so there is nothing
    // new to read. Mostra sets the buttons again for the state outside live, and the message
    // follows it.
    if (!quadroChegou_) {
        Mostra();
        MostraMensagem(QStringLiteral("Nenhuma imagem chegou da câmera."));
        return;
    }
    // The frame on show, which the bands on it were not read from: read as a photo.
    sessao_->LeImagem(vista_->Imagem(), sessao_->RegiaoAoVivo());
}

// Ends live like Congela, but reads nothing more: the last finished reading is kept, together with
// the frame it came from, so that bands and picture match.
void TfrFoto::CameraFalhou(const QString &motivo)
{
    if (!sessao_->AoVivo())
        return;
    ParaAoVivo();
    // A reading still running would report later and replace the reason shown below.
    sessao_->Cancela();
    // What stays is a photo: the frame the bands shown were read on.
    if (quadroChegou_ && !sessao_->QuadroLido().isNull())
        vista_->MostraQuadro(sessao_->QuadroLido());
    Mostra();
    MostraMensagem(motivo + QStringLiteral(" Abra uma foto (Ctrl+O) ou escolha outra câmera."));
    Q_EMIT Leu();
}

void TfrFoto::MostraMensagem(const QString &mensagem)
{
    // An empty message hides the label, so that it takes no room in the layout.
    lbAjuda_->setText(mensagem);
    lbAjuda_->setVisible(!mensagem.isEmpty());
}

// Redraws everything that depends on the session and can be repeated freely. It ends with
// MostraLeitura, which sets or clears the help line, so a caller with a message of its own must
// show it afterwards.
void TfrFoto::Mostra()
{
    // Live, the next frame's reading would undo a correction: they wait for «Congelar».
    bnUsar_->setEnabled(sessao_->Escolhido() && !sessao_->AoVivo());
    // Asks for a resistor and not for a reading: when the bands form no code in one direction, the
    // user can still turn them round.
    bnInverter_->setEnabled(sessao_->Atual() >= 0 && !sessao_->AoVivo());
    MostraFaixas();
    MostraAlternativas();
    MostraLeitura();
}

// Gives the view the outlines and the colour names in the order of the bands. A band without a
// known colour becomes "?" instead of being left out, so that the names after it stay with their
// own bands.
void TfrFoto::MostraFaixas()
{
    QStringList nomes;
    for (const std::optional<TIndiceCor> &cor : sessao_->CoresDasFaixas())
        nomes << (cor ? NomeDaCor(*cor) : QStringLiteral("?"));
    vista_->DefineResistores(sessao_->Resistores(), sessao_->Atual(), nomes);
    vista_->setAccessibleDescription(
        nomes.isEmpty() ? QString()
                        : QStringLiteral("Faixas: %1").arg(nomes.join(QStringLiteral(", "))));
}

void TfrFoto::MostraAlternativas()
{
    const std::vector<int> alternativas = sessao_->Alternativas(bnAlternativa_.size());
    lbOutras_->setVisible(!alternativas.empty());
    for (std::size_t i = 0; i < bnAlternativa_.size(); ++i) {
        QPushButton *botao = bnAlternativa_[i];
        // With two readings to offer, the first two buttons are shown and the rest hidden; the
        // test below then keeps the index inside the list.
        botao->setVisible(i < alternativas.size());
        if (i >= alternativas.size())
            continue;
        botao->setText(TextoAlternativa(sessao_->Candidatos()[std::size_t(alternativas[i])]));
        botao->setAccessibleName(QStringLiteral("Outra leitura: ") + botao->text());
    }
}

// Shows the chosen reading, its certainty and the warning, and announces it to screen readers.
// Without a reading it empties all of these and explains why only when live, as outside it the
// callers add their own message.
void TfrFoto::MostraLeitura()
{
    const CandidatoFoto *escolhido = sessao_->Escolhido();
    const bool aoVivo = sessao_->AoVivo();
    if (!escolhido) {
        lbValor_->DefineValor(QString());
        lbValoresTolerados_->DefineValor(QString());
        lbResultado_->clear();
        // Also resets what was last announced, so that the same resistor coming back into view
        // live is announced again.
        lbResultado_->setAccessibleName(QStringLiteral("Leitura: nenhuma"));
        lbCerteza_->clear();
        lbCerteza_->hide();
        lbAviso_->hide();
        const std::optional<Recusa> &recusa = sessao_->RecusaDaFoto();
        // Outside live, or before the first frame, the line is emptied. After that the reader's
        // own reason is preferred, with general advice when it gave none.
        MostraMensagem(!aoVivo || !quadroChegou_ ? QString()
                       : recusa                  ? QString::fromStdString(TextoRecusa(*recusa))
                                : QStringLiteral("Nenhum resistor à vista: aproxime a câmera, com "
                                                 "luz branca difusa e fundo liso."));
        return;
    }
    const Leitura leitura = LeCores(escolhido->cores);
    lbValor_->DefineValor(QString::fromStdString(ValorArmazenadoComTolerancia(leitura)));
    lbValoresTolerados_->DefineValor(
        leitura.tolerancia ? QString::fromStdString(FaixaArmazenada(leitura)) : QString());
    const QString linha = QString::fromStdString(TextoResultado(leitura));
    const QString certeza = TextoCerteza(escolhido->confianca);
    lbResultado_->setText(linha);
    lbCerteza_->setText(certeza);
    lbCerteza_->show();
    // Uses the rounded percentage, so 0.796, shown as 80 %, brings no warning, while 0.794, shown
    // as 79 %, does.
    const bool incerta = Porcento(escolhido->confianca) < CertezaAlta;
    const QString aviso = incerta ? QString::fromStdString(TextoIncerta(
                                        sessao_->Resistores()[std::size_t(sessao_->Atual())].sinais,
                                        sessao_->CorpoMarcado()))
                                  : QString();
    // Must be worked out before the label changes. It is true when the text differs or the label
    // has to appear or disappear: hidden while unsure, or shown while sure. isHidden tells the
    // label's own state even when the window is not on screen yet, which isVisible would not.
    const bool avisoNovo = aviso != lbAviso_->text() || lbAviso_->isHidden() == incerta;
    lbAviso_->setText(aviso);
    lbAviso_->setVisible(incerta);
    MostraMensagem(aoVivo ? QStringLiteral("Ao vivo: Espaço congela a imagem para conferir e "
                                           "corrigir as faixas.")
                          : QString());
    // An unsure reading is said to be unsure before it is said.
    if (incerta && avisoNovo) {
        // Alerted only when the warning is new, so that a live reading that stays unsure does not
        // repeat it.
        lbAviso_->setAccessibleName(aviso);
        QAccessibleEvent alerta(lbAviso_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alerta);
    }

    // Said by screen readers as soon as the reading changes; live, only when it says
    // something new, not at each of the five readings a second.
    const QString anuncio = QStringLiteral("Leitura: %1, %2").arg(linha, certeza);
    // The accessible name doubles as the memory of the last announcement, so it is compared before
    // being replaced. Outside live the reading is announced even if unchanged, as it answers
    // something the user did.
    if (aoVivo && anuncio == lbResultado_->accessibleName())
        return;
    lbResultado_->setAccessibleName(anuncio);
    // The first event reports that the label's name changed, the second asks for it to be spoken;
    // both follow the new name, which is what a screen reader then fetches.
    QAccessibleEvent nome(lbResultado_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nome);
    QAccessibleEvent alerta(lbResultado_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

} // namespace bandoro
