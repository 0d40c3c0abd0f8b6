// The program's message dialogs, with Portuguese titles and buttons whatever the
// toolkit's language. Each is modal and returns when answered.
#pragma once

class QString;
class QWidget;

namespace bandoro {

// "Informação", information icon, one "OK" button.
void MostraInformacao(QWidget *pai, const QString &texto);

// "Confirmação", question icon, "&Sim" and "&Não"; true only for "&Sim".
bool Confirma(QWidget *pai, const QString &texto);

// "Erro", warning icon, one "OK" button.
void MostraErro(QWidget *pai, const QString &texto);

} // namespace bandoro
