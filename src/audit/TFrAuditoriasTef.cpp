// The card-sales (TEF) page of the workbench: imports, totals with their
// drill-down, the daily comparison and the Simples Nacional comparisons.

#include "audit/TFrAuditoriasTef.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrPergunta.h"
#include "reports/Triagemrelatorios.h"
#include "reports/Triagemrelatorios2.h"
#include "db/audit/Tdmdbemp.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "imports/ecf/Tdmecf.h"
#include "records/TInfServico.h"
#include "reports/RelatoriosComum.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/FileDialog.h"
#include "ui/PageControl.h"
#include "ui/QueryModel.h"
#include "text/TextoNaJanela.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

using Rotinasgerais::Erro;

// The order matters here: Soma adds up column i and writes it to destination i, so these five
// names must run parallel to kLegendasTotais and to the five-element total arrays. Inserting a
// column in one place alone would put sums under the wrong captions.
const QStringList kColunasTotais = {QStringLiteral("TOTAL_TEF"), QStringLiteral("TOTAL_ECF"), QStringLiteral("TOTAL_NF"),
                                    QStringLiteral("TOTAL_DOCFISC"), QStringLiteral("DIFERENCA")};
// Held as UTF-8 bytes and turned into QString by Legendas(). The fourth caption, "Totais Vendas",
// stands over the TOTAL_DOCFISC column.
const char* const kLegendasTotais[] = {"TEF", "ECF", "NF", "Totais Vendas", "Diferença"};

// Finds the page by name and creates it only when the control has none. A page found is returned
// as it stands, so it must already carry a QVBoxLayout, because Layout() assumes one; a page made
// here gets it before being added.
QWidget* NovaPagina(ui::PageControl* c, const QString& nome) {
    if (QWidget* w = c->pageByName(nome)) return w;
    auto* w = new QWidget;
    w->setObjectName(nome);
    new QVBoxLayout(w);
    c->addPage(w, nome);
    return w;
}

// An unchecked cast: it holds for widgets whose layout is a QVBoxLayout, which is what NovaPagina
// installs. Giving one of these pages another kind of layout would break every helper that goes
// through here.
QVBoxLayout* Layout(QWidget* w) { return static_cast<QVBoxLayout*>(w->layout()); }

// The button gets its parent at construction, so the layout passed in may still be loose and be
// attached to the page later, as the menu and the import step do. The name is converted from
// Latin-1, so it should stay plain ASCII.
QPushButton* Botao(QWidget* pai, QBoxLayout* l, const char* nome, const QString& legenda) {
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(QString::fromLatin1(nome));
    l->addWidget(b);
    return b;
}

// The stretch of 1 gives the grid the spare height of its page. On the page of one day, three
// grids are added this way and share that height equally as far as stretch goes.
ui::DBGrid* Grade(QWidget* pagina, const char* nome) {
    auto* g = new ui::DBGrid(pagina);
    g->setObjectName(QString::fromLatin1(nome));
    Layout(pagina)->addWidget(g, 1);
    return g;
}

// A page's title line and its row of buttons.
QHBoxLayout* Cabeca(QWidget* pagina, const QString& titulo) {
    // The button row enters the page layout at once, still empty, and is handed back to be filled.
    // Buttons added after the grid therefore still appear above it, as on the import list.
    Layout(pagina)->addWidget(new QLabel(titulo, pagina));
    auto* b = new QHBoxLayout;
    Layout(pagina)->addLayout(b);
    return b;
}

// A " TOTAIS " box of labels, each under its caption.
template <class T>
void CaixaTotais(QWidget* pagina, const QStringList& legendas, T** destinos, const QStringList& nomes) {
    // The array destinos must have room for at least as many pointers as there are captions; its
    // length is not known here. Position i of the captions, names and destinations describes the
    // same total.
    auto* g = new QGroupBox(QStringLiteral(" TOTAIS "), pagina);
    auto* f = new QFormLayout(g);
    for (int i = 0; i < legendas.size(); ++i) {
        auto* w = new T(g);
        // QStringList::value returns an empty string beyond the end, so a caller may pass {} for
        // the names and get unnamed boxes instead of an out-of-range access.
        w->setObjectName(nomes.value(i));
        // QLabel has no setReadOnly, so the test has to be made at compile time: with T as QLabel
        // the statement is discarded and the template still compiles.
        if constexpr (std::is_same_v<T, QLineEdit>) w->setReadOnly(true);
        auto* r = new QLabel(legendas.at(i), g);
        r->setBuddy(w);
        f->addRow(r, w);
        destinos[i] = w;
    }
    Layout(pagina)->addWidget(g);
}

// Builds the caption list anew at each call; the literals are UTF-8, and reading them as Latin-1
// would spoil "Diferença".
QStringList Legendas() {
    QStringList r;
    for (const char* l : kLegendasTotais) r << QString::fromUtf8(l);
    return r;
}

// Reads a field of the query's current record, which the handlers take as the selected row. No
// data source, a closed query, the end of the data and a NULL all come back as an empty string, so
// callers need a single isEmpty() test for "nothing selected".
QString Campo(ui::DBGrid* grade, const QString& campo) {
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active() || q->Eof()) return QString();
    const fb::Field f = q->FieldByName(campo);
    return f.IsNull() ? QString() : f.AsString();
}

template <class T>
std::vector<QWidget*> Alvos(T* const* a, int n) {
    // Converts each pointer to QWidget* while copying, since an array of derived pointers cannot
    // itself be passed as an array of QWidget*. The array must already be filled by CaixaTotais
    // and hold at least n entries.
    return std::vector<QWidget*>(a, a + n);
}


}  // namespace

// ============================================================ construction

TFrAuditorias::Tef::Tef(TFrAuditorias* janela) : QObject(janela), janela_(janela) {
    // The four page controls belong to the window and must exist before this runs: findChild gives
    // null for a name it does not find, and NovaPagina calls its control without a check.
    Paginas = janela->PageControlTab12;
    PaginasImporta = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab12_2"));
    PaginasTotais = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab12_3"));
    PaginasSn = janela->findChild<ui::PageControl*>(QStringLiteral("PageControlTab12_7"));
    // These seven pages are the targets MostraPagina receives. They come before any widget because
    // everything below is parented to them or to the pages of the inner controls.
    Menu = NovaPagina(Paginas, QStringLiteral("TabSheet12_1"));
    Importa = NovaPagina(Paginas, QStringLiteral("TabSheet12_2"));
    Totais = NovaPagina(Paginas, QStringLiteral("TabSheet12_3"));
    Importados = NovaPagina(Paginas, QStringLiteral("TabSheet12_4"));
    Diario = NovaPagina(Paginas, QStringLiteral("TabSheet12_5"));
    MesesSn = NovaPagina(Paginas, QStringLiteral("TabSheet12_6"));
    AnualSn = NovaPagina(Paginas, QStringLiteral("TabSheet12_7"));

    // Menu.
    {
        QHBoxLayout* b = Cabeca(Menu, QStringLiteral("MENU TEF"));
        b->addStretch(1);
        // This column of buttons stays loose until it is added under the heading; the row returned
        // by Cabeca holds no button on this page.
        auto* l = new QVBoxLayout;
        Button51 = Botao(Menu, l, "Button51", QStringLiteral("Importa TEF"));
        Button52 = Botao(Menu, l, "Button52", QStringLiteral("totais anuais TEF"));
        Button56 = Botao(Menu, l, "Button56", QStringLiteral("Batimento diário TEF"));
        Button57 = Botao(Menu, l, "Button57", QStringLiteral("Consulta TEF´s importadas"));
        Button246 = Botao(Menu, l, "Button246", QStringLiteral("Batimento mensal TEF x Simples NAC"));
        Button248 = Botao(Menu, l, "Button248", QStringLiteral("Batimento Anual TEF x Simples NAC"));
        BitBtn28 = Botao(Menu, l, "BitBtn28", QStringLiteral("&Retornar"));
        Layout(Menu)->addLayout(l);
        Layout(Menu)->addStretch(1);
    }
    // Import area: list, import step, import view.
    {
        // The rest of the class selects these by index: 0 is the list, 1 the import step, 2 the
        // view of one import. Adding a page before them means changing each setActivePageIndex
        // call on PaginasImporta.
        QWidget* lista = NovaPagina(PaginasImporta, QStringLiteral("TabSheet12_2_1"));
        QWidget* passo = NovaPagina(PaginasImporta, QStringLiteral("TabSheet12_2_2"));
        QWidget* vista = NovaPagina(PaginasImporta, QStringLiteral("TabSheet12_2_3"));
        QHBoxLayout* b = Cabeca(lista, QStringLiteral("IMPORTAÇÕES TEF"));
        DBGrid12 = Grade(lista, "DBGrid12");
        Button30 = Botao(lista, b, "Button30", QStringLiteral("Nova Importação"));
        Button92 = Botao(lista, b, "Button92", QStringLiteral("Excluir Importação"));
        BitBtn32 = Botao(lista, b, "BitBtn32", QStringLiteral("&Retornar"));
        b->addStretch(1);

        auto* f = new QFormLayout;
        EditArquivo = new QLineEdit(passo);
        EditArquivo->setObjectName(QStringLiteral("EditArquivoTef"));
        EditTitulo = new QLineEdit(passo);
        EditTitulo->setObjectName(QStringLiteral("EditTituloTef"));
        // The title typed here is stored as the DESCRICAO of the batch, so the limit of 200
        // characters applies to that text.
        EditTitulo->setMaxLength(200);
        auto rotulo = [passo](const QString& t, QWidget* w) {
            auto* l = new QLabel(t, passo);
            l->setBuddy(w);
            return l;
        };
        f->addRow(rotulo(QStringLiteral("Arquivo que será importado:"), EditArquivo), EditArquivo);
        f->addRow(rotulo(QStringLiteral("Título para esta importação:"), EditTitulo), EditTitulo);
        Layout(passo)->addLayout(f);
        Progresso = new QProgressBar(passo);
        Progresso->setObjectName(QStringLiteral("ProgressBarTef"));
        // Hidden until Button55Click knows how many sales there are and can set its range.
        Progresso->hide();
        Layout(passo)->addWidget(Progresso);
        auto* bp = new QHBoxLayout;
        Button55 = Botao(passo, bp, "Button55", QStringLiteral("Importa"));
        BitBtn59 = Botao(passo, bp, "BitBtn59", QStringLiteral("&Retorna"));
        bp->addStretch(1);
        Layout(passo)->addLayout(bp);
        Layout(passo)->addStretch(1);

        QHBoxLayout* bv = Cabeca(vista, QStringLiteral("REGISTROS TEF´s DE DETERMINADA IMPORTAÇÃO"));
        BitBtn58 = Botao(vista, bv, "BitBtn58", QStringLiteral("&Retornar"));
        bv->addStretch(1);
        auto* dados = new QGroupBox(QStringLiteral(" DADOS DA IMPORTAÇÃO "), vista);
        auto* ld = new QVBoxLayout(dados);
        // DBGrid12DblClick fills these six by index. The object names count from 1, so
        // DadosImportacao[0] is "LabelImportacaoTef1".
        for (int i = 0; i < 6; ++i) {
            DadosImportacao[i] = new QLabel(dados);
            DadosImportacao[i]->setObjectName(QStringLiteral("LabelImportacaoTef%1").arg(i + 1));
            ld->addWidget(DadosImportacao[i]);
        }
        Layout(vista)->addWidget(dados);
        DBGrid60 = Grade(vista, "DBGrid60");
        auto* ft = new QFormLayout;
        EditTotalImportacao = new QLineEdit(vista);
        EditTotalImportacao->setObjectName(QStringLiteral("EditTotalImportacaoTef"));
        EditTotalImportacao->setReadOnly(true);
        auto* rt = new QLabel(QStringLiteral("TOTAL:"), vista);
        rt->setBuddy(EditTotalImportacao);
        ft->addRow(rt, EditTotalImportacao);
        Layout(vista)->addLayout(ft);
    }
    // Yearly totals and the drill-down: months, days, one day.
    {
        // MostraTotal selects these by index: 0 years, 1 months of a year, 2 days of a month, 3
        // one day. Each double click goes one index deeper and each return button one back.
        QWidget* anual = NovaPagina(PaginasTotais, QStringLiteral("TabSheet12_3_1"));
        QWidget* mensal = NovaPagina(PaginasTotais, QStringLiteral("TabSheet12_3_2"));
        QWidget* diario = NovaPagina(PaginasTotais, QStringLiteral("TabSheet12_3_3"));
        QWidget* dia = NovaPagina(PaginasTotais, QStringLiteral("TabSheet12_3_4"));
        QHBoxLayout* b = Cabeca(anual, QStringLiteral("TOTAIS ANUAIS TEF"));
        BitBtn30 = Botao(anual, b, "BitBtn30", QStringLiteral("&Retornar"));
        Button252 = Botao(anual, b, "Button252", QStringLiteral("Exporta Planilha"));
        b->addStretch(1);
        DBGrid29 = Grade(anual, "DBGrid29");
        // The widget names follow the order of kColunasTotais, the same order in which
        // Button52Click later hands the array to Soma.
        CaixaTotais(anual, Legendas(), TotaisAnuais,
                    {"EditTotTef", "EditTotEcf", "EditTotNf", "EditTotDocFisc", "EditTotDiferenca"});
        b = Cabeca(mensal, QStringLiteral("totais mensais TEF´s"));
        BitBtn29 = Botao(mensal, b, "BitBtn29", QStringLiteral("&Retornar"));
        b->addStretch(1);
        DBGrid28 = Grade(mensal, "DBGrid28");
        // With no names given, these boxes are reached through the TotaisMensais array and cannot
        // be found by object name.
        CaixaTotais(mensal, Legendas(), TotaisMensais, {});
        b = Cabeca(diario, QStringLiteral("Totais diário TEF"));
        BitBtn31 = Botao(diario, b, "BitBtn31", QStringLiteral("&Retornar"));
        b->addStretch(1);
        DBGrid30 = Grade(diario, "DBGrid30");
        CaixaTotais(diario, Legendas(), TotaisDiarios, {});
        b = Cabeca(dia, QStringLiteral("TEF´s do dia"));
        BitBtn62 = Botao(dia, b, "BitBtn62", QStringLiteral("&Retornar"));
        b->addStretch(1);
        GradeTefDia = Grade(dia, "DBGridTefDoDia");
        // A single label instead of a totals box, because DBGrid30DblClick adds up just the VALOR
        // column for the day.
        TotalDia = new QLabel(dia);
        TotalDia->setObjectName(QStringLiteral("LabelTotalTefDoDia"));
        Layout(dia)->addWidget(TotalDia);
        Layout(dia)->addWidget(new QLabel(QStringLiteral("Reduções Z do dia"), dia));
        GradeReducoesDia = Grade(dia, "DBGridReducoesDoDia");
        GradeDia3 = Grade(dia, "DBGridDia3");
    }
    // Imported card sales.
    {
        QHBoxLayout* b = Cabeca(Importados, QStringLiteral("TEF´s IMPORTADOS"));
        BitBtn60 = Botao(Importados, b, "BitBtn60", QStringLiteral("&Retornar"));
        b->addStretch(1);
        GradeImportados = Grade(Importados, "DBGridTefImportados");
    }
    // Daily comparison.
    {
        QHBoxLayout* b = Cabeca(Diario, QStringLiteral("Batimento Diário TEF"));
        BitBtn61 = Botao(Diario, b, "BitBtn61", QStringLiteral("&Retornar"));
        BitBtn33 = Botao(Diario, b, "BitBtn33", QStringLiteral("Imprime"));
        CheckBox43 = new QCheckBox(QStringLiteral("Com Omissão"), Diario);
        CheckBox43->setObjectName(QStringLiteral("CheckBox43"));
        b->addWidget(CheckBox43);
        b->addStretch(1);
        GradeDiario = Grade(Diario, "DBGridBatimentoDiarioTef");
        CaixaTotais(Diario, Legendas(), TotaisComparacao, {});
    }
    // Against the Simples Nacional sales: every month; by year; one year.
    {
        QHBoxLayout* b = Cabeca(MesesSn, QStringLiteral("Batimento mensal TEF x Simples Nacional"));
        BitBtn135 = Botao(MesesSn, b, "BitBtn135", QStringLiteral("&Retornar"));
        BitBtn141 = Botao(MesesSn, b, "BitBtn141", QStringLiteral("Exporta Planilha"));
        b->addStretch(1);
        DBGrid110 = Grade(MesesSn, "DBGrid110");

        // Index 0 of PaginasSn lists the years and index 1 shows the months of one year;
        // MostraBatimentoAnualTefSn and MostraBatimentoTefSnDoAno select them by these numbers.
        QWidget* anos = NovaPagina(PaginasSn, QStringLiteral("TabSheet12_7_1"));
        QWidget* ano = NovaPagina(PaginasSn, QStringLiteral("TabSheet12_7_2"));
        b = Cabeca(anos, QStringLiteral("Batimento anual TEF x Simples Nacional"));
        BitBtn137 = Botao(anos, b, "BitBtn137", QStringLiteral("&Retornar"));
        Button251 = Botao(anos, b, "Button251", QStringLiteral("Exporta Planilha"));
        b->addStretch(1);
        DBGrid111 = Grade(anos, "DBGrid111");
        // The captions here are the field names themselves and must keep the order of the column
        // list that MostraBatimentoAnualTefSn passes to Soma.
        CaixaTotais(anos,
                    {QStringLiteral("VLR_SEM_SUBST"), QStringLiteral("VLR_COM_SUBST"), QStringLiteral("TOTAL_VLR"),
                     QStringLiteral("TOTAL_TEF"), QStringLiteral("DIFERENCA")},
                    TotaisAnualSn, {"Label407", "Label408", "Label409", "Label410", "Label411"});
        b = Cabeca(ano, QStringLiteral("Batimento TEF x Simples Nacional do ano"));
        BitBtn139 = Botao(ano, b, "BitBtn139", QStringLiteral("&Retornar"));
        BitBtn140 = Botao(ano, b, "BitBtn140", QStringLiteral("Imprime"));
        Button250 = Botao(ano, b, "Button250", QStringLiteral("Exporta Planilha"));
        b->addStretch(1);
        DBGrid112 = Grade(ano, "DBGrid112");
        // Seven totals: the five of the yearly list and then the two separate differences.
        // MostraBatimentoTefSnDoAno passes seven columns in this same order.
        CaixaTotais(ano,
                    {QStringLiteral("VLR_SEM_SUBST"), QStringLiteral("VLR_COM_SUBST"), QStringLiteral("TOTAL_VLR"),
                     QStringLiteral("TOTAL_TEF"), QStringLiteral("DIFERENCA"), QStringLiteral("DIF_SEM_SUBST"),
                     QStringLiteral("DIF_COM_SUBST")},
                    TotaisAnoSn,
                    {"Label418", "Label419", "Label420", "Label421", "Label422", "Label425", "Label426"});
    }

    // Button92Click puts its second question through this callable. The dialog is local to the
    // call, so each question starts with a fresh one.
    ConfirmaDigitado = [](const QString& pergunta) {
        TFrPergunta p;
        return p.Execute(pergunta);
    };

    janela->AoClicar(Button51, [this] { MostraImportacoesTef(); });
    janela->AoClicar(Button52, [this] { Button52Click(); });
    janela->AoClicar(Button56, [this] { MostraBatimentoDiarioTef(); });
    janela->AoClicar(Button57, [this] { MostraTefsImportados(); });
    janela->AoClicar(Button246, [this] { MostraBatimentoMensalTefSn(); });
    janela->AoClicar(Button248, [this] { MostraBatimentoAnualTefSn(); });
    // The list of imports is released before leaving for the home page, as its query could
    // otherwise stay bound to a grid nobody is looking at.
    janela->AoClicar(BitBtn28, [this] {
        dmarquivos->LiberaGrade(DBGrid12);
        janela_->MostraPaginaPrincipal();
    });
    janela->AoClicar(Button30, [this] { Button30Click(); });
    janela->AoClicar(Button92, [this] { Button92Click(); });
    janela->AoClicar(BitBtn32, [this] {
        dmarquivos->LiberaGrade(DBGrid12);
        janela_->MostraPaginaTef();
    });
    janela->AoClicar(Button55, [this] { Button55Click(); });
    // Leaves the import step without releasing anything: DBGrid12 kept its query while the step
    // was open, so the list is simply shown again.
    janela->AoClicar(BitBtn59, [this] { PaginasImporta->setActivePageIndex(0); });
    // Only the detail grid is released. DBGrid12 has to stay bound and on its row, both to be
    // shown again and because AbreTefDaImportacao reads the import's code from it.
    janela->AoClicar(BitBtn58, [this] {
        dmarquivos->LiberaGrade(DBGrid60);
        PaginasImporta->setActivePageIndex(0);
    });
    janela->AoDuploClique(DBGrid12, [this] { DBGrid12DblClick(); });
    // This signal is connected directly, so the handler is wrapped in Protege by hand. The clicked
    // column is turned into its field name, which becomes the order of the reopened query; the
    // lookup happens inside the wrapper too.
    QObject::connect(DBGrid60, &ui::DBGrid::titleClicked, janela, [this, janela](int coluna) {
        janela->Protege([this, coluna] { AbreTefDaImportacao(DBGrid60->Column(coluna).FieldName()); });
    });
    janela->AoClicar(BitBtn30, [this] {
        dmarquivos->LiberaGrade(DBGrid29);
        janela_->MostraPaginaTef();
    });
    janela->AoClicar(Button252, [this] { ExportaPlanilha(DBGrid29, QStringLiteral("Batimento_Anual_TEF_SN.csv")); });
    // Going back a level releases the level being left and keeps the one above, so the years
    // reappear without a new query and on the row that was opened.
    janela->AoClicar(BitBtn29, [this] {
        dmarquivos->LiberaGrade(DBGrid28);
        MostraTotal(0);
    });
    janela->AoClicar(BitBtn31, [this] {
        dmarquivos->LiberaGrade(DBGrid30);
        MostraTotal(1);
    });
    // The day's two main grids draw on different modules, and each is given back to the module
    // that supplied its query: the card sales to dmarquivos, the reductions to dmecf().
    janela->AoClicar(BitBtn62, [this] {
        dmarquivos->LiberaGrade(GradeTefDia);
        dmecf().LiberaGrade(GradeReducoesDia);
        MostraTotal(2);
    });
    janela->AoDuploClique(DBGrid29, [this] { DBGrid29DblClick(); });
    janela->AoDuploClique(GradeImportados, [this] { DBGrid29DblClick(); });
    janela->AoDuploClique(DBGrid28, [this] { DBGrid28DblClick(); });
    janela->AoDuploClique(DBGrid30, [this] { DBGrid30DblClick(); });
    janela->AoClicar(BitBtn60, [this] {
        dmarquivos->LiberaGrade(GradeImportados);
        janela_->MostraPaginaTef();
    });
    janela->AoClicar(BitBtn61, [this] {
        dmarquivos->LiberaGrade(GradeDiario);
        janela_->MostraPaginaTef();
    });
    // DataSet() is asked for only when the grid has a data source; otherwise the report routine
    // receives a null query. The report prints what the grid holds, including the effect of the
    // "Com Omissão" box at the time it was loaded.
    janela->AoClicar(BitBtn33, [this] { ImprimeComparativoTefEcfNf(GradeDiario->dataSource() ? GradeDiario->DataSet() : nullptr); });
    // Uses clicked, which Qt does not emit on setChecked, so setting the box from code does not
    // reload the grid. A click by the user runs the comparison again, and that reads the new state
    // of the box.
    QObject::connect(CheckBox43, &QCheckBox::clicked, janela,
                     [this, janela] { janela->Protege([this] { MostraBatimentoDiarioTef(); }); });
    janela->AoClicar(BitBtn135, [this] {
        dmarquivos->LiberaGrade(DBGrid110);
        MostraMenuTef();
    });
    janela->AoClicar(BitBtn141, [this] { ExportaPlanilha(DBGrid110, QStringLiteral("Batimento_TEF_SN.csv")); });
    janela->AoDuploClique(DBGrid111, [this] { MostraBatimentoTefSnDoAno(); });
    janela->AoClicar(BitBtn137, [this] {
        dmarquivos->LiberaGrade(DBGrid111);
        MostraMenuTef();
    });
    janela->AoClicar(Button251, [this] { ExportaPlanilha(DBGrid111, QStringLiteral("Batimento_Anual_TEF_SN.csv")); });
    // The yearly list stays bound underneath and is shown again as it was; BitBtn137 releases it
    // when the user leaves for the menu.
    janela->AoClicar(BitBtn139, [this] {
        dmarquivos->LiberaGrade(DBGrid112);
        PaginasSn->setActivePageIndex(0);
    });
    janela->AoClicar(BitBtn140, [this] { ImprimeBatTefSn(DBGrid112->dataSource() ? DBGrid112->DataSet() : nullptr); });
    // The year is read at the moment of the click from the yearly list, which is still on the row
    // that was opened. With ANO at 2010 the suggested name is "BatimentoTEF_SN_2010.csv".
    janela->AoClicar(Button250, [this] {
        ExportaPlanilha(DBGrid112, QStringLiteral("BatimentoTEF_SN_") + Campo(DBGrid111, QStringLiteral("ANO")) +
                                       QStringLiteral(".csv"));
    });
    // Registration here is separate from the click handlers above: a new return button needs both
    // its AoClicar and an entry in this list.
    for (QPushButton* r : {BitBtn28, BitBtn32, BitBtn59, BitBtn58, BitBtn30, BitBtn29, BitBtn31, BitBtn62, BitBtn60,
                           BitBtn61, BitBtn135, BitBtn137, BitBtn139})
        janela->DefineRetornar(r);
}

// ============================================================ pages

void TFrAuditorias::Tef::MostraPagina(QWidget* pagina) {
    // Two levels have to be set: the TEF tab of the window, then the page inside it. Setting just
    // the inner one would change nothing visible when another tab of the window is in front.
    janela_->PageControl1->setActivePage(janela_->TabSheet12);
    Paginas->setActivePage(pagina);
}

// Brings up the totals page and then one level of the drill-down, from 0 for the years to 3 for
// one day. It loads nothing, so the grid of that level must have been bound before.
void TFrAuditorias::Tef::MostraTotal(int indice) {
    MostraPagina(Totais);
    PaginasTotais->setActivePageIndex(indice);
}

// Changes the page without releasing any grid; the return buttons that call it do that first.
void TFrAuditorias::Tef::MostraMenuTef() { MostraPagina(Menu); }

// Adds the columns by walking the grid's own query and writes each sum to the widget at the same
// position. The widgets may be line edits or labels; any other kind is passed over.
void TFrAuditorias::Tef::Soma(ui::DBGrid* grade, const QStringList& colunas, const std::vector<QWidget*>& destinos) {
    // The sums are kept as whole hundredths, so no binary rounding creeps in. For example 10.5
    // held as 105 with scale -1 becomes 1050, and adding 225 for 2.25 gives 1275, that is 12.75.
    std::vector<fb::Decimal> somas(colunas.size(), fb::Decimal{0, -2});
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // Without an open query the loop is skipped and the destinations still receive a zero total,
    // which overwrites the sums of an earlier load.
    if (q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next())
            for (int i = 0; i < colunas.size(); ++i) {
                const fb::Field f = q->FieldByName(colunas.at(i));
                // A NULL counts as nothing. Each value is brought to two decimals before its
                // integer part is added, since fields with different scales cannot be added by
                // value directly.
                if (!f.IsNull()) somas[i].value += f.AsDecimal().rescaled(-2).value;
            }
        // The loop leaves the cursor at the end, where Campo returns an empty string; without this
        // step, a double click right after loading would find no selected row.
        q->First();
    }
    // Bounded by both lists, so a shorter list of destinations drops the extra columns instead of
    // reading past its end.
    for (int i = 0; i < colunas.size() && i < int(destinos.size()); ++i) {
        const QString t = relatorios::FormataValorExato(somas[i]);
        if (auto* e = qobject_cast<QLineEdit*>(destinos[i])) e->setText(t);
        else if (auto* l = qobject_cast<QLabel*>(destinos[i])) l->setText(text::TextoParaJanela(t));
    }
}

// Asks for the target file and writes the grid's query to it as CSV. Cancelling leaves quietly;
// confirming with no open query raises an error, so the check on the data comes after the dialog.
void TFrAuditorias::Tef::ExportaPlanilha(ui::DBGrid* grade, const QString& nomePadrao) {
    // The dialog is shared through dmarquivos, so the folder, filter and name are set again at
    // each use; otherwise those of the previous export would show.
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    dlg.InitialDir = Rotinasgerais::PastaExportaExcel();
    dlg.Filter = QStringLiteral("Arquivos CSV (*.csv);;Todos (*.*)");
    // Built from InitialDir, which therefore has to be assigned first.
    dlg.FileName = QDir(dlg.InitialDir).filePath(nomePadrao);
    if (!dlg.Execute()) return;
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active()) throw Erro(QStringLiteral("nenhum registro encontrado na DataSet"));
    Rotinasgerais::ExportaCsv(dlg.FileName, *q, false);
}

// ============================================================ imports

void TFrAuditorias::Tef::MostraImportacoesTef(const QString& ordem) {
    // The usual sequence for loading a grid in this class: release the old query, bind the new
    // one, adjust or add up, then show the page. It also serves as the refresh after an import or
    // a deletion.
    dmarquivos->LiberaGrade(DBGrid12);
    DBGrid12->setDataSource(dmarquivos->Aud_CsCadImportaTef(ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid12, 300);
    // Comes after the general limit of 300, which would otherwise cut this column down again. The
    // count is tested because index 6 exists only from seven columns up.
    if (DBGrid12->ColumnCount() > 6) DBGrid12->Column(6).setWidth(500);
    MostraPagina(Importa);
    PaginasImporta->setActivePageIndex(0);
}

// Chooses the file and opens the import step; nothing is read from the file or written to the
// database here. Cancelling, a file already imported or a "no" leaves the list on screen.
void TFrAuditorias::Tef::Button30Click() {
    ui::FileDialog& dlg = dmarquivos->OpenDialog1;
    // This is the folder Button55Click saved at the last import that got past the reading of its
    // file; the empty text is the default passed for a missing entry.
    dlg.InitialDir = dmarquivos->LeIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_TEF"), QString());
    dlg.Filter = QStringLiteral("arquivos txt (*.txt);;todos os arquivos (*.*)");
    if (!dlg.Execute()) return;
    const QString nome = dlg.FileName;
    if (dmarquivos->ArqTefJaImportado(nome)) {
        ui::ShowMessage(QStringLiteral("arquivo ") + nome + QStringLiteral(" já foi importado"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("tem certeza que este arquivo TEF se refere a\n") + servico.TextoServico()))
        return;
    EditArquivo->setText(nome);
    // Clears the title of the previous import, so that Button55Click, which refuses an empty one,
    // makes the user type a title for this file.
    EditTitulo->clear();
    PaginasImporta->setActivePageIndex(1);
}

namespace {

// The card sales file: DATA, TIPO, VALOR, ID, BANDEIRA a line, at TAB, and
// whatever follows, not read; the texts may be empty (NULL).
const text::LeiauteRegistros& LeiauteTef() {
    // Being local to the function, the layout is built on first use. That matters because
    // kImportacaoTef asks for it during static initialisation, and later calls share the same
    // object. The order of the fields fixes the indexes 0 to 4 used by LeLinhas.
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.separador = QLatin1Char('\t');
        l.camposAMais = true;
        // A line of four fields is one short of its brand's separator.
        l.todosOsSeparadores = true;
        // The texts are stored trimmed, their widths counted so.
        l.campos = {text::CampoData(QStringLiteral("DATA")), text::CampoTextoAparado(QStringLiteral("TIPO"), 30, true),
                    text::CampoNumero(QStringLiteral("VALOR"), 2), text::CampoTextoAparado(QStringLiteral("ID"), 30, true),
                    text::CampoTextoAparado(QStringLiteral("BANDEIRA"), 50, true)};
        return l;
    }();
    return leiaute;
}

}  // namespace

// Turns the whole file into sales or throws: one refused line is enough to reject everything, with
// the refusals summed up in the message. The pointer avisos may be null. A file without records is
// not an error here; both callers deal with the empty list themselves.
QList<TFrAuditorias::Tef::LinhaTef> TFrAuditorias::Tef::LeLinhas(const QByteArray& conteudo, QStringList* avisos) {
    const text::RegistrosLidos lido = text::SeparaRegistros(LeiauteTef(), conteudo);
    if (!lido.Recusas.isEmpty()) throw Erro(text::ResumoRecusas(lido.Recusas));
    // Replaces the caller's list instead of adding to it, and is reached only when nothing was
    // refused.
    if (avisos) *avisos = lido.Avisos;
    QList<LinhaTef> r;
    for (const text::Registro& c : lido.Registros) {
        LinhaTef l;
        l.data = c.Texto(0).trimmed();
        l.tipo = c.Texto(1).trimmed();
        // Numero gives the amount as a whole number of hundredths, matching the two decimals
        // declared in LeiauteTef: "1.234,56" arrives as 123456 and with scale -2 stands for
        // 1234.56.
        l.valor = fb::Decimal{c.Numero(2), -2};
        l.id = c.Texto(3).trimmed();
        l.bandeira = c.Texto(4).trimmed();
        r << l;
    }
    return r;
}

namespace {

// The import in the list of imports of delimited files: its reading, the
// sales it would store.
const bool kImportacaoTef = text::RegistraImportacao({
    .nome = QStringLiteral("TEF: importa TXT"),
    .leiaute = LeiauteTef(),
    .linhaBoa = "05/03/2010\tCR\xC9" "DITO\t1.234,56\tA1\tVISA",
    .gravadoBom = QString::fromUtf8("05/03/2010|CRÉDITO|1234.56|A1|VISA"),
    .importa = text::ImportaRecusando<std::exception>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            // Goes through the same LeLinhas as Button55Click but collects the rows as text and
            // touches no database. A change to the reading therefore shows up in both.
            const std::optional<QByteArray> bytes = text::LeArquivoInteiro(arquivo);
            if (!bytes) {
                r.mensagem = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto");
                return;
            }
            QStringList avisos;
            const QList<TFrAuditorias::Tef::LinhaTef> linhas = TFrAuditorias::Tef::LeLinhas(*bytes, &avisos);
            // A file that reads without refusal but holds no sales is not accepted, in line with
            // Button55Click, which throws in that case.
            r.aceito = !linhas.isEmpty();
            r.mensagem = QStringLiteral("operação concluída. %1 registros lidos").arg(linhas.size()) +
                         (avisos.isEmpty() ? QString() : QLatin1Char('\n') + avisos.join(QLatin1Char('\n')));
            // Each sale becomes one line joined by "|", the amount passing through the same two
            // conversions as in the INSERT. The sample line thus gives
            // "05/03/2010|CRÉDITO|1234.56|A1|VISA", the text expected in gravadoBom.
            for (const TFrAuditorias::Tef::LinhaTef& l : linhas)
                r.gravados << QStringList{l.data, l.tipo, Rotinasgerais::TrataNumeroFirebird(relatorios::FormataValorExato(l.valor)),
                                          l.id, l.bandeira}.join(
                                  QLatin1Char('|'));
        },
        [](const std::exception& e) { return consulta::TextoDoErro(e); }),
});

}  // namespace

// Runs in a fixed order: check the fields, ask twice, read and check the whole file, build every
// statement, then execute them together. Until ExecutaLista nothing has been inserted, so a "no"
// or a bad line leaves both tables as they were.
void TFrAuditorias::Tef::Button55Click() {
    // The file name is an editable field and may differ from what Button30Click put there, hence
    // the tests for an empty name and a missing file at this point.
    const QString nome = EditArquivo->text().trimmed();
    if (nome.isEmpty()) {
        ui::ShowMessage(QStringLiteral("nome do arquivo a ser importado não foi definido"));
        return;
    }
    if (!Rotinasgerais::ExisteArquivo(nome)) {
        ui::ShowMessage(QStringLiteral("arquivo ") + nome + QStringLiteral(" não foi encontrado"));
        return;
    }
    if (EditTitulo->text().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("digite uma descrição para esta importação"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa arquivo") + nome + QStringLiteral(" referente a TEF desta empresa")))
        return;
    if (!Rotinasgerais::Pergunta(QStringLiteral("tem certeza que este arquivo TEF se refere a\n") + servico.TextoServico()))
        return;
    // The file is read whole into memory first, so the checking and the storing work on the same
    // bytes even if it changes on disk meanwhile.
    const std::optional<QByteArray> bytesLidos = text::LeArquivoInteiro(nome);
    if (!bytesLidos) throw Erro(QStringLiteral("arquivo ") + nome + QStringLiteral(" não pode ser aberto"));
    const QByteArray conteudo = *bytesLidos;

    // Every line is checked before anything is written.
    QList<LinhaTef> linhas;
    // A line holding a NUL refuses the file; what else the reading found (a
    // last line without its end, lines read as UTF-8) is said at the end.
    QStringList avisos;
    // Errors in the reading are raised again with a prefix saying that no record was imported. The
    // empty file is thrown inside the block so that it gets the same prefix.
    try {
        linhas = LeLinhas(conteudo, &avisos);
        if (linhas.isEmpty()) throw Erro(QStringLiteral("o arquivo não tem nenhuma linha de TEF"));
    } catch (const std::exception& e) {
        throw Erro(QStringLiteral("erro rotina TFrAuditorias::Button55Click\n nenhum registro importado, ") +
                   consulta::TextoDoErro(e));
    }
    // The range is one step per sale, known only now that the file has been read.
    Progresso->setMaximum(int(linhas.size()));
    Progresso->setValue(0);
    Progresso->show();
    dmarquivos->GravaIni(QStringLiteral("DIRETORIOS"), QStringLiteral("IMPORTA_TEF"),
                         QDir::toNativeSeparators(QFileInfo(nome).absolutePath()) + QDir::separator());

    Tdmarquivos& dm = *dmarquivos;
    using Rotinasgerais::TrataStringFirebird;
    // The batch number is drawn before any statement is built because each sale carries it in
    // CODIMPORTA, which is what later ties the rows to their batch for viewing and deletion.
    const QString lote = QString::number(dm.PegaGenProcedure(QStringLiteral("AUD_13_CADIMPTEF")));
    QStringList comandos;
    // The statement is plain text without parameters, so each value goes through the converter for
    // its type; a new column needs one too. The batch row stands first in the list, ahead of the
    // sales that refer to it.
    comandos << QStringList{QStringLiteral("INSERT INTO AUD_13_CADIMPTEF"),
                            QStringLiteral("("),
                            QStringLiteral("CODIGO,"),
                            QStringLiteral("CODESTAB,"),
                            QStringLiteral("DATAINIEXERC,"),
                            QStringLiteral("DATA,"),
                            QStringLiteral("HORA,"),
                            QStringLiteral("DESCRICAO,"),
                            QStringLiteral("ARQUIVO"),
                            QStringLiteral(") VALUES ("),
                            lote + QLatin1Char(','),
                            Rotinasgerais::TrataNumeroFirebird(servico.Estab.CODIGO) + QLatin1Char(','),
                            Rotinasgerais::TrataDataFirebird(servico.Exerc.DATAINICIO) + QLatin1Char(','),
                            Rotinasgerais::TrataDataFirebird(Rotinasgerais::DataAtualTexto()) + QLatin1Char(','),
                            TrataStringFirebird(Rotinasgerais::HoraAtualTexto()) + QLatin1Char(','),
                            TrataStringFirebird(EditTitulo->text()) + QLatin1Char(','),
                            TrataStringFirebird(nome),
                            QStringLiteral(")")}
                    .join(QLatin1Char('\n'));
    // The same for every sale, so it is converted once outside the loop.
    const QString estab = Rotinasgerais::TrataNumeroFirebird(servico.Estab.CODIGO);
    for (const LinhaTef& l : linhas) {
        // The values must follow the column list exactly: own number, batch, establishment, date,
        // type, amount, id, brand. Each sale draws its own number from the database at this point,
        // although its INSERT runs later.
        comandos << QStringLiteral("INSERT INTO AUD_13_TEF\n(CODIGO,CODIMPORTA,CODESTAB,DATA,TIPO,VALOR,ID,BANDEIRA ) "
                                   "VALUES (") +
                        QStringList{QString::number(dm.PegaGenProcedure(QStringLiteral("AUD_13_TEF"))), lote, estab,
                                    Rotinasgerais::TrataDataFirebird(l.data), TrataStringFirebird(l.tipo),
                                    Rotinasgerais::TrataNumeroFirebird(relatorios::FormataValorExato(l.valor)),
                                    TrataStringFirebird(l.id), TrataStringFirebird(l.bandeira)}
                            .join(QLatin1Char(',')) +
                        QLatin1Char(')');
        // Advances as statements are prepared, not as they are executed: at 100% the database work
        // of ExecutaLista is still to come.
        Progresso->setValue(Progresso->value() + 1);
    }
    // The batch and its rows, or nothing.
    Dmdbemp().ExecutaLista(comandos);
    // Reached only if ExecutaLista did not throw. The warnings of the reading follow on their own
    // lines, so the user learns of them even though the import succeeded.
    ui::ShowMessage(QStringLiteral("operação concluída. ") + Rotinasgerais::Str(linhas.size()) +
                    QStringLiteral(" registros lidos") +
                    (avisos.isEmpty() ? QString() : QLatin1Char('\n') + avisos.join(QLatin1Char('\n'))));
    Progresso->hide();
    // Loads the list again to include the new batch and returns from the import step to sub-page
    // 0.
    MostraImportacoesTef();
}

// Deletes the import on the current row of DBGrid12 with all its sales, after two separate
// confirmations. An empty list or no current row ends with a message.
void TFrAuditorias::Tef::Button92Click() {
    const QString codigo = Campo(DBGrid12, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) {
        ui::ShowMessage(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // Read before the questions so that the user sees which file and title are about to go; the
    // code alone would say little.
    const QString arquivo = Campo(DBGrid12, QStringLiteral("ARQUIVO"));
    const QString descricao = Campo(DBGrid12, QStringLiteral("DESCRICAO"));
    if (!Rotinasgerais::Pergunta(QStringLiteral("tem certeza que quer excluir a importação do\nArquivo ") + arquivo +
                                 QStringLiteral("\ndescricao ") + descricao))
        return;
    if (!ConfirmaDigitado(QStringLiteral("voce realmente quer fazer isso"))) return;
    // The one key serves both deletes: CODIMPORTA in the sales and CODIGO in the batch. The sales
    // go first, as they point to the batch row.
    const QString chave = Rotinasgerais::TrataNumeroFirebird(codigo);
    // The rows and their batch go together.
    Dmdbemp().ExecutaLista({QStringLiteral("delete from AUD_13_TEF WHERE CODIMPORTA = ") + chave,
                            QStringLiteral("delete from AUD_13_CADIMPTEF WHERE CODIGO = ") + chave});
    // The grid still shows the deleted import, so it is loaded again before the message appears.
    MostraImportacoesTef();
    ui::ShowMessage(QStringLiteral("operação concluída"));
}

// Shows one import: its data in the six labels, its sales in DBGrid60 and its total. A double
// click with no current row does nothing.
void TFrAuditorias::Tef::DBGrid12DblClick() {
    const QString codigo = Campo(DBGrid12, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) return;
    DadosImportacao[0]->setText(text::TextoParaJanela(codigo));
    DadosImportacao[1]->setText(
        text::TextoParaJanela(QStringLiteral("Descrição ") + Campo(DBGrid12, QStringLiteral("DESCRICAO"))));
    DadosImportacao[2]->setText(text::TextoParaJanela(QStringLiteral("Exercício iniciado em ") +
                                                      Campo(DBGrid12, QStringLiteral("DATAINIEXERC"))));
    DadosImportacao[3]->setText(
        text::TextoParaJanela(QStringLiteral("Data da Importação ") + Campo(DBGrid12, QStringLiteral("DATA"))));
    DadosImportacao[4]->setText(
        text::TextoParaJanela(QStringLiteral("Hora da Importação ") + Campo(DBGrid12, QStringLiteral("HORA"))));
    DadosImportacao[5]->setText(
        text::TextoParaJanela(QStringLiteral("Arq.: ") + Campo(DBGrid12, QStringLiteral("ARQUIVO"))));
    // Opened with an empty order; clicking a column title later calls the same method with that
    // column's name.
    AbreTefDaImportacao(QString());
    // The total comes from its own query by import code, not from Soma. Reordering the grid by its
    // titles therefore needs no new total, as the rows stay the same.
    EditTotalImportacao->setText(Rotinasgerais::FormataValor(dmarquivos->Aud_TotalTefDetermImportacao(codigo)));
}

// Takes the code from the current row of DBGrid12 at every call, so that grid must remain bound
// while the view is open. Both the double click and the title clicks come through here.
void TFrAuditorias::Tef::AbreTefDaImportacao(const QString& ordem) {
    const QString codigo = Campo(DBGrid12, QStringLiteral("CODIGO"));
    dmarquivos->LiberaGrade(DBGrid60);
    DBGrid60->setDataSource(dmarquivos->Aud_CsTefDetermImportacao(codigo, ordem));
    MostraPagina(Importa);
    PaginasImporta->setActivePageIndex(2);
}

// ============================================================ totals

void TFrAuditorias::Tef::Button52Click() {
    // Start of the drill-down. Each level takes its key from the grid above it: the year from
    // DBGrid29, the year and month from DBGrid28, the date from DBGrid30.
    dmarquivos->LiberaGrade(DBGrid29);
    DBGrid29->setDataSource(dmarquivos->Audit_CsTotAnuaisTef(QString()));
    // Must follow the binding, because Soma reads the query through the grid, and it leaves the
    // cursor on the first year, ready for a double click.
    Soma(DBGrid29, kColunasTotais, Alvos(TotaisAnuais, 5));
    MostraTotal(0);
}

// Opens the months of the year on the current row of DBGrid29. Without a year it tells the user,
// whereas the two deeper levels just return.
void TFrAuditorias::Tef::DBGrid29DblClick() {
    dmarquivos->LiberaGrade(DBGrid28);
    const QString ano = Campo(DBGrid29, QStringLiteral("ANO"));
    if (ano.isEmpty()) {
        ui::ShowMessage(QStringLiteral("nenhum ano foi selecionado"));
        return;
    }
    DBGrid28->setDataSource(dmarquivos->Audit_CsTotMensaisTef(servico.Estab.CODIGO, ano, QString()));
    Soma(DBGrid28, kColunasTotais, Alvos(TotaisMensais, 5));
    MostraTotal(1);
}

// Both keys are needed, since a month alone would not say which year; they come from the monthly
// row itself, not from the yearly grid.
void TFrAuditorias::Tef::DBGrid28DblClick() {
    const QString ano = Campo(DBGrid28, QStringLiteral("ANO"));
    const QString mes = Campo(DBGrid28, QStringLiteral("MES"));
    if (ano.isEmpty() || mes.isEmpty()) return;
    dmarquivos->LiberaGrade(DBGrid30);
    DBGrid30->setDataSource(dmarquivos->Audit_CsTotDiariosTef(servico.Estab.CODIGO, ano, mes, QString()));
    Soma(DBGrid30, kColunasTotais, Alvos(TotaisDiarios, 5));
    MostraTotal(2);
}

// Last level: the card sales of one day next to that day's reductions Z, so the two can be
// compared. The date is passed on as the text the DATA field returned.
void TFrAuditorias::Tef::DBGrid30DblClick() {
    const QString dia = Campo(DBGrid30, QStringLiteral("DATA"));
    if (dia.isEmpty()) return;
    dmarquivos->LiberaGrade(GradeTefDia);
    GradeTefDia->setDataSource(dmarquivos->Audit_CsTefDoDia(servico.Estab.CODIGO, dia, QString()));
    QLabel* total = TotalDia;
    // One column and one destination. The target is a label, so Soma takes its QLabel branch and
    // passes the text through TextoParaJanela.
    Soma(GradeTefDia, {QStringLiteral("VALOR")}, {total});
    // The reductions Z of that movement day, from the ECF store in the
    // audit database (pointed at it once, opened again when the audit's
    // preparation left it closed); the third grid stays empty.
    dmarquivos->AbreBancoTdm();
    // Both calls have to come before MovimDoDiaTdm, which queries that store.
    dmarquivos->ReabreBancoTdm();
    dmecf().LiberaGrade(GradeReducoesDia);
    GradeReducoesDia->setDataSource(dmecf().MovimDoDiaTdm(dia));
    dmarquivos->LiberaGrade(GradeDia3);
    MostraTotal(3);
}

// Lists the imported sales without a totals box; the query is released again by BitBtn60.
void TFrAuditorias::Tef::MostraTefsImportados(const QString& ordem) {
    dmarquivos->LiberaGrade(GradeImportados);
    GradeImportados->setDataSource(dmarquivos->Audit_CsTef(ordem));
    MostraPagina(Importados);
}

// Reads "Com Omissão" at each call, so the menu button and the check box can share this method:
// the box decides the filter whichever way the page is opened.
void TFrAuditorias::Tef::MostraBatimentoDiarioTef(const QString& ordem) {
    dmarquivos->LiberaGrade(GradeDiario);
    GradeDiario->setDataSource(dmarquivos->Audit_ComparaDiarioTef(CheckBox43->isChecked(), ordem));
    // The daily comparison names its columns TOTAL_DIA_..., so kColunasTotais does not fit. The
    // order still matches Legendas(): the fourth, TOTAL_DIA_DOCFISC, falls under "Totais Vendas".
    Soma(GradeDiario,
         {QStringLiteral("TOTAL_DIA_TEF"), QStringLiteral("TOTAL_DIA_ECF"), QStringLiteral("TOTAL_DIA_NF"),
          QStringLiteral("TOTAL_DIA_DOCFISC"), QStringLiteral("DIFERENCA")},
         Alvos(TotaisComparacao, 5));
    MostraPagina(Diario);
}

// ============================================================ Simples Nacional

void TFrAuditorias::Tef::MostraBatimentoMensalTefSn(const QString& ordem) {
    // The year 0 asks for the months of all years; MostraBatimentoTefSnDoAno calls the same query
    // with a real year.
    dmarquivos->LiberaGrade(DBGrid110);
    DBGrid110->setDataSource(dmarquivos->BatimentoTefSimplesNac(0, ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid110, 200);
    MostraPagina(MesesSn);
}

void TFrAuditorias::Tef::MostraBatimentoAnualTefSn(const QString&) {
    dmarquivos->LiberaGrade(DBGrid111);
    DBGrid111->setDataSource(dmarquivos->BatimentoAnualTefSimplesNac(QString()));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid111, 180);
    // Soma also puts the cursor back on the first year, which is the row MostraBatimentoTefSnDoAno
    // and the export name read.
    Soma(DBGrid111,
         {QStringLiteral("VLR_SEM_SUBST"), QStringLiteral("VLR_COM_SUBST"), QStringLiteral("TOTAL_VLR"),
          QStringLiteral("TOTAL_TEF"), QStringLiteral("DIFERENCA")},
         Alvos(TotaisAnualSn, 5));
    MostraPagina(AnualSn);
    PaginasSn->setActivePageIndex(0);
}

void TFrAuditorias::Tef::MostraBatimentoTefSnDoAno(const QString& ordem) {
    // A double click on an empty yearly grid does nothing.
    const QString ano = Campo(DBGrid111, QStringLiteral("ANO"));
    // The test also guards the conversion below: toInt turns an empty text into 0, and 0 is the
    // value that selects every year.
    if (ano.isEmpty()) return;
    dmarquivos->LiberaGrade(DBGrid112);
    DBGrid112->setDataSource(dmarquivos->BatimentoTefSimplesNac(ano.toInt(), ordem));
    Rotinasgerais::LimitaLarguraColsDBGrid(DBGrid112, 180);
    MostraPagina(AnualSn);
    PaginasSn->setActivePageIndex(1);
    // Adds the two separate differences to the five columns of the yearly list. The count of 7
    // must agree with the captions given to CaixaTotais for this page and with the size of
    // TotaisAnoSn.
    Soma(DBGrid112,
         {QStringLiteral("VLR_SEM_SUBST"), QStringLiteral("VLR_COM_SUBST"), QStringLiteral("TOTAL_VLR"),
          QStringLiteral("TOTAL_TEF"), QStringLiteral("DIFERENCA"), QStringLiteral("DIF_SEM_SUBST"),
          QStringLiteral("DIF_COM_SUBST")},
         Alvos(TotaisAnoSn, 7));
}
