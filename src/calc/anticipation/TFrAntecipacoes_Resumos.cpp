// The yearly summaries of partial and of total anticipation: the query page
// with its rows and column totals, the calculation sheet that the summary
// list walks with the compensations ticked, the drill-down of a sheet line
// into the monthly statements and the CSV exports with their heading block.

#include "calc/anticipation/TFrAntecipacoes.h"
#include "common/PerguntaSeAbre.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "records/TBaseOpcRelAnt.h"
#include "calc/anticipation/TFrConsultas2.h"
#include "calc/anticipation/TFrConsultas2Comum.h"
#include "db/query/ColunasResumoAntParc.h"
#include "db/query/Tdmarquivosapl.h"
#include "mva/JanelasMvaComum.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "db/application/TListRelatorios.h"
#include "reports/Triagemrelatantparcial.h"
#include "reports/Triagemrelatanttotal.h"
#include "text/Cp1252.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"
#include "text/EscritorArquivo.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace mvajanelas;
using namespace consultas2;
using namespace Geralbrevanton;

namespace {

// The Qt parent passed in takes ownership, so the returned pointer is for reaching the panel later
// and is not to be deleted by hand. The object name is widened byte by byte as Latin-1, which
// suits the plain ASCII names passed here.
QWidget* Painel(QWidget* pai, const char* nome) {
    auto* p = new QWidget(pai);
    p->setObjectName(QLatin1String(nome));
    // The minimum keeps a panel visible as a strip even while its labels have no text yet.
    p->setMinimumSize(24, 24);
    return p;
}

QLineEdit* Edicao(QWidget* pai, const char* nome, const QString& texto, const QString& rotulo) {
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(QLatin1String(nome));
    // The caption is a separate QLabel, so the field is also given that text as its accessible
    // name for screen readers.
    e->setAccessibleName(rotulo);
    return e;
}

// The totals box: a caption over each value label.
QGroupBox* Totais(QWidget* pai, const QStringList& nomes, const std::vector<QLabel**>& valores,
                  const QStringList& objetos) {
    // The three lists run in parallel and are indexed by the position in nomes: valores and
    // objetos need at least as many entries, since nothing here checks their lengths. valores
    // holds the addresses of the form's own label pointers, so this function fills those members
    // in and the query methods can write the sums through them later. With seven captions the grid
    // has columns 0 to 6, captions in row 0 and values in row 1, each value showing "0,00" until a
    // query has run.
    auto* g = new QGroupBox(QStringLiteral(" TOTAIS "), pai);
    auto* l = new QGridLayout(g);
    for (int i = 0; i < nomes.size(); ++i) {
        l->addWidget(new QLabel(nomes[i], g), 0, i);
        *valores[size_t(i)] = NovoRotulo(g, objetos[i], QStringLiteral("0,00"));
        (*valores[size_t(i)])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->addWidget(*valores[size_t(i)], 1, i);
    }
    return g;
}

}  // namespace

// ================================================================ building

void TFrAntecipacoes::ConstroiResumoParcial(QWidget* pagina) {
    // Builds the partial summary inside pagina as a heading panel over two inner pages, the query
    // with its totals and the calculation sheet, and connects their events at the end. The
    // connections come last because they take the widgets as senders, so each one has to be
    // created first. A click takes one of two paths: what changes the query goes through
    // CsResumoAntParcial, while what changes just the arithmetic goes straight to
    // CalculaResumoAntParcial.
    auto* l = new QVBoxLayout(pagina);
    Panel13 = Painel(pagina, "Panel13");
    {
        auto* lp = new QHBoxLayout(Panel13);
        lp->addWidget(Titulo(Panel13, QStringLiteral("RESUMO DA ANTECIPAÇÃO PARCIAL - FORMATO 2")));
        // Label6 is more than decoration: CsResumoAntParcial writes the year into it and
        // DadosImpressaoParcial reads that text back as the year to print, so it must hold the
        // year alone.
        Label6 = NovoRotulo(Panel13, QStringLiteral("Label6"));
        Label32 = NovoRotulo(Panel13, QStringLiteral("Label32"));
        lp->addWidget(Label6);
        lp->addWidget(Label32);
        lp->addStretch(1);
    }
    l->addWidget(Panel13);
    PageControlTab1_2_3 = NovasPaginas(pagina, "PageControlTab1_2_3");
    l->addWidget(PageControlTab1_2_3, 1);

    // The query page.
    TabSheet1_2_3_1 = NovaPagina(PageControlTab1_2_3, "TabSheet1_2_3_1", QStringLiteral("CONSULTA RESUMO"));
    {
        auto* lq = new QVBoxLayout(TabSheet1_2_3_1);
        Panel7 = Painel(TabSheet1_2_3_1, "Panel7");
        Label7 = NovoRotulo(Panel7, QStringLiteral("Label7"));
        (new QHBoxLayout(Panel7))->addWidget(Label7);
        lq->addWidget(Panel7);
        DBGrid3 = Grade(TabSheet1_2_3_1, "DBGrid3");
        lq->addWidget(DBGrid3, 1);
        lq->addWidget(Totais(TabSheet1_2_3_1,
                             {QStringLiteral("Ant. a Recolher"), QStringLiteral("Total Recolhido"), QStringLiteral("Juros"),
                              QStringLiteral("Acrésc. Moratórios"), QStringLiteral("Multa"),
                              QStringLiteral("Principal"), QStringLiteral("A Recolher 2")},
                             {&Label8, &Label9, &Label10, &Label11, &Label12, &Label13, &Label17},
                             {QStringLiteral("Label8"), QStringLiteral("Label9"), QStringLiteral("Label10"),
                              QStringLiteral("Label11"), QStringLiteral("Label12"), QStringLiteral("Label13"),
                              QStringLiteral("Label17")}));
        // The order of the two texts is a contract with FormaCalculo, which goes by position: the
        // first option gives "1" to the query and the second gives "0". Swapping them here would
        // swap the results without any error.
        RadioGroup2 = GrupoRadio(TabSheet1_2_3_1, "RadioGroup2", QStringLiteral(" Forma de calculo "),
                                 {QStringLiteral("Diferença de Alíquotas"), QStringLiteral("Débito menos Crédito")}, 1,
                                 Radios2);
        Button2 = Botao(TabSheet1_2_3_1, "Button2", QStringLiteral("Cálculos"));
        BitBtn8 = Botao(TabSheet1_2_3_1, "BitBtn8", QStringLiteral("&Retorna"));
        BitBtn9 = Botao(TabSheet1_2_3_1, "BitBtn9", QStringLiteral("IMPRIME"));
        BitBtn10 = Botao(TabSheet1_2_3_1, "BitBtn10", QStringLiteral("EXPORTA TXT"));
        BitBtn11 = Botao(TabSheet1_2_3_1, "BitBtn11", QStringLiteral("EXPORTA HTML"));
        SemAcao(BitBtn9);
        SemAcao(BitBtn11);
        lq->addLayout(Linha({RadioGroup2, Button2, BitBtn9, BitBtn10, BitBtn11, BitBtn8}));
    }

    // The calculation sheet.
    TabSheet1_2_3_2 = NovaPagina(PageControlTab1_2_3, "TabSheet1_2_3_2", QStringLiteral("CÁLCULO DO RESUMO"));
    {
        auto* ls = new QVBoxLayout(TabSheet1_2_3_2);
        Panel8 = Painel(TabSheet1_2_3_2, "Panel8");
        Label16 = NovoRotulo(Panel8, QStringLiteral("Label16"));
        (new QHBoxLayout(Panel8))->addWidget(Label16);
        ls->addWidget(Panel8);
        StringGrid1 = new QTableWidget(TabSheet1_2_3_2);
        StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
        // DetalhaLinhaResumo serves both sheets and tells them apart by this property: 1 means the
        // total sheet and any other value the partial one. StringGrid2 gets 1 for that reason.
        StringGrid1->setProperty("Tag", 2);
        // With editing off, a double click on a cell is free to mean the drill-down instead of
        // opening an editor over the calculated value.
        StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ls->addWidget(StringGrid1, 1);
        Panel9 = Painel(TabSheet1_2_3_2, "Panel9");
        auto* lc = new QGridLayout(Panel9);
        CheckBox1 = Caixa(Panel9, "CheckBox1", QStringLiteral("Zera Saldos Negativos"), true);
        CheckBox4 = Caixa(Panel9, "CheckBox4", QStringLiteral("Zera Saldo Negativo Final a Recolher"), true);
        CheckBox5 = Caixa(Panel9, "CheckBox5", QStringLiteral("Compensa Pagamemtos"), true);
        CheckBox6 = Caixa(Panel9, "CheckBox6", QStringLiteral("COMPENSA pagamento e AI/NF/DE"), true);
        CheckBox11 = Caixa(Panel9, "CheckBox11", QStringLiteral("Compensa Saldo Negativo Anterior"), true);
        CheckBox13 = Caixa(Panel9, "CheckBox13", QStringLiteral("Sem o Título Compensa no Relatório"), false);
        // The boxes fill a grid three to a row: i / 3 gives the row and i % 3 the column, so the
        // fifth box, with i = 4, lands in row 1, column 1. The comma operator places the box
        // before i is raised.
        int i = 0;
        for (QCheckBox* c : {CheckBox1, CheckBox4, CheckBox5, CheckBox6, CheckBox11, CheckBox13})
            lc->addWidget(c, i / 3, i % 3), ++i;
        ls->addWidget(Panel9);
        auto* rotSaldo = new QLabel(QStringLiteral("Saldo Negativo Inicial:"), TabSheet1_2_3_2);
        Edit6 = Edicao(TabSheet1_2_3_2, "Edit6", QStringLiteral("0"), QStringLiteral("Saldo Negativo Inicial:"));
        rotSaldo->setBuddy(Edit6);
        Button24 = Botao(TabSheet1_2_3_2, "Button24", QStringLiteral("<<< Atribui"));
        auto* rotAss = new QLabel(QStringLiteral("Tipo de Assinatura:"), TabSheet1_2_3_2);
        Edit5 = Edicao(TabSheet1_2_3_2, "Edit5", QStringLiteral("0"), QStringLiteral("Tipo de Assinatura:"));
        rotAss->setBuddy(Edit5);
        Button39 = Botao(TabSheet1_2_3_2, "Button39", QStringLiteral("<<- Procura"));
        ls->addLayout(Linha({rotSaldo, Edit6, Button24, rotAss, Edit5, Button39}));
        BitBtn12 = Botao(TabSheet1_2_3_2, "BitBtn12", QStringLiteral("&Retorna"));
        BitBtn13 = Botao(TabSheet1_2_3_2, "BitBtn13", QStringLiteral("IMPRIME"));
        BitBtn14 = Botao(TabSheet1_2_3_2, "BitBtn14", QStringLiteral("EXPORTA EXCEL"));
        BitBtn15 = Botao(TabSheet1_2_3_2, "BitBtn15", QStringLiteral("EXPORTA HTML"));
        Button25 = Botao(TabSheet1_2_3_2, "Button25", QStringLiteral("Valor Principal"));
        Button26 = Botao(TabSheet1_2_3_2, "Button26", QStringLiteral("Autos/Notificações"));
        Button27 = Botao(TabSheet1_2_3_2, "Button27", QStringLiteral("Deuncias Expont."));
        Button28 = Botao(TabSheet1_2_3_2, "Button28", QStringLiteral("Ver Autos e Notif."));
        Button29 = Botao(TabSheet1_2_3_2, "Button29", QStringLiteral("Ver Denunc. Expont."));
        Button45 = Botao(TabSheet1_2_3_2, "Button45", QStringLiteral("Totais Anuais"));
        // The HTML export and two of the lists have no behaviour.
        for (QPushButton* b : {BitBtn15, Button26, Button27}) SemAcao(b);
        // Two rows, so that the page fits a screen 1024 wide.
        ls->addLayout(Linha({BitBtn13, BitBtn14, BitBtn15, Button25, Button26}));
        ls->addLayout(Linha({Button27, Button28, Button29, Button45, BitBtn12}));
    }

    // A change of the form of calculation alters the figures the database returns, so it has to
    // query again; the check boxes below work on rows already loaded and merely recalculate. The
    // clicked signal is used because toggled would fire for both buttons when the choice moves
    // from one to the other, running the query twice.
    connect(Radios2[0], &QRadioButton::clicked, this, [this] { janela::Protege([this] { CsResumoAntParcial(); }); });
    connect(Radios2[1], &QRadioButton::clicked, this, [this] { janela::Protege([this] { CsResumoAntParcial(); }); });
    for (QCheckBox* c : {CheckBox1, CheckBox4, CheckBox5, CheckBox6, CheckBox11, CheckBox13})
        AoClicar(this, c, [this] { CalculaResumoAntParcial(); });
    AoClicar(this, Button2, [this] { CalculaResumoAntParcial(); });
    // The typed text is converted before the list is touched, then the balance is stored and the
    // sheet rebuilt. CalculaResumoAntParcial reads SaldoInicial back before it clears the list,
    // which is why storing it first is enough.
    AoClicar(this, Button24, [this] {
        const fb::Decimal saldo = Rotinasgerais::ValidaValorDigitado(QStringLiteral("Saldo Negativo Inicial"), Edit6->text());
        ListaParc.AtribuiSaldoInicial(saldo);
        CalculaResumoAntParcial();
    });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        janela::Protege([this, r, c] { DetalhaLinhaResumo(StringGrid1, r, c); });
    });
    // DBGrid2 is not created in this method, so it has to exist by the time the page is built. The
    // slot takes no index: the year comes from AnoResumoParc, which must already match the row
    // that was double clicked.
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { janela::Protege([this] { CsResumoAntParcial(); }); });
    // The number tells ExportaResumo which file to write: 1 is the partial summary from the query
    // page, 2 the partial one from the sheet and 3 the total one.
    AoClicar(this, BitBtn10, [this] { ExportaResumo(1); });
    AoClicar(this, BitBtn14, [this] { ExportaResumo(2); });
    AoClicar(this, Button45, [this] { ListaParc.MostraTotaisAnuais(ListaParc.ListaTotaisAno); });
    AoClicar(this, Button39, [this] { ProcuraTipoAssinatura(Edit5); });
    // Report 41 of the sheet's list, with the year the page shows.
    AoClicar(this, BitBtn13, [this] {
        // The record is built for each print, so the signature type is validated and the list
        // prepared anew at every click. An invalid signature type throws inside
        // DadosImpressaoParcial and the report is not started.
        const ImpressaoResumoParcial d = DadosImpressaoParcial();
        ImprimeResumoMensalAntParcial(*d.lista, d.ano);
    });
}

// Builds the total summary as two nested levels of pages: the outer level goes from the list of
// years to the summary, and the summary holds its own query and sheet pages. It follows the layout
// of ConstroiResumoParcial, but has no choice of calculation form and no field for an initial
// balance, so here the query depends on the year and on the compensation box alone.
void TFrAntecipacoes::ConstroiResumoTotal(QWidget* pagina) {
    PageControlTab2_2 = SubPaginas(pagina, "PageControlTab2_2");
    TabSheet2_2_1 = NovaPagina(PageControlTab2_2, "TabSheet2_2_1", QString());
    {
        auto* l = new QVBoxLayout(TabSheet2_2_1);
        l->addWidget(Titulo(TabSheet2_2_1, QStringLiteral("ANTECIPAÇÕES - SELECIONA EXERCÍCIO")));
        DBGrid4 = Grade(TabSheet2_2_1, "DBGrid4");
        l->addWidget(DBGrid4, 1);
        BitBtn16 = Botao(TabSheet2_2_1, "BitBtn16", QStringLiteral("&Retorna"));
        l->addWidget(BitBtn16);
    }
    TabSheet2_2_2 = NovaPagina(PageControlTab2_2, "TabSheet2_2_2", QString());
    auto* l = new QVBoxLayout(TabSheet2_2_2);
    Panel21 = Painel(TabSheet2_2_2, "Panel21");
    {
        auto* lp = new QHBoxLayout(Panel21);
        lp->addWidget(Titulo(Panel21, QStringLiteral("RESUMO DA ANTECIPAÇÃO TOTAL")));
        // As with Label6 on the partial side, the text of this label is read back as the printed
        // year by DadosImpressaoTotal, so nothing but the year belongs in it.
        Label29 = NovoRotulo(Panel21, QStringLiteral("Label29"));
        Label33 = NovoRotulo(Panel21, QStringLiteral("Label33"));
        lp->addWidget(Label29);
        lp->addWidget(Label33);
        lp->addStretch(1);
    }
    l->addWidget(Panel21);
    PageControlTab2_2_2 = NovasPaginas(TabSheet2_2_2, "PageControlTab2_2_2");
    l->addWidget(PageControlTab2_2_2, 1);

    TabSheet2_2_2_1 = NovaPagina(PageControlTab2_2_2, "TabSheet2_2_2_1", QStringLiteral("CONSULTA"));
    {
        auto* lq = new QVBoxLayout(TabSheet2_2_2_1);
        Panel6 = Painel(TabSheet2_2_2_1, "Panel6");
        auto* lp = new QHBoxLayout(Panel6);
        Label31 = NovoRotulo(Panel6, QStringLiteral("Label31"));
        Label34 = NovoRotulo(Panel6, QStringLiteral("Label34"));
        lp->addWidget(Label31);
        lp->addWidget(Label34);
        lq->addWidget(Panel6);
        DBGrid5 = Grade(TabSheet2_2_2_1, "DBGrid5");
        lq->addWidget(DBGrid5, 1);
        lq->addWidget(Totais(TabSheet2_2_2_1,
                             {QStringLiteral("Ant. a Recolher"), QStringLiteral("ICMS Retido"), QStringLiteral("Principal"),
                              QStringLiteral("Valor a Recolher"), QStringLiteral("Denúncias"), QStringLiteral("Autos/NF"),
                              QStringLiteral("A Recolher 2")},
                             {&Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &Label27},
                             {QStringLiteral("Label20"), QStringLiteral("Label21"), QStringLiteral("Label22"),
                              QStringLiteral("Label23"), QStringLiteral("Label24"), QStringLiteral("Label25"),
                              QStringLiteral("Label27")}));
        Button4 = Botao(TabSheet2_2_2_1, "Button4", QStringLiteral("Cálculos"));
        BitBtn17 = Botao(TabSheet2_2_2_1, "BitBtn17", QStringLiteral("&Retorna"));
        BitBtn21 = Botao(TabSheet2_2_2_1, "BitBtn21", QStringLiteral("EXPORTA HTML"));
        SemAcao(BitBtn21);
        lq->addLayout(Linha({Button4, BitBtn21, BitBtn17}));
    }
    TabSheet2_2_2_2 = NovaPagina(PageControlTab2_2_2, "TabSheet2_2_2_2", QStringLiteral("PLANILHA DE CÁLCULOS"));
    {
        auto* ls = new QVBoxLayout(TabSheet2_2_2_2);
        Panel12 = Painel(TabSheet2_2_2_2, "Panel12");
        Label18 = NovoRotulo(Panel12, QStringLiteral("Label18"));
        (new QHBoxLayout(Panel12))->addWidget(Label18);
        ls->addWidget(Panel12);
        StringGrid2 = new QTableWidget(TabSheet2_2_2_2);
        StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
        // The value 1 marks this grid as the total sheet for DetalhaLinhaResumo; without it a
        // double click would look up the partial statements.
        StringGrid2->setProperty("Tag", 1);
        StringGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ls->addWidget(StringGrid2, 1);
        Panel10 = Painel(TabSheet2_2_2_2, "Panel10");
        auto* lc = new QGridLayout(Panel10);
        CheckBox9 = Caixa(Panel10, "CheckBox9", QStringLiteral("Zerar Saldos Negativos"), true);
        CheckBox10 = Caixa(Panel10, "CheckBox10", QStringLiteral("Zerar Saldo Negativo Final a Recolher"), true);
        CheckBox7 = Caixa(Panel10, "CheckBox7", QStringLiteral("Compensa Pagamemtos"), true);
        CheckBox8 = Caixa(Panel10, "CheckBox8", QStringLiteral("COMPENSA pagamento e AI/NF/DE"), true);
        CheckBox12 = Caixa(Panel10, "CheckBox12", QStringLiteral("Compensa Saldo Negativo Anterior"), true);
        CheckBox2 = Caixa(Panel10, "CheckBox2", QStringLiteral("Sem o Título Compensa no Relatório"), false);
        int i = 0;
        for (QCheckBox* c : {CheckBox9, CheckBox10, CheckBox7, CheckBox8, CheckBox12, CheckBox2})
            lc->addWidget(c, i / 3, i % 3), ++i;
        ls->addWidget(Panel10);
        Panel11 = Painel(TabSheet2_2_2_2, "Panel11");
        // Two rows, so that the page fits a screen 1024 wide.
        auto* linhas = new QVBoxLayout(Panel11);
        // These two rows are created without a parent and pass into the ownership of the outer
        // layout through addLayout. The widgets put into them are already children of Panel11, so
        // the layouts just position them.
        auto* lb = new QHBoxLayout;
        auto* lb2 = new QHBoxLayout;
        linhas->addLayout(lb);
        linhas->addLayout(lb2);
        auto* rotAss = new QLabel(QStringLiteral("Tipo de Assinatura:"), Panel11);
        Edit4 = Edicao(Panel11, "Edit4", QStringLiteral("0"), QStringLiteral("Tipo de Assinatura:"));
        rotAss->setBuddy(Edit4);
        Button38 = Botao(Panel11, "Button38", QStringLiteral("<<- Procura"));
        BitBtn18 = Botao(Panel11, "BitBtn18", QStringLiteral("&Retorna"));
        BitBtn19 = Botao(Panel11, "BitBtn19", QStringLiteral("IMPRIME"));
        BitBtn20 = Botao(Panel11, "BitBtn20", QStringLiteral("EXPORTA EXCEL"));
        Button41 = Botao(Panel11, "Button41", QStringLiteral("Ver Pagos DAEs GNREs"));
        Button42 = Botao(Panel11, "Button42", QStringLiteral("Valor Principal"));
        Button43 = Botao(Panel11, "Button43", QStringLiteral("Autos/Notificações"));
        Button44 = Botao(Panel11, "Button44", QStringLiteral("Deuncias Expont."));
        // A braced list in a range-for needs one element type. This one mixes labels, edits and
        // buttons, so each pointer is cast to QWidget*; the list for the second row holds nothing
        // but buttons and needs no cast.
        for (QWidget* w : {static_cast<QWidget*>(rotAss), static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Button38),
                           static_cast<QWidget*>(BitBtn19), static_cast<QWidget*>(BitBtn20)})
            lb->addWidget(w);
        lb->addStretch(1);
        for (QWidget* w : {Button41, Button42, Button43, Button44, BitBtn18}) lb2->addWidget(w);
        lb2->addStretch(1);
        ls->addWidget(Panel11);
    }

    // CheckBox12 is left out of this list on purpose, since it has a handler of its own that runs
    // the query too. A new option belongs here if it affects the sheet's arithmetic alone.
    for (QCheckBox* c : {CheckBox7, CheckBox8, CheckBox9, CheckBox10, CheckBox2})
        AoClicar(this, c, [this] { CalculaResumoAntTotal(); });
    // The compensation of the previous negative balance also changes what
    // the total query keeps: query and sheet again, so the grid's totals and
    // the sheet tell the same.
    AoClicar(this, CheckBox12, [this] { CsResumoAntTotal(); });
    AoClicar(this, Button4, [this] { CalculaResumoAntTotal(); });
    connect(StringGrid2, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        janela::Protege([this, r, c] { DetalhaLinhaResumo(StringGrid2, r, c); });
    });
    AoClicar(this, BitBtn20, [this] { ExportaResumo(3); });
    AoClicar(this, Button38, [this] { ProcuraTipoAssinatura(Edit4); });
    // Report 31 of the sheet's list, with the year the page shows.
    AoClicar(this, BitBtn19, [this] {
        const ImpressaoResumoTotal d = DadosImpressaoTotal();
        ImprimeResumoMensalAntTotal(*d.lista, d.ano);
    });
    // Button3 is not created in this method and must exist before it runs. The list of years is
    // loaded at each click, for the establishment current at that moment, so a change of
    // establishment shows up the next time the button is used.
    AoClicar(this, Button3, [this] {
        Carrega(DBGrid4, 200, [] { return dmarquivosapl->AbreCsExercicios(servico.Estab.CODIGO); });
        Mostra(TabSheet2_2_2);
    });
    // The principal detail (1 partial, 2 total) and the list of every debit
    // statement, in the query window.
    AoClicar(this, Button25, [] { JanelaConsultas2().MostraDetVlrPrincResAnt(1); });
    AoClicar(this, Button42, [] { JanelaConsultas2().MostraDetVlrPrincResAnt(1); });
    AoClicar(this, Button41, [] { JanelaConsultas2().MostraDetVlrPrincResAnt(2); });
    for (QPushButton* b : {Button43, Button44, Button28, Button29})
        AoClicar(this, b, [] { JanelaConsultas2().MostraTodosDemonstDebito(0, 0); });
}

// ================================================================ partial

QString TFrAntecipacoes::FormaCalculo() const {
    // Maps the position of the marked radio button to the code the query takes: position 0 gives
    // "1", and any other result gives "0".
    return ItemMarcado(Radios2) == 0 ? QStringLiteral("1") : QStringLiteral("0");
}

// Runs the query with the options of the moment, fills the totals and headings from its result and
// then hands over to CalculaResumoAntParcial, which builds the sheet from the same data set.
// AnoResumoParc has to be set beforehand. Although the query page is filled here too, the user
// ends on the calculation sheet.
void TFrAntecipacoes::CsResumoAntParcial() {
    // The one monthly partial summary, in the form of calculation chosen;
    // its columns are those the page totals and the list loads.
    TBaseOpcRelAnt opcoes;
    opcoes.Inscricao = servico.Estab.INSCRICAOESTADUAL;
    opcoes.CodEstab = servico.Estab.CODIGO;
    opcoes.Ano = AnoResumoParc;
    opcoes.FormaCalculo = FormaCalculo();
    Carrega(DBGrid3, 200, [&opcoes] { return Dm().AntecParcResumo_3(opcoes); });
    namespace c = resumoantparc;
    // The reference is taken after Carrega, so that it refers to the data set the grid shows now
    // and not to one from an earlier query.
    fb::Query& q = *DBGrid3->DataSet();
    // Each label is paired with the column summed into it, and the pairs must follow the captions
    // given to Totais when the page was built. Label17, for example, stands under "A Recolher 2"
    // and takes the ARecolher2 column. A new total has to be added in both places.
    const std::vector<std::pair<QLabel*, const char*>> totais = {
        {Label8, c::AntDevida3}, {Label9, c::ValorTotal}, {Label10, c::Juros},     {Label11, c::Acresc},
        {Label12, c::Multa},     {Label13, c::ValorPrinc}, {Label17, c::ARecolher2}};
    for (const auto& t : totais) t.first->setText(text::TextoParaJanela(SomaFormatada(q, QLatin1String(t.second))));
    Label6->setText(text::TextoParaJanela(AnoResumoParc));
    Label32->setText(
        text::TextoParaJanela(QStringLiteral("codigos de receitas considerados: ") + ReceitasAntecParcial));
    Label7->setText(text::TextoParaJanela(ListaRelatorios.TituloRelatorio(41)));
    // The cast on the first element gives the braced list a single type: Label1 is a label, while
    // the panels are already QWidget pointers.
    for (QWidget* w : {static_cast<QWidget*>(Label1), Panel13, Panel7, Panel8, Panel9})
        PintaPainel(w, CorTelaAntParcial);
    CalculaResumoAntParcial();
    Mostra(TabSheet1_2_3_2);
}

// Rebuilds the sheet from the rows already loaded, without querying. The order matters: the list
// is cleared, then given the options, then loaded, and shown last, so that the options are in
// place when the rows are read.
void TFrAntecipacoes::CalculaResumoAntParcial() {
    // The initial balance given with "<<< Atribui" stays through every
    // recalculation.
    const fb::Decimal saldo = ListaParc.SaldoInicial;
    ListaParc.Limpa();
    ListaParc.SaldoInicial = saldo;
    ListaParc.ZeraSaldosNegativos = CheckBox1->isChecked() ? 1 : 0;
    ListaParc.ZeraArecolherNegativo = CheckBox4->isChecked() ? 1 : 0;
    ListaParc.CompensaPagtos = CheckBox5->isChecked() ? 1 : 0;
    ListaParc.CompensaAiNfDe = CheckBox6->isChecked() ? 1 : 0;
    ListaParc.CompensaSdoNegativo = CheckBox11->isChecked() ? 1 : 0;
    // Three outcomes: -1 when the box asks for no compensation title, otherwise 1 or 0 after the
    // compensation option. It copies CompensaSdoNegativo, so it has to come after that assignment.
    // With CheckBox11 ticked and CheckBox13 clear the result is 1; ticking CheckBox13 turns it
    // into -1 while the compensation itself stays on.
    ListaParc.TituloCompensa = CheckBox13->isChecked() ? -1 : ListaParc.CompensaSdoNegativo;
    // Before the first query the grid has no data source. The list then stays empty and is shown
    // that way, so a click on a check box at that stage does no harm to the data.
    if (DBGrid3->dataSource()) {
        ListaParc.CarregaDoDataSet(*DBGrid3->DataSet());
        // The list and DBGrid3 share one data set, so the cursor is put back on the first row
        // after the load; otherwise the query page could be left standing on another row.
        DBGrid3->DataSet()->First();
    }
    ListaParc.ExibeNaGrade(StringGrid1);
    // Columns 0 and 1 hold the year and the month, the same two that DetalhaLinhaResumo reads.
    for (int c : {0, 1}) StringGrid1->resizeColumnToContents(c);
    Label16->setText(text::TextoParaJanela(ListaRelatorios.TituloRelatorio(41)));
    Mostra(TabSheet1_2_3_2);
}

// ================================================================== total

void TFrAntecipacoes::MarcaPaginasAntTotal() {
    for (QWidget* w : {static_cast<QWidget*>(Label2), Panel6, Panel12, Panel10, Panel11})
        PintaPainel(w, CorTelaAntTotal);
    Label34->setText(text::TextoParaJanela(ListaRelatorios.TituloRelatorio(31)));
    Label18->setText(text::TextoParaJanela(ListaRelatorios.TituloRelatorio(31)));
}

// Queries, fills the totals and headings, and lets CalculaResumoAntTotal build the sheet from the
// same rows. The compensation box is an argument of the query itself, so its state here and in the
// sheet must agree; running both from this method keeps them in step. The query page is shown
// first, but the sheet is the page left in front, because the calculation ends by showing it.
void TFrAntecipacoes::CsResumoAntTotal() {
    const bool compensa = CheckBox12->isChecked();
    Carrega(DBGrid5, 200, [this, compensa] {
        return Dm().AntecTotalResumo(servico.Estab.INSCRICAOESTADUAL, servico.Estab.CODIGO, AnoResumoTotal, compensa);
    });
    fb::Query& q = *DBGrid5->DataSet();
    const std::vector<std::pair<QLabel*, const char*>> totais = {
        {Label20, "C_ANT_RECOLHER"}, {Label21, "ICMS_RETIDO"}, {Label22, "VALOR_PRINC"}, {Label23, "VALOR_A_RECOLHER"},
        {Label24, "VLR_DEN_EXP"},    {Label25, "VLR_AI_NF"},   {Label27, "A_RECOLHER_2"}};
    for (const auto& t : totais) t.first->setText(text::TextoParaJanela(SomaFormatada(q, QLatin1String(t.second))));
    Label29->setText(text::TextoParaJanela(AnoResumoTotal));
    Label33->setText(text::TextoParaJanela(QStringLiteral("codigos de receitas considerados: ") + ReceitasAntecTotal));
    Label31->setText(text::TextoParaJanela(ListaRelatorios.TituloRelatorio(31)));
    Mostra(TabSheet2_2_2_1);
    CalculaResumoAntTotal();
}

// Works like CalculaResumoAntParcial, with the same order of clearing, setting options, loading
// and showing, but carries no initial balance over the clearing.
void TFrAntecipacoes::CalculaResumoAntTotal() {
    ListaTotal.Limpa();
    ListaTotal.ZeraSaldosNegativos = CheckBox9->isChecked() ? 1 : 0;
    ListaTotal.ZeraArecolherNegativo = CheckBox10->isChecked() ? 1 : 0;
    ListaTotal.CompensaPagtos = CheckBox7->isChecked() ? 1 : 0;
    ListaTotal.CompensaAiNfDe = CheckBox8->isChecked() ? 1 : 0;
    ListaTotal.CompensaSdoNegativo = CheckBox12->isChecked() ? 1 : 0;
    ListaTotal.TituloCompensa = CheckBox2->isChecked() ? -1 : ListaTotal.CompensaSdoNegativo;
    // This option has no check box: it is fixed at 1 and has to be set again each time, because
    // the list has just been cleared.
    ListaTotal.CompensaOutrasReduc = 1;
    if (DBGrid5->dataSource()) {
        ListaTotal.CarregaDoDataSet(*DBGrid5->DataSet());
        DBGrid5->DataSet()->First();
    }
    ListaTotal.ExibeNaGrade(StringGrid2);
    for (int c : {0, 1}) StringGrid2->resizeColumnToContents(c);
    Mostra(TabSheet2_2_2_2);
}

// ============================================================= drill-down

TFrAntecipacoes::Detalhe TFrAntecipacoes::DetalheDaColuna(bool total, const QString& titulo) {
    struct Coluna {
        const char* titulo;
        const char* nome;
        const char* parcial;
        const char* total;
    };
    // Each sheet's column by its heading; a heading of the other sheet or
    // none of these opens nothing.
    static const Coluna colunas[] = {
        {"ANT_DEVIDA", "calculos", "MostraCalcAntParcMes", nullptr},
        {"CALCULADA", "calculos", nullptr, "MostraCalcAntTotalMes"},
        {"LIMITE_MENSAL", "limite mensal", "MostraRetidosAntParcMes", nullptr},
        {"RETIDA FONTE", "retido", nullptr, "MostraRetidosAntTotalMes"},
        {"VALOR_PRINC", "Daes pagos", "MostraDaesAntParcMes", "MostraDaesAntTotalMes"},
        {"VLR_AI_NF", "Autos ou Notificações", "MostraAutosNotifAntParcial", "MostraAutosNotifAntTotal"},
        {"VLR_DEN_EXP", "Denuncias Expontâneas", "MostraDenunExpAntParcial", "MostraDenunExpAntTotal"},
    };
    // The accented names are stored as UTF-8, hence fromUtf8; reading them as Latin-1 would garble
    // the question shown to the user.
    for (const Coluna& c : colunas) {
        const char* entrada = total ? c.total : c.parcial;
        if (entrada && titulo == QString::fromUtf8(c.titulo))
            return {QString::fromUtf8(c.nome), QString::fromUtf8(entrada)};
    }
    return {QStringLiteral("coluna não gera consulta"), QString()};
}

// Turns a double click into a statement: year and month come from columns 0 and 1 of the line, and
// the kind of statement from the heading in row 0 of the clicked column. On the sheet with Tag 1,
// a click under "VLR_AI_NF" on a line with month 3 asks for confirmation and then opens
// MostraAutosNotifAntTotal for that month. Row 0 is refused at once because it holds the headings.
void TFrAntecipacoes::DetalhaLinhaResumo(QTableWidget* grade, int linha, int coluna) {
    if (linha < 1 || coluna < 0) return;
    // QTableWidget returns a null item for a cell that was not filled. Reading it as an empty
    // string makes the month conversion fail further down, so a blank line opens nothing.
    auto texto = [grade](int r, int c) {
        const QTableWidgetItem* i = grade->item(r, c);
        return i ? i->text() : QString();
    };
    // These members are set before the month is checked, so a double click on a subtotal line also
    // replaces the year and month remembered from the last line.
    AnoLinha = texto(linha, 0);
    MesLinha = texto(linha, 1);
    // Only a month's line has statements: the subtotal and total lines
    // (months 90, 99 and 0) open nothing.
    bool ok = false;
    const int mes = MesLinha.toInt(&ok);
    if (!ok || mes < 1 || mes > 12) return;
    const bool total = grade->property("Tag").toInt() == 1;
    const Detalhe d = DetalheDaColuna(total, texto(0, coluna));
    if (!Rotinasgerais::Pergunta(QStringLiteral("Mostrar ") + d.nome + QStringLiteral(" de ") + MesLinha +
                                 QStringLiteral("/") + AnoLinha))
        return;
    if (d.entrada.isEmpty()) {
        ui::ShowMessage(QStringLiteral("clique em uma das seguintes colunas:\ncauculos,\nretidos na fonte,\ndaes "
                                       "pagos,\nAutos/Norificações,\nDenuncias Espontâneas"));
        return;
    }
    AbreDemonstrativo(d.entrada, AnoLinha, MesLinha);
}

// =============================================================== printing

namespace {

// Accepts a whole number with spaces around it: " 2 " gives 2, while an empty field or "2a" throws
// with the text as typed. No range is checked, so negative numbers pass.
int TipoAssinatura(const QLineEdit* edit) {
    bool ok = false;
    const int v = edit->text().trimmed().toInt(&ok);
    if (!ok)
        throw Rotinasgerais::Erro(QStringLiteral("'") + edit->text() +
                                  QStringLiteral("' não é um tipo de assinatura válido: informe um número inteiro"));
    return v;
}

}  // namespace

// Gathers what the partial report needs. The signature type is converted first, so a bad value
// throws before the list is changed. MontaListaComTotais then prepares the list, and the record
// carries a pointer to the form's own ListaParc, not a copy: it is valid while the form lives and
// sees any later recalculation.
TFrAntecipacoes::ImpressaoResumoParcial TFrAntecipacoes::DadosImpressaoParcial() {
    ImpressaoResumoParcial d;
    d.assinatura = TipoAssinatura(Edit5);
    ListaParc.MontaListaComTotais();
    d.lista = &ListaParc;
    d.ano = Label6->text();
    d.tituloCompensa = ListaParc.TituloCompensa;
    return d;
}

// The same record for the total report, again with a pointer to the form's own list and with the
// signature type taken from the field of the total sheet.
TFrAntecipacoes::ImpressaoResumoTotal TFrAntecipacoes::DadosImpressaoTotal() {
    ImpressaoResumoTotal d;
    d.assinatura = TipoAssinatura(Edit4);
    d.lista = &ListaTotal;
    d.ano = Label29->text();
    d.tituloCompensa = ListaTotal.TituloCompensa;
    return d;
}

// ================================================================ exports

void TFrAntecipacoes::ExportaResumo(int forma) {
    const bool total = forma == 3;
    // The rows come from the sheet's list in all three forms, including form 1, which is started
    // from the query page. The file therefore follows the options ticked at the last calculation.
    const int meses = total ? ListaTotal.Quantidade() : ListaParc.Quantidade();
    if (meses == 0)
        throw Rotinasgerais::Erro(QStringLiteral("o resumo não tem meses para exportar: abra o resumo de um ano com "
                                                 "movimento antes de exportar"));
    const QString cnpj = servico.Estab.CNPJ;
    // The year is asked of the list after the check above, when it is known to hold at least one
    // month.
    const QString ano = total ? ListaTotal.AnoInicial() : ListaParc.AnoInicial();
    // The dialog belongs to the data module and is held by reference, so its settings outlast this
    // call. Folder, filter and suggested name are therefore assigned on every export; leaving one
    // out would let the value of an earlier use show through.
    ui::FileDialog& dlg = Dm().SaveDialog1;
    dlg.InitialDir = Rotinasgerais::PastaExportaTxt();
    if (forma == 2)
        dlg.Filter = QStringLiteral("arquivos CSV (*.csv);;arquivos textos (*.txt);;todos os arquivos (*.*)");
    else
        dlg.Filter = QStringLiteral("arquivos CSV (*.csv);;todos os arquivos (*.*)");
    if (forma == 1)
        dlg.FileName = QStringLiteral("ResAntParc_") + cnpj + QStringLiteral(".csv");
    else if (forma == 2)
        dlg.FileName = QStringLiteral("ResAntParc_") + cnpj + QStringLiteral("_") + ano + QStringLiteral(".csv");
    else
        dlg.FileName = QStringLiteral("ResAntTot_") + cnpj + QStringLiteral("_") + ano + QStringLiteral(".csv");
    // Cancelling ends the export quietly, before anything is gathered or written. After a
    // confirmed dialog, FileName holds the user's choice in place of the suggestion.
    if (!dlg.Execute()) return;
    QString arquivo = dlg.FileName;
    // The extension is added just when the name has none: "resumo" becomes "resumo.csv" and
    // "resumo.txt" stays. Whatever follows the last dot counts as an extension, so "resumo.2019"
    // is also left as it is.
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".csv");

    // The heading uses explicit CR LF line ends, whatever the platform's own convention is.
    const QString fim = QStringLiteral("\r\n");
    QString cabecalho = QStringLiteral("GOVERNO DO ESTADO") + fim + QStringLiteral("SECRETARIA DE ESTADO DA FAZENDA") + fim +
                        QStringLiteral("SUPERINTENDÊNCIA DE FISCALIZAÇÃO") + fim;
    cabecalho += OrgaoAtual.QUZ_ABREV + fim + OrgaoAtual.MURZA + fim + fim;
    cabecalho += total ? QStringLiteral("RESUMO DA ANTECIPAÇÃO TOTAL") : QStringLiteral("RESUMO DA ANTECIPAÇÃO PARCIAL");
    cabecalho += fim;
    // Form 1 leaves out this line, just as its suggested file name leaves out the year.
    if (forma != 1) cabecalho += QStringLiteral("CNPJ: ") + cnpj + QStringLiteral("    ANO:") + ano + fim;
    cabecalho += QStringLiteral("codigos de receitas considerados: ") +
                 (total ? ReceitasAntecTotal : ReceitasAntecParcial) + fim + fim;

    // The lines gathered in memory, then written through the one writing.
    QByteArray bytes;
    // The heading is encoded to Windows-1252 here and lands in bytes, ahead of the rows. A refusal
    // stops the export with its reason before the chosen file is opened.
    if (QString recusa; !text::CodificaTexto(cabecalho, text::Codificacao::Cp1252, bytes, &recusa))
        throw Rotinasgerais::Erro(text::FalhaGravacao(arquivo, recusa));
    QBuffer buffer(&bytes);
    // Append makes the buffer start at the end of the bytes already there. Without it writing
    // would begin at position 0 and the rows would overwrite the heading.
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    if (!(total ? ListaTotal.GravaCsv(buffer) : ListaParc.GravaCsv(buffer)))
        throw Rotinasgerais::Erro(QStringLiteral("erro ao gravar o arquivo [") + arquivo + QStringLiteral("]"));
    buffer.close();
    // The whole content goes out in one call, and the offer to open the file comes after it, so
    // the question appears just for an export that succeeded.
    if (QString erro; !text::GravaArquivo(arquivo, bytes, &erro)) throw Rotinasgerais::Erro(erro);
    Rotinasgerais::PerguntaSeAbre(QStringLiteral("Exportado para [") + arquivo + QStringLiteral("]. Quer vè-lo"),
                                  arquivo);
}
