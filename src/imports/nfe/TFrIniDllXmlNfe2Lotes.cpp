// The import batch pages of the query pages: the register of batches, the
// notes of one batch, one note's items, the export wizard of the register,
// the file names of the imports and every note of every batch.

#include "imports/nfe/TFrIniDllXmlNfe2Consultas.h"

#include "common/ProtegeJanela.h"
#include "common/Rotinasgerais.h"
#include "common/TFrInicialControles.h"
#include "common/QueryPool.h"
#include "fb/Query.h"
#include "imports/nfe/ArquivoNotaXml.h"
#include "imports/nfe/TFrExibeNfeFbTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

using consulta::QueryPool;

// Builds the pages inside one inner page control whose tabs stay hidden, so users move between
// them through buttons, double clicks and Mostra. The object names given here are the keys by
// which Grade, Pagina, Campo, Retorna and Mostra find things later; a renamed page or grid must be
// renamed in those calls too. Buttons created with a nullptr action get no handler here and are
// reached from elsewhere by name.
void TFrIniDllXmlNfe2Consultas::ConstroiLotes() {
    QWidget* p2 = NovaPagina(PageControlTab6, QStringLiteral("TabSheet6_2"), QString());
    ui::PageControl* c2 = NovoControle(p2, QStringLiteral("PageControlTab6_2"), false);

    // The register of batches.
    QWidget* p21 = NovaPagina(c2, QStringLiteral("TabSheet6_2_1"), QString::fromUtf8("Cadastro de Importações"));
    NovaGrade(p21, QStringLiteral("DBGrid1"),
              QString::fromUtf8("Duplo clique na linha abaixo para ver as notas da importação correspondente"));
    // "Exclui Importação" belongs to the batch maintenance, which connects
    // and enables it.
    Rodape(p21, {NovoBotao(p21, QStringLiteral("BitBtn6"), QStringLiteral("&Retornar"),
                           [this] { Retorna({"DBGrid1"}, QStringLiteral("TabSheet6_1")); }),
                 NovoBotao(p21, QStringLiteral("Button14"), QStringLiteral("Exporta"), [this] { Button14Click(); }),
                 NovoBotao(p21, QStringLiteral("Button51"), QStringLiteral("Nomes Arquivos"), [this] { Button51Click(); }),
                 NovoBotao(p21, QStringLiteral("Button63"), QString::fromUtf8("Exclui Importação"), nullptr)});
    // The clicked index is dropped: the handler reads the current record of the grid's dataset.
    // Every grid handler runs inside janela::Protege, because the handlers may throw, as
    // MostraNotasDaImportacao does for an empty code.
    connect(Grade(QStringLiteral("DBGrid1")), &QAbstractItemView::doubleClicked, this,
            [this] { janela::Protege([this] { DBGrid1DblClick(); }); });

    // The notes of one batch.
    QWidget* p22 = NovaPagina(c2, QStringLiteral("TabSheet6_2_2"), QString::fromUtf8("Notas da Importação"));
    auto* campos = new QHBoxLayout;
    // Each tuple holds the address of a member pointer, so assigning through *edit fills the
    // member itself, for example EditCodigo, which DBGrid1DblClick writes to later.
    for (auto [edit, nome, legenda] : std::initializer_list<std::tuple<QLineEdit**, const char*, const char*>>{
             {&EditCodigo, "EditCodigo", "CODIGO"},
             {&EditData, "EditData", "DATA"},
             {&EditHora, "EditHora", "HORA"},
             {&EditDescricao, "EditDescricao", "DESCRICAO"}}) {
        auto* rotulo = new QLabel(QLatin1String(legenda), p22);
        *edit = new QLineEdit(p22);
        (*edit)->setObjectName(QLatin1String(nome));
        (*edit)->setReadOnly(true);
        rotulo->setBuddy(*edit);
        campos->addWidget(rotulo);
        // Labels have no stretch and the four edits share 1 + 1 + 1 + 3 = 6 parts, so the
        // description receives half of the spare width.
        campos->addWidget(*edit, QLatin1String(nome) == QLatin1String("EditDescricao") ? 3 : 1);
    }
    // Added before the grid is created, so the batch fields come ahead of it in the page's
    // vertical layout. The cast relies on NovaPagina giving each page a QVBoxLayout.
    static_cast<QVBoxLayout*>(p22->layout())->addLayout(campos);
    ui::DBGrid* g2 = NovaGrade(p22, QStringLiteral("DBGrid2"), QStringLiteral("Duplo clique na linha para ver a nota"));
    Rodape(p22, {NovoBotao(p22, QStringLiteral("BitBtn7"), QStringLiteral("&Retornar"),
                           [this] { Retorna({"DBGrid2"}, QStringLiteral("TabSheet6_2/TabSheet6_2_1")); }),
                 NovoBotao(p22, QStringLiteral("BitBtn8"), QString::fromUtf8("Ítens"), [this] { BitBtn8Click(); }),
                 NovoBotao(p22, QStringLiteral("BitBtn10"), QStringLiteral("Ver XML"), [this] { BitBtn10Click(); }),
                 NovoBotao(p22, QStringLiteral("Button80"), QStringLiteral("Exporta Planilha"), nullptr)});
    connect(g2, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid2DblClick(); }); });
    // The title click delivers a column index, which the handler turns into the field name used as
    // the new order.
    connect(g2, &ui::DBGrid::titleClicked, this, [this](int c) { janela::Protege([this, c] { DBGrid2TitleClick(c); }); });

    // One note's items: the notes grid's own source on top.
    QWidget* p23 = NovaPagina(c2, QStringLiteral("TabSheet6_2_3"), QStringLiteral("DADOS DA NOTA"));
    Rodape(p23, {NovoBotao(p23, QStringLiteral("BitBtn9"), QStringLiteral("&Retornar"),
                           [this] {
                               // The top grid shares the notes grid's source.
                               Grade(QStringLiteral("DBGrid3"))->setDataSource(nullptr);
                               // DBGrid3 is left out of this list because its source belongs to
                               // DBGrid2, and giving it back here would take the query from the
                               // notes page being returned to. DBGrid2 is absent for the same
                               // reason: it must still be bound when that page shows again.
                               Retorna({"DBGrid4", "DBGrid5"}, QStringLiteral("TabSheet6_2/TabSheet6_2_2"));
                           }),
                 NovoBotao(p23, QStringLiteral("BitBtn11"), QStringLiteral("Ver XML"), nullptr)});
    NovaGrade(p23, QStringLiteral("DBGrid3"), QStringLiteral("Notas da importação"));
    NovaGrade(p23, QStringLiteral("DBGrid4"), QStringLiteral("DADOS DA NOTA - OUTROS"));
    NovaGrade(p23, QStringLiteral("DBGrid5"), QString::fromUtf8("DADOS DOS ÍTENS"));

    // The export wizard of the register: its second step has no content.
    QWidget* p25 = NovaPagina(c2, QStringLiteral("TabSheet6_2_5"), QString::fromUtf8("Exporta Importações"));
    // The wizard's steps live in their own control with hidden tabs; Button15 and Button19 move
    // its index forward and back.
    ui::PageControl* passos = NovoControle(p25, QStringLiteral("PageControlTab6_2_5"), false);
    QWidget* passo1 = NovaPagina(passos, QStringLiteral("TabSheet6_2_5_1"), QString());
    auto* grupo = new QGroupBox(QStringLiteral(" Exportar para "), passo1);
    grupo->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lg = new QVBoxLayout(grupo);
    auto* txt = new QRadioButton(QStringLiteral("arquivos txt delimitado"), grupo);
    txt->setObjectName(QStringLiteral("RadioTxt"));
    // Both radio buttons have the group box as parent, so Qt keeps them exclusive; checking this
    // one sets the initial choice.
    txt->setChecked(true);
    auto* html = new QRadioButton(QStringLiteral("arquivos html"), grupo);
    html->setObjectName(QStringLiteral("RadioHtml"));
    lg->addWidget(txt);
    lg->addWidget(html);
    passo1->layout()->addWidget(grupo);
    static_cast<QVBoxLayout*>(passo1->layout())->addStretch(1);
    Rodape(passo1, {NovoBotao(passo1, QStringLiteral("Button15"), QStringLiteral("AVANÇA -->>"), [this] { Button15Click(); })});
    QWidget* passo2 = NovaPagina(passos, QStringLiteral("TabSheet6_2_5_2"), QString());
    static_cast<QVBoxLayout*>(passo2->layout())->addStretch(1);
    Rodape(passo2, {NovoBotao(passo2, QStringLiteral("Button19"), QStringLiteral("<<--  RECUA"), [this] { Button19Click(); }),
                    NovoBotao(passo2, QStringLiteral("Button18"), QStringLiteral("AVANÇA -->>"), nullptr)});
    // This footer sits on the outer page, not on a step, so the return button stays in view during
    // both steps. Mostra is enough here because the wizard binds no grid that would have to give a
    // query back.
    Rodape(p25, {NovoBotao(p25, QStringLiteral("BitBtn23"), QStringLiteral("&Retornar"),
                           [this] { Mostra(QStringLiteral("TabSheet6_2/TabSheet6_2_1")); })});

    // The file names of every import; "Corrige Diretórios" belongs to the
    // batch maintenance.
    QWidget* p26 = NovaPagina(c2, QStringLiteral("TabSheet6_2_6"),
                              QStringLiteral("Nomes de arquivos importados (duplo clique para ver o arquivo)"));
    ui::DBGrid* g24 = NovaGrade(p26, QStringLiteral("DBGrid24"), QStringLiteral("Arquivos"));
    Rodape(p26, {NovoBotao(p26, QStringLiteral("Button79"), QStringLiteral("Exporta Planilha"), [this] { Button79Click(); }),
                 NovoBotao(p26, QStringLiteral("Button52"), QString::fromUtf8("Corrige Diretórios"), nullptr)});
    connect(g24, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { DBGrid24DblClick(); }); });
    connect(g24, &ui::DBGrid::titleClicked, this, [this](int c) { janela::Protege([this, c] { DBGrid24TitleClick(c); }); });

    // Every note of every batch.
    QWidget* p28 = NovaPagina(c2, QStringLiteral("TabSheet6_2_8"), QString::fromUtf8("Todas as Notas XML´s Importadas"));
    NovaGrade(p28, QStringLiteral("DBGrid35"), QStringLiteral("Notas"));
    Rodape(p28, {NovoBotao(p28, QStringLiteral("Button82"), QStringLiteral("Exporta txt"), [this] { Button82Click(); }),
                 NovoBotao(p28, QStringLiteral("Button83"), QStringLiteral("Exporta Planilha"), [this] { Button83Click(); })});
}

// The grid is bound before the page is shown, so a query that throws leaves the user on the
// current page. The other openers here keep the same order.
void TFrIniDllXmlNfe2Consultas::Button11Click() {
    Liga(Grade(QStringLiteral("DBGrid1")), [this] { return Modulo().CsImportacoes(); }, 300);
    Mostra(QStringLiteral("TabSheet6_2/TabSheet6_2_1"));
}

void TFrIniDllXmlNfe2Consultas::DBGrid1DblClick() {
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid1"));
    fb::Query* q = g->dataSource() ? g->DataSet() : nullptr;
    // The tests run from left to right: no source gives a null query, an empty register is at Eof,
    // and only then is it valid to read CODIGO.
    if (!q || q->Eof() || q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::ShowMessage(QString::fromUtf8("nenhum registro válido aqui"));
        return;
    }
    EditCodigo->setText(q->FieldByName(QStringLiteral("CODIGO")).AsString());
    EditData->setText(q->FieldByName(QStringLiteral("DATA")).AsString());
    EditHora->setText(q->FieldByName(QStringLiteral("HORA")).AsString());
    EditDescricao->setText(q->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // The empty order stands for the first opening; a field name arrives here only through a title
    // click.
    MostraNotasDaImportacao(EditCodigo->text(), QString());
}

void TFrIniDllXmlNfe2Consultas::MostraNotasDaImportacao(const QString& codigoImportacao, const QString& ordem) {
    // Checked before Liga, so a missing code leaves the grid with the query it already had.
    if (codigoImportacao.isEmpty())
        throw consulta::ErroConsulta(QString::fromUtf8("codigo da imporação não informado"));
    Liga(Grade(QStringLiteral("DBGrid2")), [&] { return Modulo().CsNotasDaImportacao(codigoImportacao, ordem); }, 300);
    Mostra(QStringLiteral("TabSheet6_2/TabSheet6_2_2"));
}

// Rebinding replaces the dataset, so the selected column and the record number are read first and
// put back afterwards. With row 5 of 20 selected, row 5 of the new order becomes current, which
// may be a different note. A grid without a source gives 0 and skips the row step.
void TFrIniDllXmlNfe2Consultas::ReordenaNotasDaImportacao(const QString& codigoImportacao, const QString& ordem) {
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid2"));
    const int coluna = g->SelectedIndex();
    const int linha = g->dataSource() ? g->DataSet()->RecNo() : 0;
    MostraNotasDaImportacao(codigoImportacao, ordem);
    // The row at the same place in the new order, and the same column.
    if (linha > 0 && linha <= g->DataSet()->RecordCount()) g->DataSet()->setRecNo(linha);
    g->setSelectedIndex(coluna);
}

void TFrIniDllXmlNfe2Consultas::DBGrid2TitleClick(int coluna) {
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid2"));
    if (!g->dataSource() || coluna < 0 || coluna >= g->ColumnCount()) return;
    // The batch code comes from the register's current row, not from EditCodigo. The register
    // therefore has to stay bound, on the same row, while the notes page is open.
    ReordenaNotasDaImportacao(Campo("DBGrid1", "CODIGO"), g->Column(coluna).FieldName());
}

void TFrIniDllXmlNfe2Consultas::DBGrid2DblClick() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exibir esta nota"))) return;
    Visualizador().ExecuteImportacaoNota(Campo("DBGrid2", "CODIMPORTACAO"), Campo("DBGrid2", "CODIGONFE"), QString());
}

void TFrIniDllXmlNfe2Consultas::BitBtn10Click() { Modulo().ExibeArquivoXmlDaNota(Campo("DBGrid2", "CODIGONFE")); }

void TFrIniDllXmlNfe2Consultas::BitBtn8Click() {
    // "DADOS DA NOTA - OUTROS": the note's ICMS totals; "DADOS DOS ÍTENS":
    // its items.
    const QString codigo = Campo("DBGrid2", "CODIGONFE");
    ui::DBGrid* nota = Grade(QStringLiteral("DBGrid3"));
    // Binds the top grid to the very source of DBGrid2, so both follow the same current record and
    // no second query is taken. Liga is avoided because it would manage this source as the grid's
    // own.
    nota->setDataSource(Grade(QStringLiteral("DBGrid2"))->dataSource());
    Liga(Grade(QStringLiteral("DBGrid4")), [&] { return Modulo().CsItensDaNotaVazia(codigo, QString()); }, 250);
    Liga(Grade(QStringLiteral("DBGrid5")), [&] { return Modulo().AbreTabelaDaNotaOrdenada(codigo, QString()); }, 250);
    // Liga caps the widths of the grids it binds; this one was bound by hand, so it needs its own
    // call.
    Rotinasgerais::LimitaLarguraColsDBGrid(nota, 250);
    Mostra(QStringLiteral("TabSheet6_2/TabSheet6_2_3"));
}

void TFrIniDllXmlNfe2Consultas::Button14Click() {
    Mostra(QStringLiteral("TabSheet6_2/TabSheet6_2_5"));
    // The inner control keeps the step it was last on. Without this call, a wizard left on its
    // second step would open there again.
    Mostra(QStringLiteral("TabSheet6_2_5_1"));
}

void TFrIniDllXmlNfe2Consultas::Button15Click() {
    auto* passos = Pagina(QStringLiteral("TabSheet6_2_5"))->findChild<ui::PageControl*>(QStringLiteral("PageControlTab6_2_5"));
    // The button sits on the first step, so the index goes from 0 to 1; Button19 on the second
    // step takes it from 1 back to 0.
    passos->setActivePageIndex(passos->ActivePageIndex() + 1);
}

void TFrIniDllXmlNfe2Consultas::Button19Click() {
    auto* passos = Pagina(QStringLiteral("TabSheet6_2_5"))->findChild<ui::PageControl*>(QStringLiteral("PageControlTab6_2_5"));
    passos->setActivePageIndex(passos->ActivePageIndex() - 1);
}

void TFrIniDllXmlNfe2Consultas::Button51Click() { MostraNomesArquivos(QString()); }

void TFrIniDllXmlNfe2Consultas::MostraNomesArquivos(const QString& ordem) {
    // Every file row of every import, whichever batch the register shows.
    Liga(Grade(QStringLiteral("DBGrid24")), [&] { return Modulo().CsNomesArqImportados(QString(), ordem); }, 400);
    Mostra(QStringLiteral("TabSheet6_2/TabSheet6_2_6"));
}

void TFrIniDllXmlNfe2Consultas::DBGrid24DblClick() {
    // Leaves before Campo is asked for fields of a grid that has no query bound.
    if (!Grade(QStringLiteral("DBGrid24"))->dataSource()) return;
    // The stored folder, file name and note id go together to the locator, and the path it yields
    // is what gets opened.
    Modulo().ExibeArquivoXml(
        LocalizaArquivoNotaXml(Campo("DBGrid24", "PATHARQ"), Campo("DBGrid24", "NOMEARQ"), Campo("DBGrid24", "INFNFE_ID"))
            .Caminho());
}

// Reopens the list ordered by the clicked column's field. Unlike the notes grid, it does not carry
// the selected row and column over.
void TFrIniDllXmlNfe2Consultas::DBGrid24TitleClick(int coluna) {
    ui::DBGrid* g = Grade(QStringLiteral("DBGrid24"));
    if (!g->dataSource() || coluna < 0 || coluna >= g->ColumnCount()) return;
    MostraNomesArquivos(g->Column(coluna).FieldName());
}
