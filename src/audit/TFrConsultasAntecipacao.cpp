// The audit query window's pages of anticipation checks: the test listing
// of entry items by anticipation type, the register of data dependencies
// (read only), the emitters and recipients with a home-state substitute
// registration, the debit statements the anticipations take into account,
// and the imported NF-e notes with the purchases against sales. Totals are
// exact decimal sums of the column values.

#include "audit/TFrConsultas.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "reports/Triagemrelatanttotal.h"
#include "db/query/Tdmarquivos.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "report/Generator.h"
#include "reports/RelatoriosComum.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

Tdmarquivos& Modulo() {
    // Stops with a message when the module has not been created, so the calls below need no null
    // test.
    if (!dmarquivos) throw Rotinasgerais::Erro(S("módulo de consultas da auditoria não criado"));
    return *dmarquivos;
}

}  // namespace

// ---------------------------------------------------------------- building

void TFrConsultas::ConstroiTestaAntecipacao(QWidget* pagina) {
    // The page must already have a QVBoxLayout; the cast gives null for any other layout.
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    auto* grupo = new QGroupBox(S(" FILTRO TIPO "), pagina);
    grupo->setObjectName(S("GroupBoxFiltroTipo"));
    auto* lg = new QHBoxLayout(grupo);
    auto* botoes = new QButtonGroup(grupo);
    botoes->setExclusive(true);
    // The position of a text is the type number: "Parcial" stands third, gets button id 2, and
    // TipoTesteAntecipacao then returns 2. Reordering the texts changes what each button filters.
    const char* textos[] = {"Todos", "Total", "Parcial", "Não Antecip.", "Com Retenç", "Quitado Fonte", "Não definido"};
    for (int i = 0; i < 7; ++i) {
        QPushButton* b = inicial::Botao(grupo, S("SpeedButtonTipo%1").arg(i), S(textos[i]));
        b->setCheckable(true);
        botoes->addButton(b, i);
        lg->addWidget(b);
        BotoesTipoTeste[i] = b;
    }
    // The exclusive group keeps one button pressed from here on. idClicked answers to clicks
    // alone, so this initial choice starts no fill.
    BotoesTipoTeste[0]->setChecked(true);
    lg->addStretch(1);
    l->addWidget(grupo);
    connect(botoes, &QButtonGroup::idClicked, this,
            [this](int) { janela::Protege([this] { Preenche(TestaAntecipacao); }); });
}

void TFrConsultas::ConstroiDependencias(QWidget* pagina) {
    auto* l = qobject_cast<QVBoxLayout*>(pagina->layout());
    // The order matches the first three names in CamposDependencia, which MostraDependencia pairs
    // with the boxes by index.
    const char* titulos[] = {" TÍTULO ", " DESCRIÇÃO ", " SOLUÇÃO "};
    for (int i = 0; i < 3; ++i) {
        auto* grupo = new QGroupBox(S(titulos[i]), pagina);
        auto* lg = new QVBoxLayout(grupo);
        MemosDependencia[i] = new QPlainTextEdit(grupo);
        MemosDependencia[i]->setObjectName(S("MemoDependencia%1").arg(i + 1));
        MemosDependencia[i]->setReadOnly(true);
        lg->addWidget(MemosDependencia[i]);
        l->addWidget(grupo);
    }
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(S("SITUAÇÃO DA DEPENDÊNCIA:"), pagina));
    EditEstadoDependencia = new QLineEdit(pagina);
    EditEstadoDependencia->setObjectName(S("EditEstadoDependencia"));
    EditEstadoDependencia->setReadOnly(true);
    linha->addWidget(EditEstadoDependencia);
    linha->addStretch(1);
    l->addLayout(linha);
}

// ---------------------------------------------------------------- test page

int TFrConsultas::TipoTesteAntecipacao() const {
    for (int i = 1; i < 7; ++i)
        if (BotoesTipoTeste[i]->isChecked()) return i;
    return 0;
}

void TFrConsultas::TestaRegistrosAntecipacao() {
    // Here the grid is released before the fill and not after Mostra, so the listing's rows are
    // still bound when the method returns.
    Modulo().LiberaGrade(Grade(TestaAntecipacao));
    Preenche(TestaAntecipacao);
    Mostra();
}

// ---------------------------------------------------------------- dependencies

void TFrConsultas::MostraDependencia() {
    ui::DBGrid* g = Grade(Dependencias);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    // CamposDependencia also works as a switch: while it is empty no field is read and the boxes
    // go blank. The at() calls below rely on this test, as they need its four names.
    const bool linha = q && q->Active() && !q->IsEmpty() && !q->Eof() && !CamposDependencia.isEmpty();
    for (int i = 0; i < 3; ++i)
        MemosDependencia[i]->setPlainText(
            text::TextoParaJanela(linha ? q->FieldByName(CamposDependencia.at(i)).AsString() : QString()));
    EditEstadoDependencia->setText(linha ? q->FieldByName(CamposDependencia.at(3)).AsString() : QString());
}

void TFrConsultas::ConsultaDependencias() {
    // Drops the link of an earlier showing, so the fill does not trigger MostraDependencia on rows
    // that are still being loaded.
    QObject::disconnect(linhaDependencia_);
    Preenche(Dependencias);
    ui::DBGrid* g = Grade(Dependencias);
    // Only the code stays as a grid column; the long texts of the current row appear in the boxes
    // beside it.
    g->ClearColumns();
    g->AddColumn(S("CODIGO"));
    // Set before the signal is connected, because MostraDependencia shows blanks without these
    // names. The fourth one feeds the state field.
    CamposDependencia = {S("TITULO"), S("DESCRICAO"), S("SOLUCAO"), S("ESTADO")};
    if (fb::Query* q = g->DataSet()) {
        linhaDependencia_ = connect(q, &fb::Query::currentChanged, this, [this](int) { MostraDependencia(); });
        q->First();
    }
    // Called directly as well, for the cases where no row change is signalled, such as an empty
    // result or no query; the boxes are then cleared.
    MostraDependencia();
    Mostra();
    // Disconnected before the release, so that letting go of the rows cannot call back into
    // MostraDependencia.
    QObject::disconnect(linhaDependencia_);
    Modulo().LiberaGrade(g);
}

void TFrConsultas::RetornaDependenciasClick() {
    QObject::disconnect(linhaDependencia_);
    Modulo().LiberaGrade(Grade(Dependencias));
    // With the names gone, the next call blanks the three boxes and the state field before the
    // window closes.
    CamposDependencia.clear();
    MostraDependencia();
    reject();
}

// ---------------------------------------------------------------- lists

int TFrConsultas::ConsultaEmitDestComIestQz() {
    // This page serves two lists. Both methods set the flag, the heading and the visible controls
    // before filling, since either may have been shown last; a control added for one must be
    // hidden in the other.
    demonstDebitos_ = false;
    Cabecalho(ListasAntecipacao)->setText(text::TextoParaJanela(S(Definicao(ListasAntecipacao).titulo)));
    BtExportaEmitDest->setVisible(true);
    BtImprimeDemonst->setVisible(false);
    GrupoAssinaturaDemonst->setVisible(false);
    Preenche(ListasAntecipacao);
    return Mostra();
}

int TFrConsultas::ConsultaDemonstDebitos() {
    demonstDebitos_ = true;
    Cabecalho(ListasAntecipacao)->setText(S("Autos Notificações e Denúncias Expontâneas consideradas nas Antecipações"));
    BtExportaEmitDest->setVisible(false);
    BtImprimeDemonst->setVisible(true);
    GrupoAssinaturaDemonst->setVisible(true);
    Preenche(ListasAntecipacao);
    return Mostra();
}

void TFrConsultas::ExportaEmitDestTxt() {
    ui::DBGrid* g = Grade(ListasAntecipacao);
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    if (!q) return;
    const QString arquivo = ui::dialogs().SaveFile(S("Exporta TXT"), Rotinasgerais::PastaExportaTxt(),
                                                   S("exporta_EmitDestComIEST_QZ.txt"),
                                                   S("arquivos TXT|*.txt|todos os arquivos|*.*"));
    // An empty name is a cancelled dialog; no file is written.
    if (arquivo.isEmpty()) return;
    Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
}

void TFrConsultas::ImprimeDemonstDebitosClick() {
    ui::DBGrid* g = Grade(ListasAntecipacao);
    // The old printout of the statements only points to the new reports.
    ImprimeRelatAntecObsoleto(g->dataSource() ? g->DataSet() : nullptr);
}

// ---------------------------------------------------------------- NF-e notes

bool TFrConsultas::ArmazemXmlPronto() {
    // The store is opened only when it is not connected yet. The message appears only if that
    // attempt returns false; an exception from it goes on to the caller.
    if (Dmxmlfb2().BancoConectado()) return true;
    if (Modulo().AbreBancoXml()) return true;
    ui::ShowMessage(S("banco de dados XML não pode ser aberto"));
    return false;
}

void TFrConsultas::MostraNotasXml(QualNotasXml qual, const char* titulo) {
    // Released before the store is checked, so when it cannot be opened the method ends with no
    // old notes in the grid and without calling Mostra.
    Dmxmlfb2().LiberaGrade(Grade(NotasXml));
    if (!ArmazemXmlPronto()) return;
    // The kind is recorded before Preenche runs, because the same page and grid serve the three
    // listings.
    notasXml_ = qual;
    Cabecalho(NotasXml)->setText(text::TextoParaJanela(S(titulo)));
    LabelNotasXml2->clear();
    GrupoTotaisXml->setVisible(qual == QualNotasXml::Comparativo);
    Preenche(NotasXml);
    if (qual == QualNotasXml::Comparativo) {
        // Exact sums of the three columns over every row; the grid stays on
        // the last row.
        fb::Query& q = *Grade(NotasXml)->DataSet();
        const QString colunas[] = {S("TOT_ENTRADAS"), S("TOT_SAIDAS"), S("SALDO")};
        // One sum per column, in the order of colunas. The balance is added up from its own column
        // and not worked out from the other two sums.
        fb::Decimal somas[3] = {};
        for (q.First(); !q.Eof(); q.Next())
            for (int i = 0; i < 3; ++i) {
                fb::Decimal v;
                // Cells without a readable amount are skipped. Two rows of 100.10 and 50.05 give
                // exactly 150.15.
                if (report::AmountOf(q.FieldByName(colunas[i]).value(), colunas[i], q.RecNo(), v))
                    somas[i] = report::AddExact(somas[i], v);
            }
        if (!q.IsEmpty()) q.Last();
        for (int i = 0; i < 3; ++i)
            TotaisXml[i]->setText(text::TextoParaJanela(relatorios::FormataValorExato(somas[i])));
    }
    Mostra();
}

// The two arguments are unnamed and unused: whatever the caller passes does not narrow the
// listing. The same goes for the outgoing notes.
void TFrConsultas::ConsultaNotasEntradasXml(const QString&, const QString&) {
    MostraNotasXml(QualNotasXml::Entradas, "CONSULTA XML IMPORTADOS - NOTAS DE ENTRADAS");
}

void TFrConsultas::ConsultaNotasSaidasXml(const QString&, const QString&) {
    MostraNotasXml(QualNotasXml::Saidas, "CONSULTA XML IMPORTADOS - NOTAS DE SAÍDAS");
}

void TFrConsultas::ComparativoComprasVendasXml() {
    MostraNotasXml(QualNotasXml::Comparativo, "COMPARATIVO COMPRAS E VENDAS SOBRE XML IMPORTADOS");
}
