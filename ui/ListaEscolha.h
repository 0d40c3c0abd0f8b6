// A drop-down list that only accepts picks. Its own class so that screen readers can be
// given its name (which band it sets) as the name, where Qt on Linux would give the
// current item.
#pragma once

#include <QComboBox>

namespace bandoro {

class ListaEscolha : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

} // namespace bandoro
