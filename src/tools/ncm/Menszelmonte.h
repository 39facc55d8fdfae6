#pragma once

// The NCM tool's error and SQL message window: the failure text above the
// lines of the statement that failed, numbered, which "Salvar" writes to a
// text file. While it exists it receives the failure reports of the data
// module (and of the shared query frame), so every caught database error of
// the tool shows here before it is raised again.

#include "common/TFrMensBrevanton2.h"

#include <QStringList>

#include <functional>

namespace zelmonte {

class TFrMensZelmonte : public TFrMensBrevanton2 {
    Q_OBJECT
public:
    explicit TFrMensZelmonte(QWidget* parent = nullptr);
    ~TFrMensZelmonte() override;

    // The message in Memo1 and the lines numbered from 1 in the grid, then
    // Mostra.
    void Execute(const QString& mensagem, const QStringList& lista);
    // The caption from TextoTituloJanela, then one modal show.
    void Mostra();

    // The modal show itself (tests put a recorder in its place).
    std::function<int()> MostraModal;

private:
    Relator anterior_;
};

// The one instance of the program (created at start-up).
extern TFrMensZelmonte* FrMensZelmonte;

}  // namespace zelmonte
