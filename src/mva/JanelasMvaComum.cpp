/*
 * Helpers that reach the audit query module through the global dmarquivos, read or load grids, and
 * build named controls. Loading goes through Dm, which raises when the module is missing, whereas
 * the status bar text is simply left as it was.
 */
#include "mva/JanelasMvaComum.h"

#include "common/RotuloCaminho.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "ui/DBGrid.h"
#include "text/TextoNaJanela.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace mvajanelas {

Tdmarquivos& Dm() {
    if (!dmarquivos) throw Rotinasgerais::Erro(QStringLiteral("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

// The tests run from the outside in: grid, data source, query, then open and on a row, so each
// step relies on the one before.
fb::Query* LinhaAtual(ui::DBGrid* grade) {
    fb::Query* q = grade && grade->dataSource() ? grade->DataSet() : nullptr;
    return q && q->Active() && !q->IsEmpty() && !q->Eof() ? q : nullptr;
}

QString Campo(ui::DBGrid* grade, const char* campo) {
    fb::Query* q = LinhaAtual(grade);
    return q ? q->FieldByName(QLatin1String(campo)).AsString() : QString();
}

// The old query is released before abre runs, so an exception from abre leaves setDataSource and
// the width limit unreached.
void Carrega(ui::DBGrid* grade, int largura, const std::function<ui::DataSource*()>& abre) {
    Tdmarquivos& dm = Dm();
    dm.LiberaGrade(grade);
    grade->setDataSource(abre());
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, largura);
}

ui::DBGrid* Grade(QWidget* pai, const char* nome) {
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QLatin1String(nome));
    return g;
}

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto) {
    return inicial::Botao(pai, QLatin1String(nome), texto);
}

void SemAcao(QPushButton* botao) { botao->setEnabled(false); }

// With dono as context, Qt drops the connection when dono is destroyed, so acao may capture it.
// Protege surrounds the action because exceptions must not escape into Qt's event loop.
void AoClicar(QObject* dono, QAbstractButton* botao, std::function<void()> acao) {
    QObject::connect(botao, &QAbstractButton::clicked, dono, [acao] { janela::Protege(acao); });
}

QLabel* Titulo(QWidget* pai, const QString& texto) { return inicial::Titulo(pai, texto); }

// Both labels are handed back through the reference parameters and belong to the bar, so the
// caller must not delete them. The second takes the remaining width.
QStatusBar* BarraStatus(QWidget* pai, QLabel*& servidor, QLabel*& banco) {
    auto* barra = new QStatusBar(pai);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    servidor = new QLabel(barra);
    servidor->setFixedWidth(200);
    banco = new RotuloCaminho(barra);
    barra->addWidget(servidor);
    barra->addWidget(banco, 1);
    return barra;
}

void MostraStatus(QLabel* servidor, QLabel* banco) {
    if (!dmarquivos) return;
    servidor->setText(text::TextoParaJanela(dmarquivos->NomeServidor()));
    banco->setText(text::TextoParaJanela(dmarquivos->NomeBancoDeDados()));
}

}  // namespace mvajanelas
