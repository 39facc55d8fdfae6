/*
 * Builds the process-cover dialog in the constructor and refreshes its caption and status panels
 * on every show. The three print buttons share one slot, BitBtn2Click, and differ only in the tag
 * they pass. The running totals and row number are members shared by the reports, so they keep
 * their values until ZeraTotais is called.
 */
#include "reports/TFrRelatorios2.h"

#include "common/RotuloCaminho.h"
#include "db/query/Tdmarquivos.h"
#include "records/TInfServico.h"
#include "reports/RelatoriosComum.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFrRelatorios2* FrRelatorios2 = nullptr;

TFrRelatorios2::TFrRelatorios2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrRelatorios2"));
    auto* v = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(QStringLiteral(" DADOS PARA CAPA DE PROCESSO "), this);
    auto* form = new QFormLayout(GroupBox1);
    // Adds one captioned row to the form. With an extra widget the two share the row, and the
    // stretch of 1 gives the spare width to the main field.
    auto linha = [&](const QString& rotulo, QWidget* campo, QWidget* extra = nullptr) {
        auto* l = new QLabel(rotulo, GroupBox1);
        l->setBuddy(campo);
        if (!extra) {
            form->addRow(l, campo);
            return;
        }
        auto* h = new QHBoxLayout;
        h->addWidget(campo, 1);
        h->addWidget(extra);
        form->addRow(l, h);
    };
    EditOrgao = new QLineEdit(relatorios::LinhaSecretaria(), GroupBox1);
    EditInteressado = new QLineEdit(GroupBox1);
    EditInscricao = new QLineEdit(GroupBox1);
    EditInscricao->setAccessibleName(QStringLiteral("Inscrição do interessado"));
    EditInscricao->setMaximumWidth(110);
    EditProcesso = new QLineEdit(GroupBox1);
    ComboTipo = new QComboBox(GroupBox1);
    // Index 0 is only the prompt, so a real kind of process has index 1 or 2.
    ComboTipo->addItems({QStringLiteral("DEFINA O TIPO DE PROCESSO"), QStringLiteral("Auto de Infração"),
                         QStringLiteral("Notificação Fiscal")});
    MemoJuntada = new QPlainTextEdit(GroupBox1);
    MemoJuntada->setPlainText(
        QStringLiteral("Neste ato faço a juntada da mídia anexa (CD), contendo todas as peças do presente \nprocesso."));
    linha(QStringLiteral("ÓRGÃO / ENTIDADE DE ORIGEM"), EditOrgao);
    linha(QStringLiteral("INTERESSADO"), EditInteressado, EditInscricao);
    linha(QStringLiteral("NÚMERO DO PROCESSO"), EditProcesso);
    linha(QStringLiteral("TIPO DE PROCESSO"), ComboTipo);
    linha(QStringLiteral("Texto da juntada"), MemoJuntada);
    auto* botoes = new QHBoxLayout;
    // Each entry holds the address of a button member, which lets the loop create the button and
    // store it in the class. The order here fixes the tags: cover 1, media cover 2, joining term
    // 3.
    const std::pair<QPushButton**, QString> defs[] = {{&BitBtnCapa, QStringLiteral("Capa Processo")},
                                                      {&BitBtnMidia, QStringLiteral("Capa de Mídia")},
                                                      {&BitBtnJuntada, QStringLiteral("Termo de Juntada de Mídia")}};
    int tag = 0;
    for (const auto& [botao, texto] : defs) {
        *botao = new QPushButton(texto, GroupBox1);
        // The lambda needs its own copy: a reference to tag would outlive the constructor's local
        // variable.
        const int t = ++tag;
        connect(*botao, &QPushButton::clicked, this, [this, t] { BitBtn2Click(t); });
        botoes->addWidget(*botao);
    }
    form->addRow(botoes);
    v->addWidget(GroupBox1);
    auto* b = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Retornar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    b->addWidget(BitBtn1);
    b->addStretch(1);
    v->addStretch(1);
    v->addLayout(b);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    Painel0 = new QLabel(StatusBar1);
    Painel1 = new RotuloCaminho(StatusBar1);
    StatusBar1->addWidget(Painel0);
    StatusBar1->addWidget(Painel1, 1);
    v->addWidget(StatusBar1);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrRelatorios2::BitBtn1Click);
}

void TFrRelatorios2::ZeraTotais() {
    for (double* t : {TotaisA, TotaisB, TotaisC, TotaisD}) std::fill(t, t + 15, 0.0);
    // The row number restarts at 1, the number of the first row, while the sums restart at 0.
    NumeroOrdem = 1;
}

void TFrRelatorios2::PosicionaAssinatura(int numero, report::Element& imagem) {
    relatorios::PosicionaAssinatura(numero, imagem);
}

void TFrRelatorios2::FormShow() {
    setWindowTitle(servico.TextoServico());
    // Without the data module both panels are emptied, so no server or database name from an
    // earlier show remains.
    Painel0->setText(text::TextoParaJanela(dmarquivos ? dmarquivos->NomeServidor() : QString()));
    Painel1->setText(text::TextoParaJanela(dmarquivos ? dmarquivos->NomeBancoDeDados() : QString()));
}

void TFrRelatorios2::BitBtn1Click() { close(); }

// Running FormShow here rather than in the constructor picks up a service or database changed
// between two shows of the same window.
void TFrRelatorios2::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}
