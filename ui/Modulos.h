// The parts the windows load only when they are first needed (the print preview, the photo
// reader, the camera) live beside the program in a build tree and in its private folder once
// installed.
#pragma once

#include <QObject>
#include <QStringList>

namespace bandoro {

// The folders a module is looked for in, in order: beside the program, then where it is
// installed, relative to the program.
QStringList PastasDosModulos();

// The module's file in the first of `pastas` that has it; an empty text, and why in `erro`,
// when none has.
QString CaminhoDoModulo(const QString &arquivo, const QStringList &pastas, QString &erro);

// The one instance of the Qt plugin `arquivo` from the first of `pastas` that has it, kept
// with the plugin until the program ends; nullptr, and why in `erro`, in Portuguese but for
// the loader's own reason, when it cannot be loaded.
QObject *InstanciaDoPlugin(const QString &arquivo, const QStringList &pastas, QString &erro);

// The same, as the interface the plugin is expected to offer.
template <class Interface>
Interface *CarregaPlugin(const QString &arquivo, const QStringList &pastas, QString &erro)
{
    QObject *instancia = InstanciaDoPlugin(arquivo, pastas, erro);
    if (auto *interface = qobject_cast<Interface *>(instancia))
        return interface;
    if (instancia)
        erro = QStringLiteral("O módulo está danificado.");
    return nullptr;
}

} // namespace bandoro
