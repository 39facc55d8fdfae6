// The cash book of the audited establishment (TabSheet18): its menu page,
// the registers of cash receipts and payments the auditor types, their CSV
// files, and the cash movement of the exercise.

#include "audit/TFrAuditoriasCaixa.h"

#include "audit/PaginasBancada.h"
#include "audit/TFrAuditoriasDuplicatas.h"
#include "audit/TFrAuditoriasExibeCaixa.h"
#include "calc/anticipation/TFrConsultas2.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/Tdmdbemp.h"
#include "db/audit/TotaisCaixa.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "reports/RelatoriosComum.h"
#include "text/Citacao.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"
#include "ui/CaixaEditavel.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

using bancada::Botao;
using bancada::Edit;
using bancada::Rotulo;

using Rotinasgerais::Erro;

// Altera and Exclui show this when CodigoAtual comes back empty, which covers a grid without a
// data source, a closed query, a result without rows and a row whose CODIGO is null.
const QString kSemLinha = QStringLiteral("tabela vazia ou nenhum registro selecionado");
// The exact sum of VALOR over the rows of the register; the dataset goes
// back to its first row.
fb::Decimal SomaValores(fb::Query* q) {
    // The total is held as a whole number of hundredths: 1234,56 is value 123456 at scale -2.
    // Starting at scale -2 matters because the loop adds bare integers, and it also makes a closed
    // or absent query return a well-formed zero.
    fb::Decimal total{0, -2};
    if (!q || !q->Active()) return total;
    // The loop moves the cursor of the very data set the grid shows. It starts from First() so
    // that the sum does not depend on the row that was current.
    for (q->First(); !q->Eof(); q->Next()) {
        const fb::Field f = q->FieldByName(QStringLiteral("VALOR"));
        // rescaled(-2) brings each amount to hundredths before its integer is added: 12,5 held as
        // 125 at scale -1 becomes 1250. Without it, integers of different scales would be mixed. A
        // null VALOR adds nothing.
        if (!f.IsNull()) total.value += f.AsDecimal().rescaled(-2).value;
    }
    // Without this rewind the data set would stay at its end, and CodigoAtual, which tests Eof(),
    // would report that a filled grid has no row.
    q->First();
    return total;
}

// The current row's code, empty when the grid has no row.
QString CodigoAtual(ui::DBGrid* grade) {
    // The data source is tested first because a grid whose query was given back may have none;
    // DataSet() is asked for only when there is one.
    fb::Query* q = grade->dataSource() ? grade->DataSet() : nullptr;
    // Eof() catches the open query that returned no rows. Callers rely on the empty answer to stop
    // before AbrePainel reads fields from the current row.
    if (!q || !q->Active() || q->Eof()) return QString();
    const fb::Field f = q->FieldByName(QStringLiteral("CODIGO"));
    return f.IsNull() ? QString() : f.AsString();
}

// A dd/mm/yyyy date typed or read from a file; invalid when it is not one.
QDate DataDigitada(const QString& texto) {
    // The pattern wants two digits for day and month and a real calendar day: "05/01/2010" is
    // valid, while "5/1/2010" and "31/02/2010" give an invalid QDate. Spaces around the text are
    // dropped first.
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// One row of a cash file: date, history and amount, checked.
struct LinhaCaixa {
    // The date stays as dd/mm/yyyy text and becomes an SQL literal only when the INSERT is built.
    // The layout has already checked it by the time a row of this type exists.
    QString data;
    QString hist;
    fb::Decimal valor;
};

// The characters the history column holds.
constexpr int kLarguraHist = 200;

// The rows of a cash file as the export writes it: a title line, then
// CODIGO;DATA;HIST;VALOR per row, a field holding the separator or a quote
// between quotes; fields after the fourth are not read. The file is read
// through the record reading by this layout: blank lines are skipped, and
// any line that is not a row (a field short, no date, an empty history, a
// history longer than its column, no amount, a quote never closed, a NUL)
// refuses the file naming the line and the field, before anything is
// written. A last line without its end is taken when its amount has its two
// decimals (or a field follows it), and refused as cut when it has not.
const text::LeiauteRegistros& LeiauteCaixa() {
    // The layout is built on the first call and lives as long as the program, so the returned
    // reference stays valid. Being local to the function, it is also ready when the registration
    // of the import asks for it during static initialisation.
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.cabecalho = 1;
        l.camposAMais = true;
        // The order here is the order of the columns, and LeArquivoCaixa reads them by position: 1
        // for the date, 2 for the history, 3 for the amount. Moving a field means changing those
        // indexes too. Position 0, the code, is read but not carried into LinhaCaixa.
        l.campos = {text::CampoTexto(QStringLiteral("CODIGO"), 0, true), text::CampoData(QStringLiteral("DATA")),
                    text::CampoTexto(QStringLiteral("HIST"), kLarguraHist), text::CampoNumero(QStringLiteral("VALOR"), 2)};
        return l;
    }();
    return leiaute;
}

// A cash file read and checked whole: its rows, and what the closing words
// say of the reading. Raises Erro with every refused line.
struct ArquivoCaixa {
    QList<LinhaCaixa> linhas;
    QString aviso;
    bool vazio = false;  // no line but blanks
};

// Both the button's import and the registered import go through this function, so they accept and
// refuse the same files. It touches no database: a caller that gets a result holds checked rows
// only, and a caller that gets an exception has nothing to undo.
ArquivoCaixa LeArquivoCaixa(const QString& caminho) {
    text::RegistrosLidos lido;
    QString erro;
    if (!text::LeArquivoRegistros(caminho, LeiauteCaixa(), lido, &erro))
        throw Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser lido: ") + erro);
    // One refused line is enough to refuse the file. The rows are converted only after this test,
    // so a partly good file never yields a partial list.
    if (!lido.Recusas.isEmpty()) throw Erro(text::ResumoRecusas(lido.Recusas));
    ArquivoCaixa r;
    // as_const keeps the Qt container from detaching while it is walked. The date is trimmed and
    // the history is taken as read; the amount arrives as an integer of hundredths, so "1.234,56"
    // is 123456 and only needs its scale of -2 attached.
    for (const text::Registro& registro : std::as_const(lido.Registros))
        r.linhas << LinhaCaixa{registro.Texto(1).trimmed(), registro.Texto(2), fb::Decimal{registro.Numero(3), -2}};
    r.aviso = lido.Avisos.join(QLatin1Char('\n'));
    // The comparison also holds for a file of zero lines, since 0 equals 0. A file with just its
    // title line has one line and no blank one, so it is not empty here, and ImportaCsv words that
    // case differently.
    r.vazio = lido.Relatorio.LinhasEmBranco() == lido.Relatorio.Linhas();
    return r;
}

// A decimal as the numeric literal of SQL (a point, no thousands).
QString LiteralValor(const fb::Decimal& v) {
    // The amount goes through its exact text form and not through a floating-point number, so no
    // cent is lost on the way to SQL: 123456 at scale -2 ends as 1234.56. Typed and imported
    // amounts share this path.
    return Rotinasgerais::TrataNumeroFirebird(relatorios::FormataValorExato(v));
}

// What the import says once its rows are stored.
QString FechamentoCaixa(qsizetype registros, const QString& aviso) {
    // The warning goes on a line of its own and leaves no blank line behind when there is none.
    // The same words serve the closing message of ImportaCsv and the registered import.
    return QStringLiteral("Operação concluída. ") + QString::number(registros) + QStringLiteral(" registros importados") +
           (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
}

// The import in the list of imports of delimited files.
const bool kImportacaoCaixa = text::RegistraImportacao({
    .nome = QStringLiteral("caixa: importa CSV"),
    .leiaute = LeiauteCaixa(),
    .cabecalho = "CODIGO;DATA;HIST;VALOR\r\n",
    .linhaBoa = "7;05/01/2010;VENDA A VISTA JO\xC3O;1.234,56",
    .gravadoBom = QStringLiteral("05/01/2010|VENDA A VISTA JOÃO|1234.56"),
    .importa = text::ImportaRecusando<std::exception>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            // This callback reads and checks the file exactly as the button does but sends no
            // INSERT. It reports in text form what each row would carry into the table.
            const ArquivoCaixa lido = LeArquivoCaixa(arquivo);
            // A file with only its title line is readable and yet has no rows, so it does not
            // count as accepted.
            r.aceito = !lido.linhas.isEmpty();
            r.mensagem = FechamentoCaixa(lido.linhas.size(), lido.aviso);
            // Each row becomes date, history and amount joined by bars. The sample line above
            // gives 05/01/2010, VENDA A VISTA JOÃO and 1234.56; its code 7 does not appear,
            // because the import does not store the file's code.
            for (const LinhaCaixa& l : lido.linhas)
                r.gravados << l.data + QLatin1Char('|') + l.hist + QLatin1Char('|') + LiteralValor(l.valor);
        },
        [](const std::exception& e) { return consulta::TextoDoErro(e); }),
});

}  // namespace

// ============================================================ the menu page

void TFrAuditorias::ConstroiPaginaCaixa() {
    // PageControlTab18 and its page TabSheet18_1 must exist before this method runs, and that page
    // must already have a QVBoxLayout: neither lookup is checked, and the layout is cast without a
    // test further down.
    auto* paginas = findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"));
    QWidget* menu = paginas->pageByName(QStringLiteral("TabSheet18_1"));
    // The pages in their order: menu, receipts, payments, display, duplicates,
    // movement (the display and the duplicates are already there).
    auto novaPagina = [paginas](const QString& nome, int indice) {
        // The page gets its vertical layout here because RegistroCaixa later fetches it with a
        // static_cast. The object name is what the register's constructor searches for, and it
        // also serves as the tab's title.
        auto* w = new QWidget;
        w->setObjectName(nome);
        new QVBoxLayout(w);
        paginas->insertTab(indice, w, nome);
        return w;
    };
    // The two insertions push the display and duplicates pages from positions 1 and 2 to 3 and 4.
    // Other methods open pages by number, so the positions must stay as they are.
    novaPagina(QStringLiteral("TabSheet18_2"), 1);
    novaPagina(QStringLiteral("TabSheet18_3"), 2);
    // count() is taken after the two insertions: the menu, two new pages and two earlier ones make
    // 5, so the movement lands at index 5. Button128Click opens exactly that index.
    QWidget* movimento = novaPagina(QStringLiteral("TabSheet18_6"), paginas->count());

    auto* titulo = new QLabel(QStringLiteral("OPERAÇÕES DE CAIXA"), menu);
    auto* l = static_cast<QVBoxLayout*>(menu->layout());
    l->addWidget(titulo);
    auto* botoes = new QGridLayout;
    QPushButton* b136 = Botao(menu, "Button136", QStringLiteral("Edita Caixa Recebimentos"));
    QPushButton* b137 = Botao(menu, "Button137", QStringLiteral("Edita Caixa Pagamentos"));
    QPushButton* b128 = Botao(menu, "Button128", QStringLiteral("Ver Movimento"));
    botoes->addWidget(b136, 0, 0);
    botoes->addWidget(b137, 1, 0);
    QPushButton* b138 = Botao(menu, "Button138", QStringLiteral("Exibe Caixa"));
    botoes->addWidget(b138, 2, 0);
    QPushButton* b171 = Botao(menu, "Button171", QStringLiteral("Pagamento de Duplicatas"));
    botoes->addWidget(b171, 3, 0);
    botoes->addWidget(b128, 4, 0);
    auto* consultas = new QGroupBox(QStringLiteral(" NOVAS CONSULTAS "), menu);
    auto* lc = new QVBoxLayout(consultas);
    // The query window's payment lists of the entry notes.
    const struct {
        const char* nome;
        const char* legenda;
        int (TFrConsultas2::*abre)();
    } novas[] = {
        {"Button230", "Pagamentos a Vista de Notas de Entradas", &TFrConsultas2::MostraPgtoAvistaNotEnt},
        {"Button231", "Parcelamentos de Notas de Entradas", &TFrConsultas2::MostraParcelNotEnt},
        {"Button232", "Pagamentos de Parcelamentos de Notas de Entradas", &TFrConsultas2::MostraPgtoPrincParcelNotEnt},
    };
    // The three buttons differ only in name, caption and the TFrConsultas2 method they call, so a
    // further list needs just one more row in the table.
    for (const auto& n : novas) {
        QPushButton* b = Botao(consultas, n.nome, QString::fromUtf8(n.legenda));
        lc->addWidget(b);
        // The method pointer is copied so that the click handler holds its own value. The table is
        // local to this function and is gone by the time a button is clicked; capturing the row by
        // reference would leave the handler reading dead memory.
        const auto abre = n.abre;
        connect(b, &QPushButton::clicked, this, [this, abre] { Protege([abre] { (JanelaConsultas2().*abre)(); }); });
    }
    botoes->addWidget(consultas, 0, 1, 3, 1);
    // The audit's initial cash balance, shown as the parameter holds it.
    auto* saldo = new QGroupBox(QStringLiteral(" SALDO INICIAL DO CAIXA "), menu);
    auto* ls = new QHBoxLayout(saldo);
    // The box is left empty here. MostraCaixa finds it by its object name and fills it each time
    // the menu page is opened.
    QLineEdit* e142 = Edit(saldo, "Edit142");
    e142->setReadOnly(true);
    ls->addWidget(e142);
    botoes->addWidget(saldo, 3, 1, 2, 1);
    l->addLayout(botoes);
    QPushButton* retornarMenu = Botao(menu, "BitBtn78", QStringLiteral("&Retornar"));
    l->addWidget(retornarMenu, 0, Qt::AlignLeft);
    l->addStretch(1);

    // The registers are created only now because their constructor looks up TabSheet18_2 and
    // TabSheet18_3 by name and uses their layouts without a check. Each register is a QObject
    // child of this form and is destroyed with it.
    CaixaRectos = new RegistroCaixa(this, true);
    CaixaPagtos = new RegistroCaixa(this, false);
    CaixaExibe = new ExibeCaixa(this);
    CaixaDuplicatas = new Duplicatas(this);

    auto* grade66 = new ui::DBGrid(movimento);
    grade66->setObjectName(QStringLiteral("DBGrid66"));
    ExibeCaixa::MostraValores(grade66, {QStringLiteral("RECEBIMENTO"), QStringLiteral("PAGAMENTO")});
    auto* lm = static_cast<QVBoxLayout*>(movimento->layout());
    lm->addWidget(grade66, 1);
    QPushButton* retornarMovimento = Botao(movimento, "BitBtn63", QStringLiteral("&Retornar"));
    lm->addWidget(retornarMovimento, 0, Qt::AlignLeft);

    connect(b136, &QPushButton::clicked, this, [this] { Protege([this] { MostraCaixaRecebimentos(QString()); }); });
    connect(b137, &QPushButton::clicked, this, [this] { Protege([this] { MostraCaixaPagamentos(QString()); }); });
    connect(b138, &QPushButton::clicked, this, [this] { Protege([this] { CaixaExibe->MostraCaixaTotaisAnuais(); }); });
    connect(b171, &QPushButton::clicked, this, [this] { Protege([this] { CaixaDuplicatas->Mostra(); }); });
    connect(b128, &QPushButton::clicked, this, [this] { Protege([this] { Button128Click(); }); });
    connect(retornarMenu, &QPushButton::clicked, this, [this] { Protege([this] { MostraPaginaPrincipal(); }); });
    // The movement grid's query is given back before the menu page returns, so it is not held
    // while the page is out of sight. Button128Click opens a new one on the next visit.
    connect(retornarMovimento, &QPushButton::clicked, this, [this, paginas, grade66] {
        Protege([paginas, grade66] {
            dmarquivos->LiberaGrade(grade66);
            paginas->setActivePageIndex(0);
        });
    });
    DefineRetornar(retornarMenu);
    DefineRetornar(retornarMovimento);
}

// The balance is read again on each opening, so a parameter changed in the meantime shows the next
// time the user enters the cash pages. The menu page is selected explicitly because the control
// may still stand on a page left earlier.
void TFrAuditorias::MostraCaixa() {
    // The initial balance as the parameter holds it, in the amount form.
    const QString nome = QStringLiteral("SDO_INICIAL_CAIXA");
    QString saldo = Geralbrevanton::ParametrosEmp.Valor(QStringLiteral("4"), nome);
    try {
        // A blank parameter skips the conversion and leaves the box blank. For other text, saldo
        // is assigned only after both calls have succeeded, so an exception in either leaves the
        // stored text untouched for display.
        if (!saldo.trimmed().isEmpty())
            saldo = relatorios::FormataValorExato(Rotinasgerais::LeValorGravado(nome, saldo, 2, QLatin1Char(',')));
    } catch (const std::exception&) {
        // A stored text that is no amount is shown as it is.
    }
    QLineEdit* saldoInicial = findChild<QLineEdit*>(QStringLiteral("Edit142"));
    saldoInicial->setText(saldo);
    PageControl1->setActivePage(TabSheet18);
    findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))->setActivePageIndex(0);
}

void TFrAuditorias::MostraCaixaRecebimentos(const QString&) { CaixaRectos->Mostra(); }

void TFrAuditorias::MostraCaixaPagamentos(const QString&) { CaixaPagtos->Mostra(); }

void TFrAuditorias::Button128Click() {
    auto* grade = findChild<ui::DBGrid*>(QStringLiteral("DBGrid66"));
    // The previous query is given back before the grid receives another. The page can be opened
    // repeatedly, and each opening binds a new query for the year of the current exercise.
    dmarquivos->LiberaGrade(grade);
    // The query reads the initial balance (SDO_INICIAL_CAIXA) itself.
    grade->setDataSource(dmarquivos->Aud_MovimCaixaAno(servico.Exerc.StringAno()));
    Rotinasgerais::LimitaLarguraColsDBGrid(grade, 300);
    PageControl1->setActivePage(TabSheet18);
    // Index 5 is the position ConstroiPaginaCaixa gave the movement page. Inserting a page before
    // it would make this line open a different one.
    findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))->setActivePageIndex(5);
}

// ============================================================ the registers

TFrAuditorias::RegistroCaixa::RegistroCaixa(TFrAuditorias* janela, bool recebimentos)
    : QObject(janela),
      Recebimentos(recebimentos),
      Tabela(recebimentos ? QStringLiteral("AUD011_CXRECTO") : QStringLiteral("AUD010_CXPAGTO")),
      janela_(janela) {
    // The designer's names of each register: receipts first, payments second.
    struct Nomes {
        // The two tables below fill these members by position. A member added or moved here must
        // be added or moved in both tables, or a control would silently receive another control's
        // name.
        const char *pagina, *grade, *painel, *operacao, *codigo, *data, *hist, *valor, *contador, *adiciona, *altera,
            *exclui, *salva, *desiste, *exporta, *importa, *retornar;
    };
    // Read against the member list, the tenth value, Button31, is the receipts' adiciona button,
    // and the last, BitBtn72, is its retornar button.
    static const Nomes kRectos{"TabSheet18_2", "DBGrid76", "GroupBox49", "Label247", "Edit96",  "Edit97",
                               "Edit98",       "Edit99",   "Label219",   "Button31", "Button131", "Button132",
                               "BitBtn74",     "BitBtn75", "Button225",  "Button218", "BitBtn72"};
    static const Nomes kPagtos{"TabSheet18_3", "DBGrid77", "GroupBox50", "Label248",  "Edit100",   "Edit101",
                               "Edit102",      "Edit103",  "Label218",   "Button133", "Button134", "Button135",
                               "BitBtn76",     "BitBtn77", "Button213",  "Button217", "BitBtn73"};
    // From here on the construction is common to both registers. What differs is the set of names,
    // the headings and Tabela, which is fixed in the initialiser list and then used in every SQL
    // text of the class.
    const Nomes& n = recebimentos ? kRectos : kPagtos;
    setObjectName(recebimentos ? QStringLiteral("CaixaRectos") : QStringLiteral("CaixaPagtos"));

    Pagina = janela->findChild<QWidget*>(QString::fromLatin1(n.pagina));
    auto* l = static_cast<QVBoxLayout*>(Pagina->layout());
    auto* cabecalho = new QHBoxLayout;
    cabecalho->addWidget(new QLabel(recebimentos ? QStringLiteral("CAIXA - RECEBIMENTOS") : QStringLiteral("CAIXA - PAGAMENTOS"),
                                    Pagina));
    cabecalho->addStretch(1);
    Total = new QLabel(QStringLiteral("total"), Pagina);
    Total->setObjectName(recebimentos ? QStringLiteral("LabelTotalRectos") : QStringLiteral("LabelTotalPagtos"));
    cabecalho->addWidget(Total);
    l->addLayout(cabecalho);

    Grade = new ui::DBGrid(Pagina);
    Grade->setObjectName(QString::fromLatin1(n.grade));
    ExibeCaixa::MostraValores(Grade, {QStringLiteral("VALOR")});
    l->addWidget(Grade, 1);

    auto* linha = new QHBoxLayout;
    BotaoAdiciona = Botao(Pagina, n.adiciona, QStringLiteral("&Adiciona"));
    BotaoAltera = Botao(Pagina, n.altera, QStringLiteral("Altera"));
    BotaoExclui = Botao(Pagina, n.exclui, QStringLiteral("Exclui"));
    BotaoExporta = Botao(Pagina, n.exporta, QStringLiteral("Exporta CSV"));
    for (QPushButton* b : {BotaoAdiciona, BotaoAltera, BotaoExclui, BotaoExporta}) linha->addWidget(b);
    auto* importa = new QGroupBox(QStringLiteral(" Importa CSV "), Pagina);
    auto* li = new QHBoxLayout(importa);
    BotaoImporta = Botao(importa, n.importa, QStringLiteral("Importa CSV"));
    // The counter stays hidden except during an import, when ImportaCsv writes the number of rows
    // in it.
    Contador = new QLabel(importa);
    Contador->setObjectName(QString::fromLatin1(n.contador));
    Contador->hide();
    li->addWidget(BotaoImporta);
    li->addWidget(Contador);
    linha->addWidget(importa);
    linha->addStretch(1);
    l->addLayout(linha);

    // RotuloOperacao receives its label here. AbrePainel writes the operation's name in it, and
    // Salva quotes that same text in its confirmation question.
    Painel = bancada::PainelEdicao(Pagina, n.painel, n.operacao, RotuloOperacao);
    auto* lp = static_cast<QVBoxLayout*>(Painel->layout());
    auto* campos = new QFormLayout;
    Codigo = Edit(Painel, n.codigo);
    // The code cannot be edited because Salva takes it as the key of the UPDATE or DELETE. It
    // changes only when AbrePainel fills or clears it.
    Codigo->setReadOnly(true);
    Data = Edit(Painel, n.data);
    // With a mask, text() leaves out the blank positions, so an untouched box reads as "//".
    // DataDigitada finds that invalid, which is how Salva notices a date that was not typed.
    Data->setInputMask(QStringLiteral("99/99/9999;_"));
    Hist = Edit(Painel, n.hist);
    // The limit is the same constant the file layout uses, so a history has the same 200-character
    // ceiling whether it is typed or imported.
    ui::DefineMaximo(Hist, kLarguraHist);
    Valor = Edit(Painel, n.valor);
    campos->addRow(Rotulo(Painel, QStringLiteral("Código"), Codigo), Codigo);
    campos->addRow(Rotulo(Painel, QStringLiteral("Data"), Data), Data);
    campos->addRow(Rotulo(Painel, QStringLiteral("Histórico"), Hist), Hist);
    campos->addRow(Rotulo(Painel, QStringLiteral("Valor"), Valor), Valor);
    lp->addLayout(campos);
    auto* lb = new QHBoxLayout;
    BotaoSalva = Botao(Painel, n.salva, QStringLiteral("&Salva"));
    BotaoSalva->setDefault(true);
    BotaoDesiste = Botao(Painel, n.desiste, QStringLiteral("&Desiste"));
    lb->addWidget(BotaoSalva);
    lb->addWidget(BotaoDesiste);
    lb->addStretch(1);
    lp->addLayout(lb);
    Painel->hide();
    l->addWidget(Painel);

    BotaoRetornar = Botao(Pagina, n.retornar, QStringLiteral("&Retornar"));
    l->addWidget(BotaoRetornar, 0, Qt::AlignLeft);

    // The handler captures the method pointer and both objects by value, since it outlives the
    // constructor. The form is the context of the connection, so the connection ends with the
    // form, which also owns this register.
    auto liga = [this, janela](QPushButton* b, void (RegistroCaixa::*acao)()) {
        QObject::connect(b, &QPushButton::clicked, janela, [this, janela, acao] { janela->Protege([this, acao] { (this->*acao)(); }); });
    };
    liga(BotaoAdiciona, &RegistroCaixa::Adiciona);
    liga(BotaoAltera, &RegistroCaixa::Altera);
    liga(BotaoExclui, &RegistroCaixa::Exclui);
    liga(BotaoSalva, &RegistroCaixa::Salva);
    liga(BotaoDesiste, &RegistroCaixa::Desiste);
    liga(BotaoExporta, &RegistroCaixa::ExportaCsv);
    liga(BotaoImporta, &RegistroCaixa::ImportaCsv);
    liga(BotaoRetornar, &RegistroCaixa::Retorna);
    janela->DefineRetornar(BotaoRetornar);
}

// This is both the way into the page and the refresh after Salva and ImportaCsv. It opens a new
// query each time, so stored changes and the new total appear together. SomaValores leaves the
// cursor on the first row, so the earlier selection is not kept.
void TFrAuditorias::RegistroCaixa::Mostra() {
    Tdmarquivos& dm = *dmarquivos;
    dm.LiberaGrade(Grade);
    Grade->setDataSource(Recebimentos ? dm.AudCsCaixaRectos() : dm.AudCsCaixaPagtos());
    Rotinasgerais::LimitaLarguraColsDBGrid(Grade, 300);
    Total->setText(text::TextoParaJanela(QStringLiteral("total ") + relatorios::FormataValorExato(SomaValores(Grade->DataSet()))));
    janela_->PageControl1->setActivePage(janela_->TabSheet18);
    janela_->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))->setActivePage(Pagina);
}

// With copiaLinha true the current row is read without any test, so the caller must first have
// made sure there is one; Altera and Exclui do so through CodigoAtual. Operacao must be set as
// well, since Salva decides by it and not by the label.
void TFrAuditorias::RegistroCaixa::AbrePainel(const QString& operacao, bool copiaLinha) {
    RotuloOperacao->setText(text::TextoParaJanela(operacao));
    if (copiaLinha) {
        fb::Query* q = Grade->DataSet();
        Codigo->setText(q->FieldByName(QStringLiteral("CODIGO")).AsString());
        Data->setText(q->FieldByName(QStringLiteral("DATA")).AsString());
        // A stored history wider than its box is shown whole, read-only,
        // and written back as it is.
        ui::PoeTextoEditavel(Hist, q->FieldByName(QStringLiteral("HIST")).AsString());
        const fb::Field v = q->FieldByName(QStringLiteral("VALOR"));
        // A null amount is shown as an empty box, so it cannot be mistaken for a stored zero.
        Valor->setText(v.IsNull() ? QString() : relatorios::FormataValorExato(v.AsDecimal()));
    } else {
        // An inclusion starts with all four boxes empty, whatever an earlier operation left in
        // them. The code stays blank because Salva draws it only when the row is about to be
        // written.
        for (QLineEdit* e : {Codigo, Data, Valor}) e->clear();
        ui::PoeTextoEditavel(Hist, QString());
    }
    Painel->show();
}

void TFrAuditorias::RegistroCaixa::Adiciona() {
    Operacao = 1;
    AbrePainel(QStringLiteral("INCLUSÃO"), false);
    Data->setFocus();
}

void TFrAuditorias::RegistroCaixa::Altera() {
    // The test comes before Operacao changes and before the panel opens, so a refused click leaves
    // an operation already in progress as it was.
    if (CodigoAtual(Grade).isEmpty()) {
        ui::ShowMessage(kSemLinha);
        return;
    }
    Operacao = 2;
    AbrePainel(QStringLiteral("ALTERACÃO"), true);
    Data->setFocus();
}

void TFrAuditorias::RegistroCaixa::Exclui() {
    if (CodigoAtual(Grade).isEmpty()) {
        ui::ShowMessage(kSemLinha);
        return;
    }
    // Nothing is deleted here: the panel just shows the row, and the DELETE waits for Salva and
    // its question. The boxes can be altered meanwhile without effect, because an exclusion uses
    // only the code.
    Operacao = 3;
    AbrePainel(QStringLiteral("EXCLUSÃO"), true);
}

// Operacao and the boxes keep their contents. That does no harm, as the next AbrePainel fills or
// clears every box and its callers set the operation again.
void TFrAuditorias::RegistroCaixa::Desiste() { Painel->hide(); }

// The order is question, checks, one SQL command, reload, panel closed. Any exception on the way
// to the command leaves the panel open, and so does a refused exclusion; only a completed
// operation or a "no" to the question hides it.
void TFrAuditorias::RegistroCaixa::Salva() {
    if (!Rotinasgerais::Pergunta(QStringLiteral("você está propondo uma ") + RotuloOperacao->text() +
                                 QStringLiteral(". Confirma esta operação"))) {
        Painel->hide();
        return;
    }
    Tdmarquivos& dm = *dmarquivos;
    QStringList l;
    try {
        // The key of an alteration or exclusion is the one the panel shows:
        // the row that was current when the panel opened.
        auto chavePainel = [this] {
            // The text is turned into a number and back, so only a plain integer can reach the
            // WHERE clause: " 42 " gives 42, while "4x" or an empty box raises an error.
            bool ok = false;
            const qlonglong c = Codigo->text().trimmed().toLongLong(&ok);
            if (!ok) throw Erro(QStringLiteral("código do registro inválido: '") + Codigo->text() + QLatin1Char('\''));
            return QString::number(c);
        };
        // Every box is checked before anything is written; the bad one is named.
        auto literais = [this](QString& data, QString& hist, QString& valor) {
            // The checks run in the order of the boxes and stop at the first bad one, which for
            // most refusals also receives the focus. The three output strings are assigned only
            // after all checks have passed, so a half-filled set never leaves this function.
            if (!DataDigitada(Data->text()).isValid()) {
                Data->setFocus();
                throw Erro(QStringLiteral("DATA INVÁLIDA no campo Data: '") + Data->text() + QLatin1Char('\''));
            }
            // A history that the box does not hold whole is refused, as saving it would replace
            // the stored text with its visible part.
            if (!ui::TextoInteiro(Hist))
                throw Erro(QStringLiteral("campo Histórico: ") + ui::RecusaTextoCortado(QStringLiteral("gravado")));
            if (Hist->text().trimmed().isEmpty()) {
                Hist->setFocus();
                throw Erro(QStringLiteral("campo Histórico vazio"));
            }
            fb::Decimal v;
            try {
                v = Rotinasgerais::ValidaValorDigitado(QStringLiteral("Valor"), Valor->text(), 2);
            } catch (...) {
                // The focus is set on the way out and the same exception continues. The outer
                // handler then adds its prefix, so the reason for the refusal reaches the user
                // intact.
                Valor->setFocus();
                throw;
            }
            data = Rotinasgerais::TrataDataFirebird(Data->text().trimmed());
            hist = Rotinasgerais::TrataStringFirebird(Hist->text());
            valor = LiteralValor(v);
        };
        QString data, hist, valor;
        switch (Operacao) {
            case 1:
                // The boxes are checked before PegaGenProcedure is called, so a refused inclusion
                // does not draw a code from the generator.
                literais(data, hist, valor);
                l << QStringLiteral("INSERT INTO ") + Tabela + QStringLiteral(" ( ") << QStringLiteral("CODIGO,")
                  << QStringLiteral("DATA,") << QStringLiteral("HIST,") << QStringLiteral("VALOR")
                  << QStringLiteral(") VALUES (") << QString::number(dm.PegaGenProcedure(Tabela)) + QLatin1Char(',')
                  << data + QLatin1Char(',') << hist + QLatin1Char(',') << valor << QStringLiteral(")");
                break;
            case 2: {
                // The key is checked before the boxes, so an unusable code is reported first. The
                // WHERE clause uses the panel's code and not the grid's current row, which may
                // have changed since the panel opened.
                const QString chave = chavePainel();
                literais(data, hist, valor);
                l << QStringLiteral("UPDATE ") + Tabela << QStringLiteral("SET")
                  << QStringLiteral("DATA   = ") + data + QLatin1Char(',')
                  << QStringLiteral("HIST   = ") + hist + QLatin1Char(',') << QStringLiteral("VALOR  = ") + valor
                  << QStringLiteral("WHERE CODIGO = ") + chave;
                break;
            }
            case 3: {
                const QString chave = chavePainel();
                // Zero means that the row may go. Any other number is shown to the user as the
                // reason, and the return skips both the command and the closing of the panel.
                const int motivo = Recebimentos ? dm.MotivoNaoExcluirCaixaRcto(chave) : dm.MotivoNaoExcluirCaixaPgto(chave);
                if (motivo != 0) {
                    ui::ShowMessage(QStringLiteral("registro não pode ser excluido por motivo ") + QString::number(motivo));
                    return;
                }
                l << QStringLiteral("DELETE FROM  ") + Tabela << QStringLiteral("WHERE CODIGO = ") + chave;
                break;
            }
            default:
                // Operacao starts at 0, so this also stops a save that was not preceded by
                // Adiciona, Altera or Exclui. Without it an empty command list would be sent.
                throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::BitBtn18Click: conteúdo da variável da operação "
                                          "inválida: (") +
                           QString::number(Operacao) + QLatin1Char(')'));
        }
        // All three operations meet here with one complete statement in l, split over several
        // lines of text.
        dm.EnviaComandoDb(l);
    } catch (const std::exception& e) {
        // The panel stays open with what was typed.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::aaa: ") + consulta::TextoDoErro(e));
    }
    // The reload runs outside the try block, so a failure here does not carry the prefix of a
    // failed save: by then the command has already been sent.
    Mostra();
    Painel->hide();
}

// Export and import propose the same name in the same folder, so a file just exported is the one
// the import offers first.
QString TFrAuditorias::RegistroCaixa::NomeArquivoPadrao() const {
    return Recebimentos ? Geralbrevanton::NomeArqCsvRecebimentosCaixa() : Geralbrevanton::NomeArqCsvPagtosCaixa();
}

void TFrAuditorias::RegistroCaixa::ExportaCsv() {
    ui::FileDialog& dlg = dmarquivos->SaveDialog1;
    // The dialog object belongs to dmarquivos and not to this register, so folder, name and filter
    // are all set before each use and do not depend on what an earlier use left there.
    dlg.InitialDir = Rotinasgerais::PastaTmp();
    dlg.FileName = QDir(dlg.InitialDir).filePath(NomeArquivoPadrao());
    dlg.Filter = QStringLiteral("Arquivos CSV (*.csv);;Todos (*.*)");
    if (!dlg.Execute()) return;
    // The export takes the whole data set bound to the grid, not just the current row. A grid
    // without a data source raises an error instead of producing a file.
    fb::Query* q = Grade->dataSource() ? Grade->DataSet() : nullptr;
    if (!q) throw Erro(QStringLiteral("nenhum registro encontrado na DataSet"));
    Rotinasgerais::ExportaCsvSemAspas(dlg.FileName, *q, false);
}

void TFrAuditorias::RegistroCaixa::ImportaCsv() {
    if (!Rotinasgerais::Pergunta(QStringLiteral(
            "o arquivo a ser importado deve estar no formato txt, delimitado por \";\", sem delimitador de texto e com "
            "a primeira linha contendo os titulos das colunas. Tem certeza que o arquivo está assim")))
        return;
    ui::FileDialog& dlg = dmarquivos->OpenDialog1;
    dlg.InitialDir = Rotinasgerais::PastaTmp();
    dlg.FileName = QDir(dlg.InitialDir).filePath(NomeArquivoPadrao());
    dlg.Filter = QStringLiteral("Arquivos CSV (*.csv);;Todos (*.*)");
    if (!dlg.Execute()) return;
    const QString caminho = dlg.FileName;
    // isFile() is false for a path that does not exist and also for a folder, so both end here,
    // before the second question and before any reading.
    if (!QFileInfo(caminho).isFile()) {
        ui::ShowMessage(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não existe"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("importa dados de ") + caminho)) return;

    // Every line is read and checked first; then all rows go in together or
    // none does.
    ArquivoCaixa lido;
    try {
        lido = LeArquivoCaixa(caminho);
    } catch (const std::exception& e) {
        // The message carries the name of the handler that matches the register's own button, 218
        // for receipts and 217 for payments, and states that nothing was imported. That holds
        // because no command has been built yet.
        throw Erro(QStringLiteral("ERRO ROTINA TFrAuditorias::") +
                   (Recebimentos ? QStringLiteral("Button218Click") : QStringLiteral("Button217Click")) +
                   QStringLiteral(": nenhum registro importado de ") + caminho + QStringLiteral(", ") +
                   consulta::TextoDoErro(e));
    }
    const QList<LinhaCaixa>& registros = lido.linhas;
    const QString& aviso = lido.aviso;
    // A file without a row is said as such, not as an import.
    if (registros.isEmpty()) {
        ui::ShowMessage(QStringLiteral("arquivo ") + caminho +
                        (lido.vazio ? QStringLiteral(" vazio") : QStringLiteral(" sem registros após a linha de títulos")) +
                        QStringLiteral(": nenhum registro importado") +
                        (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso));
        return;
    }
    Tdmarquivos& dm = *dmarquivos;
    QStringList comandos;
    // Each row becomes one complete INSERT in the list, and nothing is sent while the list grows.
    // An error in converting a later row therefore leaves the table as it was.
    for (const LinhaCaixa& r : registros) {
        QStringList l;
        // The code comes from the table's generator and not from the file, so a row exported with
        // code 7 is stored under a new one and cannot collide with the row it came from.
        l << QStringLiteral("INSERT INTO ") + Tabela + QStringLiteral("( ") << QStringLiteral("CODIGO, DATA, HIST, VALOR")
          << QStringLiteral(" ) VALUES ( ") << QString::number(dm.PegaGenProcedure(Tabela)) + QLatin1Char(',')
          << Rotinasgerais::TrataDataFirebird(r.data) + QLatin1Char(',')
          << Rotinasgerais::TrataStringFirebird(r.hist) + QLatin1Char(',') << LiteralValor(r.valor) << QStringLiteral(" )");
        comandos << l.join(QLatin1Char('\n'));
    }
    // repaint() draws the counter at once. ExecutaLista then runs on this same thread, and an
    // ordinary update would wait for the event loop until the work was over.
    Contador->setText(QString::number(comandos.size()));
    Contador->show();
    Contador->repaint();
    if (!comandos.isEmpty()) Dmdbemp().ExecutaLista(comandos);
    // The cash totals the rows' trigger added to, a row a day again.
    CompactaTotaisCaixa(Dmdbemp().db);
    // The reload comes after the rows are stored and the totals compacted, so grid and sum already
    // include the imported rows when the closing message appears.
    Mostra();
    // A last line without its end taken as whole is named, so is a text
    // read as UTF-8.
    ui::ShowMessage(FechamentoCaixa(comandos.size(), aviso));
    Contador->hide();
}

void TFrAuditorias::RegistroCaixa::Retorna() {
    // This question comes first because it can keep the user on the page. Releasing the grid
    // before it would leave an open page with an empty grid.
    if (!registros::PaginasPodemSair(Pagina)) return;
    dmarquivos->LiberaGrade(Grade);
    janela_->findChild<ui::PageControl*>(QStringLiteral("PageControlTab18"))->setActivePageIndex(0);
}
