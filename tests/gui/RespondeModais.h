// Lets GUI tests answer modal dialogs without a person: each expected dialog gets a
// handler, run from the dialog's own event loop; a modal dialog that nobody expected is
// closed after a grace period and reported, so a test fails instead of hanging.
#pragma once

#include "report/FontesWine.h"
#include "ui/Acessibilidade.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

class RespondeModais : public QObject {
public:
    using Resposta = std::function<void(QWidget *)>;

    RespondeModais()
    {
        connect(&vigia_, &QTimer::timeout, this, &RespondeModais::Verifica);
        vigia_.start(10);
    }

    // The next modal dialog that shows goes to `resposta`.
    void Espera(Resposta resposta) { respostas_.push_back(std::move(resposta)); }

    bool TodasUsadas() const { return respostas_.empty(); }
    const QStringList &Inesperados() const { return inesperados_; }

    // Handlers for the common cases.
    static Resposta ClicaBotao(const QString &texto, QString *mensagem = nullptr,
                               QString *titulo = nullptr)
    {
        return [=](QWidget *janela) {
            auto *caixa = qobject_cast<QMessageBox *>(janela);
            QVERIFY2(caixa, qPrintable(QStringLiteral("expected a message box, got ") +
                                       janela->metaObject()->className()));
            if (mensagem)
                *mensagem = caixa->text();
            if (titulo)
                *titulo = caixa->windowTitle();
            for (QAbstractButton *botao : caixa->buttons())
                if (botao->text() == texto)
                    return botao->click();
            QFAIL(qPrintable(QStringLiteral("no button ") + texto));
        };
    }

private:
    static void Fecha(QWidget *modal)
    {
        if (auto *dialogo = qobject_cast<QDialog *>(modal))
            dialogo->reject();
        else
            modal->close();
    }

    void Marca(QWidget *modal)
    {
        // Addresses are reused: forget a dialog once it is gone.
        tratados_.insert(modal);
        connect(modal, &QObject::destroyed, this, [this, modal] { tratados_.remove(modal); });
    }

    void Verifica()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->isHidden() || tratados_.contains(modal))
            return;
        if (!respostas_.empty()) {
            Marca(modal);
            Resposta resposta = std::move(respostas_.front());
            respostas_.pop_front();
            // Run it from a fresh event so that this watch keeps working in nested loops.
            QTimer::singleShot(0, modal, [resposta, modal] {
                const QPointer<QWidget> guarda = modal;
                resposta(modal);
                // A handler that failed half-way may leave its dialog open: close it, or the
                // test would wait for it forever.
                if (guarda && guarda->isVisible() && QTest::currentTestFailed())
                    Fecha(guarda);
            });
            desde_ = {};
            return;
        }
        if (desde_ != modal) {
            desde_ = modal;
            relogio_.start();
        } else if (relogio_.elapsed() > PrazoInesperadoMs) {
            inesperados_ << QStringLiteral("%1 \"%2\"")
                                .arg(QLatin1String(modal->metaObject()->className()),
                                     modal->windowTitle());
            Marca(modal);
            Fecha(modal);
        }
    }

    static constexpr int PrazoInesperadoMs = 3000;
    QTimer vigia_;
    std::deque<Resposta> respostas_;
    QSet<QWidget *> tratados_;
    QPointer<QWidget> desde_;
    QElapsedTimer relogio_;
    QStringList inesperados_;
};

// Wayland lets no client activate its own window or place the pointer, and headless Weston
// has no keyboard, so Qt 6.4's text input breaks on typed text: tests that need these
// skip there, saying which.
inline bool EmWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

// Replaces a text field's text by typing it; on Wayland, where Qt 6.4's text input
// dereferences headless Weston's missing seat on a key event in a text field, the text goes in
// as an input method would put it.
inline void DigitaNoCampo(QLineEdit *campo, const QString &texto)
{
    if (EmWayland()) {
        campo->clear();
        campo->insert(texto);
        return;
    }
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, texto);
}

// Runs a GUI test on the offscreen platform unless another one was asked for, with the
// typefaces and accessible interfaces the program installs at start-up.
#define BANDORO_TESTE_GUI(Classe)                                                                  \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication aplicacao(argc, argv);                                                        \
        bandoro::RegistraFontesWine();                                                             \
        bandoro::InstalaAcessibilidade();                                                          \
        Classe teste;                                                                              \
        return QTest::qExec(&teste, argc, argv);                                                   \
    }
