/*
 * Shows reported database failures in a modal window, which installs itself as the receiver of the
 * reports for as long as it lives.
 */
#include "tools/ncm/Menszelmonte.h"
#include "text/TextoNaJanela.h"

#include "tools/ncm/Libncm_geral.h"

#include <QSplitter>

namespace zelmonte {

TFrMensZelmonte* FrMensZelmonte = nullptr;

TFrMensZelmonte::TFrMensZelmonte(QWidget* parent) : TFrMensBrevanton2(parent) {
    setObjectName(QStringLiteral("FrMensZelmonte"));
    setWindowTitle(QStringLiteral("FrMensZelmonte"));
    resize(932, 604);
    Splitter1->setSizes({121, 440});
    MostraModal = [this] { return exec(); };
    // The earlier receiver is kept so that the destructor can put it back; the lambda holds this
    // and must not outlive the window.
    anterior_ = DefineRelator([this](const QString& mensagem, const QStringList& linhas, const QString& detalhe) {
        // When a detail text comes with the report, linhas is not shown.
        if (detalhe.isEmpty()) {
            Execute(mensagem, linhas);
        } else {
            PreparaMensagemDetalhe(mensagem, detalhe);
            Mostra();
        }
    });
}

TFrMensZelmonte::~TFrMensZelmonte() { DefineRelator(anterior_); }

void TFrMensZelmonte::Execute(const QString& mensagem, const QStringList& lista) {
    PreparaExecute(mensagem, lista);
    Mostra();
}

void TFrMensZelmonte::Mostra() {
    setWindowTitle(text::TextoParaJanela(TextoTituloJanela()));
    MostraModal();
}

}  // namespace zelmonte
