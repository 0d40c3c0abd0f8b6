#include "config/Versao.h"
#include "contratos/BibliotecaJanelas.h"
#include "report/FontesWine.h"
#include "report/ImpressaoEtiquetas.h"
#include "ui/Acessibilidade.h"
#include "ui/UPrincipal.h"
#ifdef BANDORO_COM_X11
#include "plataforma/FilaX11.h"
#endif

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

// The window --janela names, or a null text.
QString JanelaPedida(const QStringList &argumentos)
{
    const QString opcao = QStringLiteral(BANDORO_OPCAO_JANELA);
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        if (argumentos[i] == opcao)
            return i + 1 < argumentos.size() ? argumentos[i + 1] : QStringLiteral("");
        if (argumentos[i].startsWith(opcao + u'='))
            return argumentos[i].mid(opcao.size() + 1);
    }
    return {};
}

// The photo a file manager's «Abrir com» passes, or a null text: the first argument that is
// not an option (nor the value of --janela).
QString FotoPedida(const QStringList &argumentos)
{
    const QString opcao = QStringLiteral(BANDORO_OPCAO_JANELA);
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        if (argumentos[i] == opcao)
            ++i;
        else if (!argumentos[i].startsWith(u'-'))
            return argumentos[i];
    }
    return {};
}

} // namespace

// The windows, run by the program when no command line is asked for.
extern "C" Q_DECL_EXPORT int bandoro_executa_janelas(int argc, char *argv[])
{
    QApplication aplicacao(argc, argv);
    // The name the desktop shows for the program; window captions stay as they are, since
    // no display name is set that Qt would append to them.
    QApplication::setApplicationName(QStringLiteral("Bandoro 3.0a"));
    QApplication::setApplicationVersion(QStringLiteral(BANDORO_VERSAO));
    QApplication::setDesktopFileName(QStringLiteral(BANDORO_ID_APLICACAO));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icone.xpm")));

    // The interface is Portuguese whatever the machine's language: so are Qt's own dialogs
    // (file, print and page set-up) when their translation is installed.
    QTranslator traducaoQt;
    if (traducaoQt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);

#ifdef BANDORO_COM_X11
    bandoro::AcertaFilaX11AoFecharJanelas();
#endif
    // Before the main window: its start-up check must already see these faces.
    bandoro::RegistraFontesWine();
    bandoro::InstalaAcessibilidade();

    bandoro::TfrPrincipal principal;
    principal.show();
    if (const QString janela = JanelaPedida(QApplication::arguments());
        !janela.isNull() && !principal.AbreJanela(janela))
        std::fprintf(stderr, "bandoro: \"%s\" não é uma janela: use %s\n", qPrintable(janela),
                     qPrintable(principal.NomesDasJanelas().join(QStringLiteral(", "))));
    if (const QString foto = FotoPedida(QApplication::arguments()); !foto.isNull())
        principal.AbreFoto(foto);
    return QApplication::exec();
}

extern "C" Q_DECL_EXPORT const bandoro::PinturaSemTela *bandoro_pintura_sem_tela()
{
    static constexpr bandoro::PinturaSemTela pintura{
        [](int &argc, char **argv) -> QCoreApplication * {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return new QGuiApplication(argc, argv);
        },
        [](const bandoro::PlanoEtiquetas &plano, const QString &caminho, QString &erro) {
            return bandoro::GravaArquivo(
                bandoro::GeraPdf(bandoro::etiquetas::RelatorioEtiquetas(plano)), caminho, erro);
        },
    };
    return &pintura;
}
