#include "tools/structure/shell/TFrLembretes.h"

#include "common/Geralbrevanton_4.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "text/Cp1252.h"
#include "ui/CaixaEditavel.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pranchelo {

TFrLembretes* FrLembretes = nullptr;

QStringList TFrLembretes::TextoPadrao() {
    return {QStringLiteral("FALTA:"),
            QString(),
            QStringLiteral("NA CONSTRUÇÃO DE PROJETO SISTEMA:"),
            QString(),
            QStringLiteral("- analizar porque chave primária não está funcionando"),
            QStringLiteral("- mudar o tipo de campo de código para um string descritivo"),
            QStringLiteral("- acrescentar indices secundários"),
            QStringLiteral("- acrescentar associações"),
            QStringLiteral("- dar opção para detalhes de campo na forma de página separada com OpenWindow"),
            QString(),
            QStringLiteral("EM MIGRA DADOS PARA INTERBASE"),
            QString(),
            QStringLiteral("- ver erro apresentado na execução da rotina"),
            QString()};
}

TFrLembretes::TFrLembretes(QWidget* parent)
    : QDialog(parent), Arquivo(MontaCaminho(Rotinasgerais::DiretorioAplicacao(), QStringLiteral("lembretes.txt"))) {
    setObjectName(QStringLiteral("FrLembretes"));
    setWindowTitle(QStringLiteral("Lembretes"));
    resize(800, 500);
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Fechar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    auto* rotulo = new QLabel(QStringLiteral("&Lembretes"), this);
    barra->addWidget(BitBtn1);
    barra->addStretch();
    barra->addWidget(rotulo);
    layout->addLayout(barra);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    rotulo->setBuddy(Memo1);
    layout->addWidget(Memo1, 1);
    DefineLinhas(TextoPadrao());
    mostradas_ = Linhas();
    modificado_ = false;
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { modificado_ = true; });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    MostraModal = [this] { return exec(); };
}

QStringList TFrLembretes::Linhas() const { return Memo1->toPlainText().split(QLatin1Char('\n')); }

// A file the box cannot hold whole is shown in part, read-only, and never
// saved over the file (FormClose).
void TFrLembretes::DefineLinhas(const QStringList& linhas) {
    ui::PoeTextoEditavel(Memo1, linhas.join(QLatin1Char('\n')));
}

void TFrLembretes::FormShow() {
    if (Rotinasgerais::ExisteArquivo(Arquivo)) {
        // The break after the last line ends it; it opens no line. A file
        // that cannot be read, or holds a NUL, is named and not shown.
        try {
            text::RelatorioLeitura leitura;
            DefineLinhas(Rotinasgerais::LeLinhasTexto(Arquivo, leitura));
        } catch (const Rotinasgerais::Erro& e) {
            ui::ShowMessage(e.message());
        }
    }
    // Loading is no change; what the box holds now is what a declined
    // change goes back to.
    mostradas_ = Linhas();
    modificado_ = false;
}

void TFrLembretes::FormClose() {
    if (!modificado_) return;
    if (!ui::TextoInteiro(Memo1)) {
        ui::ShowMessage(ui::RecusaTextoCortado(QStringLiteral("gravado")));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("lembretes modificado. Salva-o"))) {
        // Declined: the change is let go, never shown or written again.
        DefineLinhas(mostradas_);
        modificado_ = false;
        return;
    }
    try {
        Rotinasgerais::GravaLinhasTexto(Arquivo, Linhas());
        modificado_ = false;
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

int TFrLembretes::Mostra() {
    FormShow();
    const int r = MostraModal();
    FormClose();
    return r;
}

}  // namespace pranchelo
