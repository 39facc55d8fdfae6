/*
 * Asks for a default alias and a function suffix in a modal dialog. Execute fills the list from
 * the grid and runs MostraModal; double-clicking a name copies it into the edit, and BtOkClick
 * turns the edit's text into IndiceAliasPadrao and NomeAliasPadrao before accepting. Callers read
 * these two and SufixoFuncoes after Execute returns true.
 */
#include "tools/structure/pdxdbase/TFrDlgNomeAlias.h"

#include "common/CadastroPagina.h"
#include "text/TextoNaJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pranchelo {

TFrDlgNomeAlias* FrDlgNomeAlias = nullptr;

TFrDlgNomeAlias::TFrDlgNomeAlias(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrDlgNomeAlias"));
    // The name typed is the answer: its close is the prompt's cancel.
    registros::MarcaComoResposta(this);
    setWindowTitle(QStringLiteral("Definição do Ambiente de Dados"));
    auto* layout = new QVBoxLayout(this);
    auto* rotuloLista = new QLabel(QStringLiteral("Nomes dos Aliases"), this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    rotuloLista->setBuddy(ListBox1);
    auto* rotuloPadrao = new QLabel(QStringLiteral("Nome do Alias Padrão"), this);
    EdAliasPadrao = new QLineEdit(this);
    EdAliasPadrao->setObjectName(QStringLiteral("EdAliasPadrao"));
    rotuloPadrao->setBuddy(EdAliasPadrao);
    auto* nota = new QLabel(QStringLiteral("Usado para quando for necessário mais de uma instância de TTabelasApp"), this);
    auto* rotuloSufixo = new QLabel(QStringLiteral("Sufixo de Funções"), this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    rotuloSufixo->setBuddy(Edit2);
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloLista, ListBox1, rotuloPadrao, EdAliasPadrao, nota,
                                                      rotuloSufixo, Edit2})
        layout->addWidget(w);
    auto* botoes = new QHBoxLayout;
    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancela = new QPushButton(QStringLiteral("Cancela"), this);
    BtCancela->setObjectName(QStringLiteral("BtCancela"));
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancela);
    layout->addLayout(botoes);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    // Set to exec() by default; Execute calls it through this member so that another showing can
    // stand in.
    MostraModal = [this] { return exec(); };
}

bool TFrDlgNomeAlias::Execute(const QTableWidget* grade) {
    ListBox1->clear();
    // A null grid gives an empty list, and the dialog is still shown. Because empty cells are
    // passed over, a list position is not a grid row: with "A", an empty cell and "B" in rows 1 to
    // 3, "B" has position 1.
    for (int r = 1; grade && r < grade->rowCount(); ++r) {
        const QTableWidgetItem* item = grade->item(r, 0);
        if (item && !item->text().isEmpty()) ListBox1->addItem(text::TextoParaJanela(item->text()));
    }
    // A replaced MostraModal may never close the dialog; this keeps result() from still holding
    // the previous call's answer.
    setResult(QDialog::Rejected);
    return MostraModal() == QDialog::Accepted;
}

bool TFrDlgNomeAlias::SemAliases() const { return ListBox1->count() == 0; }

QString TFrDlgNomeAlias::SufixoFuncoes() const { return Edit2->text(); }

void TFrDlgNomeAlias::BtOkClick() {
    const QString nome = EdAliasPadrao->text();
    // An empty edit picks position 0 even when the list is empty, so the index alone does not
    // prove that an alias exists; SemAliases tells that.
    if (nome.isEmpty()) {
        IndiceAliasPadrao = 0;
        NomeAliasPadrao.clear();
    } else {
        // The loop stops at the first match, so of two names differing only in case the upper one
        // wins. Typing "dados" with "Base" and "DADOS" listed gives index 1, while the name kept
        // is "dados", as typed.
        IndiceAliasPadrao = -1;
        for (int i = 0; i < ListBox1->count() && IndiceAliasPadrao < 0; ++i)
            if (ListBox1->item(i)->text().compare(nome, Qt::CaseInsensitive) == 0) IndiceAliasPadrao = i;
        NomeAliasPadrao = nome;
    }
    accept();
}

void TFrDlgNomeAlias::ListBox1DblClick() {
    // An item can stay current after being deselected, so both are tested. The dialog stays open.
    if (QListWidgetItem* item = ListBox1->currentItem(); item && item->isSelected()) EdAliasPadrao->setText(item->text());
}

}  // namespace pranchelo
